#!/usr/bin/env bash
# home.sh DRIVE: a new player goes by taps from the splash to the campaign window, wins 1-1 and returns home, names
# the account and picks an avatar; a second run on the same data folder finds the win, the name and the avatar kept.
set -euo pipefail
drive=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    cat <<'SCRIPT'
until Home 60
wait 1
SCRIPT
    cat "$here/win-offered-level.drive"
    cat <<'SCRIPT'
tap Home/accountButton
until PlayerInfo
wait 0.5
tap PlayerInfo/infoEditName
until EditName
wait 0.5
tap EditName/nameField
type Harbour
tap EditName/nameFree
wait 0.5
tap PlayerInfo/avatarButton1
tap PlayerInfo/avatarChange
wait 1
progress
errors
SCRIPT
} >"$work/first"

cat >"$work/second" <<'SCRIPT'
until Home 60
wait 1
screen
progress
SCRIPT

status=0
# The start lineup wins 1-1 on Easy with margin; the fixed seed keeps the run the same each time.
"$drive" --seed 2 --data-dir "$work/data" "$work/first" >"$work/first.answers" 2>"$work/log" || status=$?
"$drive" --data-dir "$work/data" "$work/second" >"$work/second.answers" 2>>"$work/log" || status=$?
PYTHONPATH="$(dirname "$0")" python3 - "$work/first.answers" "$work/second.answers" "$status" <<'CHECK' || { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
import sys
from answers import load
first, second = load(sys.argv[1], sys.argv[3]), load(sys.argv[2], sys.argv[3])
result = next(a for a in first if "result" in a)
if result["result"] != "win":
    sys.exit(f"the autoplayer did not win 1-1 Easy: {result}")
picked = first[-2]["progress"]["account"]
kept = second[-1]["progress"]["account"]
if kept["userName"] != "Harbour" or kept["avatarId"] == 0 or kept["avatarId"] != picked["avatarId"]:
    sys.exit(f"the account was not kept: {kept}")
texts = second[-2]["texts"]
if "Harbour" not in texts or "2/12" not in texts:
    sys.exit(f"the home screen does not show the kept name and the next level: {texts}")
CHECK
