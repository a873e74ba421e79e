#!/usr/bin/env bash
# summon.sh DRIVE: the summon page by real taps from a new save. The free summon gives the forced first commander and
# one pity point; a ten-draw unlocks each new commander once and turns the duplicates into shards; a restart keeps it.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

PYTHONPATH="$(dirname "$0")" python3 "$(dirname "$0")/summon.py" "$drive" "$work" ||
    { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
