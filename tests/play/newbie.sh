#!/usr/bin/env bash
# newbie.sh DRIVE: the newbie event by real taps from a new save. Its first day pays once; a day missed is granted
# once; claim all takes every day due; its commander joins on the third day; a restart keeps the claims, and after ten
# days the event's button is gone.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

PYTHONPATH="$(dirname "$0")" python3 "$(dirname "$0")/newbie.py" "$drive" "$work" ||
    { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
