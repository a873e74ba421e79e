#!/usr/bin/env bash
# window.sh GAME X Y: opens the game in a real window on a virtual display, clicks at X Y of the window with xdotool,
# and passes when the picture changed there and the game then ends in order on SIGTERM.
set -euo pipefail
game=$1 x=$2 y=$3
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 720x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

"$game" --data-dir "$work/data" --size 540x960 2>"$work/log" &
game_pid=$!
pids+=($game_pid)
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Ostrabay$' | head -1)
[ -n "$window" ] || { echo "no window appeared"; cat "$work/log"; exit 1; }

# Lets the splash give way to the home screen, then compares the whole display before and after the click.
sleep 7
xwd -root -silent >"$work/before.xwd"
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 1
xwd -root -silent >"$work/after.xwd"
if cmp -s "$work/before.xwd" "$work/after.xwd"; then
    echo "the click at $x $y changed nothing"
    exit 1
fi

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
if [ "$status" -ne 0 ]; then
    echo "the game ended with status $status"
    cat "$work/log"
    exit 1
fi
echo "1 passed, 0 failed"
