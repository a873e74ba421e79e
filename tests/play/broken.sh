#!/usr/bin/env bash
# broken.sh GAME DRIVE: the game and the driver, installed beside a copy of the content with a comma missing from
# config/Common.json. The driver answers with the file and line and ends with status 1; the game in a real window on a
# virtual display shows the same, and its Quit button ends it in order with status 1 and the message.
set -euo pipefail
game=$1 drive=$2
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

# The programs find their content beside their own folder.
tree=$work/install
mkdir -p "$tree/bin" "$tree/share/ostrabay"
cp "$game" "$drive" "$tree/bin/"
share=$(dirname "$game")/../share/ostrabay
cp -rL "$share/content" "$tree/share/ostrabay/content"
ln -s "$(cd "$share/generated" && pwd)" "$tree/share/ostrabay/generated"
common=$tree/share/ostrabay/content/config/Common.json
sed -i '0,/"BowC",/s//"BowC"/' "$common"
line=$(grep -n '"BowC"$' "$common" | cut -d: -f1)
line=$((line + 1)) # The parser stumbles on the next item.
expected="config/Common.json:$line: "

status=0
answer=$(echo "wait 5" | "$tree/bin/drive" 2>/dev/null) || status=$?
if [ "$status" -ne 1 ] || [[ "$answer" != *"the game stopped: $expected"* ]]; then
    echo "the driver ended with status $status and answered: $answer"
    exit 1
fi

Xvfb -displayfd 3 -screen 0 720x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$tree/bin/$(basename "$game")" --data-dir "$work/data" \
    --size 540x960 2>"$work/log" &
game_pid=$!
pids+=($game_pid)
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Ostrabay$' | head -1)
[ -n "$window" ] || { echo "no window appeared"; cat "$work/log"; exit 1; }

# Waits for the screen to settle, then presses Quit, below the middle of the window.
capture() { xwd -root -silent >"$1"; }
capture "$work/before.xwd"
for _ in $(seq 40); do
    sleep 1
    capture "$work/now.xwd"
    cmp -s "$work/before.xwd" "$work/now.xwd" && break
    mv "$work/now.xwd" "$work/before.xwd"
done
xdotool mousemove --window "$window" 270 628 click 1
for _ in $(seq 40); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.5
done
if kill -0 "$game_pid" 2>/dev/null; then
    echo "Quit did not end the game"
    exit 1
fi
status=0
wait "$game_pid" || status=$?
if [ "$status" -ne 1 ] || ! grep -q "^ostrabay: $expected" "$work/log"; then
    echo "the game ended with status $status and said:"
    cat "$work/log"
    exit 1
fi
echo "1 passed, 0 failed"
