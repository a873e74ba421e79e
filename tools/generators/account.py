#!/usr/bin/env python3
"""Writes content/config/Account.json: the account levels with the experience each needs and its energy cap, the price
of a new name, and when the game asks for a store rating."""

import json
from pathlib import Path

LEVELS = 60
FIRST_EXP = 100  # experience to leave level 1
EXP_GROWTH = 1.09  # each level needs this much more than the one before
FIRST_ENERGY = 30
ENERGY_EVERY = 2  # levels per extra point of the energy cap
DAYS = 24 * 60 * 60


def account():
    levels = []
    for level in range(1, LEVELS + 1):
        exp = int(round(FIRST_EXP * EXP_GROWTH ** (level - 1) / 10) * 10)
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
