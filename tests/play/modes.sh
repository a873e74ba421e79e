#!/usr/bin/env bash
# modes.sh DRIVE: the tower and a dungeon by real taps from a new save. The tower's first five levels won in a row,
# its first milestone and its daily reward paid once; a coin dungeon won and swept for one key each, then entered only
# by video; a new day brings the keys and the daily reward back, and a restart keeps the rest.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

PYTHONPATH="$(dirname "$0")" python3 "$(dirname "$0")/modes.py" "$drive" "$work" ||
    { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
