#!/usr/bin/env bash
# days.sh DRIVE: the home features by real taps, over a stocked save and a clock moved on by days. Too little energy
# opens the energy window; the first win of 1-3 announces the daily login in one popup; winning the last level of
# chapter 1 opens chapter 2, chapter 1 on Normal and its first star chest; the login day, a daily quest, its milestone
# chest, the idle chest, the play-time gift and a mail each pay once and come back when their period rolls; the
# settings are kept by a restart.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

PYTHONPATH="$(dirname "$0")" python3 "$(dirname "$0")/days.py" "$drive" "$work" ||
    { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
