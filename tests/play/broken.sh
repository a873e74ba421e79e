#!/usr/bin/env bash
# broken.sh GAME DRIVE CHECK: the game, the driver and the content check installed beside a copy of the content with
# one mistake of each kind a designer may make. For each, the check reports it, the driver answers with the same file,
# line and problem and ends with status 1, and the game in a real window on a virtual display stops with the same:
# its Quit button ends it in order, with status 1 and the message. A removed term stops nothing, but the check and the
# driver's `check` name it.
set -euo pipefail
game=$1 drive=$2 check=$3
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

# The programs find their content beside their own folder.
tree=$work/install
share=$(dirname "$game")/../share/ostrabay
mkdir -p "$tree/bin" "$tree/share/ostrabay"
cp "$game" "$drive" "$check" "$tree/bin/"
ln -s "$(cd "$share/generated" && pwd)" "$tree/share/ostrabay/generated"
content=$tree/share/ostrabay/content

# plant FILE FROM TO: a fresh copy of the content, with the first FROM of FILE made TO.
plant() {
    rm -rf "$content"
    cp -rL "$share/content" "$content"
    python3 - "$content/$1" "$2" "$3" <<'PLANT'
import sys
path, written, mistaken = sys.argv[1:]
text = open(path).read()
assert written in text, f"{path} no longer says {written}"
open(path, "w").write(text.replace(written, mistaken, 1))
PLANT
}

Xvfb -displayfd 3 -screen 0 720x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# in_window MESSAGE: the game shows its stop; Quit, below the middle of the window, ends it with MESSAGE.
in_window() {
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$tree/bin/$(basename "$game")" \
        --data-dir "$work/data" --size 540x960 2>"$work/log" &
    local game_pid=$! window status=0
    pids+=($game_pid)
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Ostrabay$' | head -1)
    [ -n "$window" ] || { echo "no window appeared"; cat "$work/log"; exit 1; }
    # Once the game has stopped and its screen has settled, Quit; on a loaded machine the first press may come before
    # the screen is up, so it is pressed again while the game runs.
    for _ in $(seq 60); do
        grep -q "the game stops" "$work/log" && break
        sleep 0.5
    done
    for _ in $(seq 6); do
        xwd -root -silent >"$work/before.xwd"
        for _ in $(seq 20); do
            sleep 1
            xwd -root -silent >"$work/now.xwd"
            cmp -s "$work/before.xwd" "$work/now.xwd" && break
            mv "$work/now.xwd" "$work/before.xwd"
        done
        xdotool mousemove --window "$window" 270 628 click 1
        for _ in $(seq 10); do
            kill -0 "$game_pid" 2>/dev/null || break
            sleep 0.5
        done
        kill -0 "$game_pid" 2>/dev/null || break
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        echo "$1: Quit did not end the game"
        exit 1
    fi
    wait "$game_pid" || status=$?
    if [ "$status" -ne 1 ] || ! grep -qxF "ostrabay: $1" "$work/log"; then
        echo "$1: the game ended with status $status and said:"
        grep -v '^\[info\]' "$work/log" | tail -20
        exit 1
    fi
}

# stops FILE FROM TO: the mistake stops the check, the driver and the game with one message.
stops() {
    plant "$@"
    local reported answer status=0
    reported=$("$tree/bin/$(basename "$check")" 2>&1 >/dev/null | head -1) || true
    answer=$(echo "wait 8" | "$tree/bin/$(basename "$drive")" 2>/dev/null) || status=$?
    if [ "$status" -ne 1 ] || [[ "$answer" != *"\"the game stopped: ${reported//\"/\\\"}\""* ]]; then
        echo "the check said: $reported"
        echo "the driver ended with status $status and answered: $answer"
        exit 1
    fi
    in_window "$reported"
    echo "stopped in order: $reported"
}

stops config/Common.json '"BowC",' '"BowC"'
stops config/CampaignConfig.json '"difficulty": "Easy"' '"difficulty": "Eazy"'
stops ui/windows/BuyEnergy.xml '<text style="body"' '<txet style="body"'
stops ui/windows/BuyEnergy.xml 'kit/panel_inset' 'kit/panel_insert'
stops ui/windows/BuyEnergy.xml '<row gap="32" controlWidth="false">' \
    '<row gap="32" controlWidth="false"><rect>'
stops tables/troops/soldier_stat.csv 'SwordB,0.3,36.8,' 'SwordB,0.3,36.8x,'
stops tables/troops/soldier_stat.csv 'SwordB,0.3,36.8,0,357,' 'SwordB,0.3,36.8,0357,'

plant terms/en/home.txt 'ui/menu_daily = ' '# ui/menu_daily = '
reported=$("$tree/bin/$(basename "$check")" 2>&1 >/dev/null | head -1) || true
answer=$(printf 'until Home 60\nwait 1\ncheck\n' | "$tree/bin/$(basename "$drive")" 2>/dev/null | tail -1)
if [[ "$reported" != *"no text for the term ui/menu_daily"* ]] || [[ "$answer" != *'"term":"ui/menu_daily"'* ]]; then
    echo "a removed term: the check said '$reported'; the driver's check answered $answer"
    exit 1
fi
echo "1 passed, 0 failed"
