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
PYTHONPATH="$(dirname "$0")" python3 - "$work/answers" "$status" <<'CHECK' || { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
import sys
from answers import load
answers = load(sys.argv[1], sys.argv[2])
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
