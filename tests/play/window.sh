#!/usr/bin/env bash
# window.sh GAME DRIVE X Y: opens the game in a real window on a virtual display, clicks at X Y of the window with
# xdotool, and passes when the picture changed there and the game then ends in order on SIGTERM. The save starts past
# the tutorial, which the driver marks done.
set -euo pipefail
game=$1 drive=$2 x=$3 y=$4
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 720x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

"$drive" --data-dir "$work/data" "$(dirname "$0")/tutorials_done.drive" >/dev/null 2>&1

# A real window opens the desktop's system libraries (the message bus among them), which keep what they allocate.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$game" --data-dir "$work/data" --size 540x960 2>"$work/log" &
game_pid=$!
pids+=($game_pid)
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Ostrabay$' | head -1)
[ -n "$window" ] || { echo "no window appeared"; cat "$work/log"; exit 1; }

# Waits for the first screen to settle (two captures a second apart alike), clicks, and gives the game up to ten
# seconds to show a change: on a loaded machine a frame can take a while.
capture() { xwd -root -silent >"$1"; }
capture "$work/before.xwd"
for _ in $(seq 40); do
    sleep 1
    capture "$work/now.xwd"
    cmp -s "$work/before.xwd" "$work/now.xwd" && break
    mv "$work/now.xwd" "$work/before.xwd"
done
xdotool mousemove --window "$window" "$x" "$y" click 1
changed=false
for _ in $(seq 20); do
    sleep 0.5
    capture "$work/after.xwd"
    if ! cmp -s "$work/before.xwd" "$work/after.xwd"; then
        changed=true
        break
    fi
done
if [ "$changed" != true ]; then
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
