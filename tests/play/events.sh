#!/usr/bin/env bash
# events.sh DRIVE: the stamina event, the rolling offers and the boss raid by real taps. Each pays once what its first
# step offers: the stamina event's login day and free spin, the first rolling offer (a locked one's buy refused), the
# raid's first quest after a rolled day and the spin its tickets pay; a restart keeps it all.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

PYTHONPATH="$(dirname "$0")" python3 "$(dirname "$0")/events.py" "$drive" "$work" ||
    { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
