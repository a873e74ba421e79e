#!/usr/bin/env bash
# hero_event.sh DRIVE: a hero event by real taps from a new save. The summon's free draw and the free bundle are
# taken once a day; the pass claims the levels the featured commander's level reaches and sells a premium; a login
# quest pays; the next day brings both back, and a restart keeps the record.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

PYTHONPATH="$(dirname "$0")" python3 "$(dirname "$0")/hero_event.py" "$drive" "$work" ||
    { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
