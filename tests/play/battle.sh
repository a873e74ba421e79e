#!/usr/bin/env bash
# battle.sh DRIVE: plays the first campaign level on Easy to its end with the driver's autoplayer, and passes when the
# battle was won, the win window's Next began the second level, every command answered ok, and no error was logged
# from the start of the battle on.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/script" <<'SCRIPT'
until Home 60
errors
battle 1 1 Easy
field
autoplay 600
field
until Win 10
wait 5
grant Energy 0 30
tap Win/buttonNext
until Battle 30
field
errors
SCRIPT

status=0
"$drive" "$work/script" >"$work/answers" 2>"$work/log" || status=$?
python3 - "$work/answers" "$status" <<'CHECK' || { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
import json, sys
answers = [json.loads(line) for line in open(sys.argv[1]) if line.strip()]
failed = [a for a in answers if not a.get("ok")]
if failed or sys.argv[2] != "0":
    sys.exit(f"a command failed: {failed}")
before, start, end, after = answers[1]["count"], answers[3], answers[5], answers[-1]["count"]
following = answers[-2]
if not start["teams"] or start["waves"] < 1:
    sys.exit(f"the battle began without teams or waves: {start}")
result = answers[4]
if result["result"] != "win":
    sys.exit(f"the autoplayer did not win 1-1 Easy: {result}")
if end["state"] != "end" or end["raiders"] != 0:
    sys.exit(f"the field after the win: {end}")
if following["state"] != "battle" or following["wave"] != 0:
    sys.exit(f"Next did not begin the second level: {following}")
if after != before:
    sys.exit(f"the battle logged {after - before} errors")
print(f"won in {result['seconds']:.0f} s with {result['stars']} stars")
CHECK
