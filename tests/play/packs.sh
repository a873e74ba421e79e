#!/usr/bin/env bash
# packs.sh DRIVE: the passes and packs by real taps. A battle pass level bought for gems and the premium track bought,
# then Claim all pays each reached level once; the monthly pack and a starter pack pay day 1 and, after a rolled day,
# day 2; a restart keeps it all.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

PYTHONPATH="$(dirname "$0")" python3 "$(dirname "$0")/packs.py" "$drive" "$work" ||
    { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
