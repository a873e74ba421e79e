#!/usr/bin/env bash
# expedition.sh DRIVE: the expedition's home windows by real taps from a new save. The locked modes tab stays shut;
# once open, the card leads to the menu, whose shop sells for expedition coins, whose fury runs twenty minutes a
# video, and whose floor tops the pick up to ten teams, which the team pick trades by two taps; a restart keeps it all,
# and the floor's Start begins the floor with its first offer.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

PYTHONPATH="$(dirname "$0")" python3 "$(dirname "$0")/expedition.py" "$drive" "$work" ||
    { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
