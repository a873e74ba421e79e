#!/usr/bin/env bash
# tour.sh DRIVE [DIR]: opens every window by real taps (the table in tour.py) and fails on a logged error, a raw term
# key, a term without text, a text that spills out of its box or a close button that does nothing. Without DIR it is
# the short form that CI runs: one tour on a 540x960 screen. With DIR it tours on the three screens that bound the
# game's shapes, 540x960, 1080x2400 and 768x1024, and writes a picture of each stop to DIR/WxH/.
set -euo pipefail
drive=$1
shots=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sizes=(540x960)
[ -n "$shots" ] && sizes=(540x960 1080x2400 768x1024)
passed=0 failed=0
for size in "${sizes[@]}"; do
    options=(--size "$size" --log "$work/$size.log")
    if [ -n "$shots" ]; then
        mkdir -p "$shots/$size"
        options+=(--shots "$shots/$size")
    fi
    if python3 "$(dirname "$0")/tour.py" "$drive" "${options[@]}"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "--- log at $size"
        grep -v '^\[info\]' "$work/$size.log" | tail -20
    fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
