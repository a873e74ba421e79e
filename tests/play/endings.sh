#!/usr/bin/env bash
# endings.sh DRIVE: wins the first campaign level with the driver's autoplayer, checks that the victory window shows
# its three stars' requirements and rewards, plays on with Next into the second level, pauses it (its clock stands
# still), leaves it from the pause window and lands home with only the win recorded; passes when every command
# answered ok and nothing logged an error.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/script" <<'SCRIPT'
until Home 60
grant Energy 0 20
errors
battle 1 1 Easy
autoplay 600
until Win 10
wait 1
screen
tap Win/buttonNext
until Battle 60
wait 1
tap Battle/pauseBtn
field
wait 2
field
tap Pause/buttonQuit
wait 1
tap Noti/notiYesNoYes
until Home 60
progress
errors
SCRIPT

status=0
"$drive" "$work/script" >"$work/answers" 2>"$work/log" || status=$?
PYTHONPATH="$(dirname "$0")" python3 - "$work/answers" "$status" <<'CHECK' || { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
import sys
from answers import load
answers = load(sys.argv[1], sys.argv[2])
before, won, win, nextLevel, paused = answers[2]["count"], answers[4], answers[7], answers[12], answers[14]
if won["result"] != "win":
    sys.exit(f"the autoplayer did not win 1-1 Easy: {won}")
for text in ("Win the battle", "Keep every house standing", "Win before the time runs out", "Rewards", "Next"):
    if text not in win["texts"]:
        sys.exit(f"the victory window lacks '{text}': {win['texts']}")
if nextLevel["state"] != "battle" or not nextLevel["teams"] or nextLevel["island"] != "islands/1-2":
    sys.exit(f"Next did not start the next level: {nextLevel}")
if paused["time"] != nextLevel["time"]:
    sys.exit(f"the battle clock ran on under the pause: {nextLevel['time']} then {paused['time']}")
campaign = answers[-2]["progress"]["_map"]["_campaigns"][0]["_islands"]
if not campaign[0]["_winCount"] or campaign[1]["_winCount"] or campaign[1]["_loseCount"]:
    sys.exit(f"the results recorded: {campaign[:2]}")
after = answers[-1]["count"]
if after != before:
    sys.exit(f"the run logged {after - before} errors")
print(f"won 1-1 in {won['seconds']:.0f} s with {won['stars']} stars, played on into 1-2 and left it")
CHECK
