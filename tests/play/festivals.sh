#!/usr/bin/env bash
# festivals.sh DRIVE: Halloween and Christmas by real taps from a new save. A won level pays Bats and Candy; a spin of
# the won Bats is skipped and booked; each festival's track pays its first step once; a video and a purchase boost the pay; a restart keeps it all, and the
# next season mails what is left over as coins.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

PYTHONPATH="$(dirname "$0")" python3 "$(dirname "$0")/festivals.py" "$drive" "$work" ||
    { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
