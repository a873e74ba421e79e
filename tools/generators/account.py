#!/usr/bin/env python3
"""Writes content/config/Account.json: the account levels with the experience each needs and its energy cap, the price
of a new name, and when the game asks for a store rating."""

import json
from pathlib import Path

LEVELS = 99  # the developers' "unlock everything" sets level 98 (from 0): it stands on a row of its own
FIRST_EXP = 100  # experience to leave level 1
EXP_GROWTH = 1.09  # each level needs this much more than the one before
STEEP_LEVELS = 60  # past these the growth slows, on the level before's rounded figure
LATE_GROWTH = 1.04
FIRST_ENERGY = 30
ENERGY_EVERY = 2  # levels per extra point of the energy cap
DAYS = 24 * 60 * 60


def account():
    levels = []
    exp = 0
    for level in range(1, LEVELS + 1):
        if level <= STEEP_LEVELS:
            exp = int(round(FIRST_EXP * EXP_GROWTH ** (level - 1) / 10) * 10)
        else:
            exp = int(round(exp * LATE_GROWTH / 10.0)) * 10
        levels.append({"level": level, "exp": exp, "energyMax": FIRST_ENERGY + (level - 1) // ENERGY_EVERY})
    return {
        "account": levels,
        "changeNameSpent": "Gem 100",
        "rateStoreTrigger1": {"chapter": 1, "level": 6, "levelDifficulty": "Easy"},
        "rateStoreTrigger2": {"chapter": 1, "level": 12, "levelDifficulty": "Easy"},
        "timeRateStoreTrigger3": 14 * DAYS,
    }


if __name__ == "__main__":
    path = Path(__file__).resolve().parents[2] / "content/config/Account.json"
    path.write_text(json.dumps(account(), indent=2) + "\n")
