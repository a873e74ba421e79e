#!/usr/bin/env bash
# shop.sh DRIVE: the shop by real taps from a new save. A gem pack asked for and cancelled pays nothing, bought pays
# double gems and VIP coins the first time and the plain amount the second; the daily shop shows its slots, is bought
# out, renewed by a paid refresh, bought out again and renewed by a new day; a restart keeps it all.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

PYTHONPATH="$(dirname "$0")" python3 "$(dirname "$0")/shop.py" "$drive" "$work" ||
    { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
