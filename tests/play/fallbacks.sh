#!/usr/bin/env bash
# fallbacks.sh GAME: starts the game without a display, without OpenGL ES 3.0 and without sound. The first two end at
# once with a clear message and status 1; without sound it plays on in silence and ends in order on SIGTERM.
set -euo pipefail
game=$1
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

# refuses MESSAGE ENV...: the game, run with that environment, ends with status 1 and says MESSAGE.
refuses() {
    local message=$1 status=0
    shift
    env "$@" timeout 60 "$game" --data-dir "$work/data" 2>"$work/log" || status=$?
    if [ "$status" -ne 1 ] || ! grep -q "$message" "$work/log"; then
        echo "expected status 1 and '$message'; the game ended with status $status and said:"
        cat "$work/log"
        exit 1
    fi
}

refuses "There is no display to open a window on" -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER

Xvfb -displayfd 3 -screen 0 720x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# The override makes the display's driver offer OpenGL ES 2 at most.
refuses "does not offer OpenGL ES 3.0" MESA_GLES_VERSION_OVERRIDE=2.0

SDL_AUDIODRIVER=none "$game" --data-dir "$work/data" 2>"$work/log" &
game_pid=$!
pids+=($game_pid)
timeout 30 xdotool search --sync --onlyvisible --name '^Ostrabay$' >/dev/null || {
    echo "no window appeared without sound"
    cat "$work/log"
    exit 1
}
sleep 2
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
if [ "$status" -ne 0 ] || ! grep -q "Audio | no sound" "$work/log"; then
    echo "without sound the game ended with status $status and said:"
    cat "$work/log"
    exit 1
fi
echo "3 passed, 0 failed"
