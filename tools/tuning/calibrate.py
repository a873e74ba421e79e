#!/usr/bin/env python3
"""Sets the raiders' level of every campaign level from what measure.py found the lineup to need, so that the need
follows the curve that the rewards pay for.

A commander at level L fights with (1 + its table's percentages up to L) of its attack and health, and a raider at
level R likewise from the raiders' table; of one battle measured at raider level R, where the lineup needed level L,
the rest (the raiders' kinds and numbers, the island, the defenders' skills) is taken as one factor, the strength that
the lineup needs over the raiders'. The new raider level is the one at which the curve's lineup has that much over
them. A lineup that won at level 1 tells only that the level is at most that hard, and one that lost at the highest
level only that it is at least that hard; the first is raised by no more than the curve asks, the second is taken as a
quarter harder than it was known to be.

    calibrate.py LOG... [--write] [--chapters 1 2] [--difficulties Easy]
"""

import argparse
import json
import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(ROOT / "tools/generators/campaign"))
from measure import DIFFICULTIES, LEVELS, read_progress  # noqa: E402
from levels import EASY_CLIMB, progress  # noqa: E402

RAIDER_LEVELS = ROOT / "tools/generators/campaign/raider_levels.json"
TABLES = ROOT / "content/tables/upgrades"
# What Normal and Hard ask of the lineup, over what Easy asks at the same level: (times, plus).
HARDER = {"Easy": (1, 0), "Normal": (1.3, 3), "Hard": (1.7, 6)}
UNKNOWN_HARDER = 1.25  # how much harder than known a level lost at the highest lineup is taken to be


def read_growth(name):
    """The strength at each level of one upgrade table: the root of its attack and health factors, which a fight
    multiplies together."""
    rows = []
    for line in (TABLES / name).read_text().splitlines()[1:]:
        if line.strip():
            upper, attack, health, _ = line.split(",")
            rows.append((int(upper), float(attack), float(health)))
    strength, attack, health, level = [1.0, 1.0], 1.0, 1.0, 1  # by level, from 0
    for upper, add_attack, add_health in rows:
        while level < upper:
            attack, health, level = attack + add_attack, health + add_health, level + 1
            strength.append(math.sqrt(attack * health))
    return strength


def aim(chapter, level, difficulty):
    """The lineup level that the curve asks for."""
    easy = 1 + EASY_CLIMB * progress(chapter, level)
    times, plus = HARDER[difficulty]
    return max(1, round(easy * times + plus))


def proposal(row, raider, commander, attacker):
    """The raider level that would make the lineup need the curve's level, from one measured row."""
    top = len(commander) - 1
    target = aim(row.chapter, row.level, row.difficulty)
    if row.lineup is None:
        factor = commander[top] / attacker[raider] * UNKNOWN_HARDER
    else:
        factor = commander[row.lineup] / attacker[raider]
    wanted = commander[min(target, top)] / factor
    level = min(range(1, len(attacker)), key=lambda r: abs(attacker[r] - wanted))
    if row.lineup == 1:
        # Won at the lowest lineup: no easier than that, so never lowered.
        level = max(level, raider)
    return level, target


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("logs", nargs="+", help="the standard error of measure.py runs")
    parser.add_argument("--write", action="store_true", help="write the new levels into " + RAIDER_LEVELS.name)
    parser.add_argument("--chapters", nargs="*", type=int, default=list(LEVELS))
    parser.add_argument("--difficulties", nargs="*", choices=DIFFICULTIES, default=DIFFICULTIES)
    arguments = parser.parse_args()
    measured = {}
    for log in arguments.logs:
        for chain, rows in read_progress(log).items():
            measured.setdefault(chain, {}).update(rows)
    levels = json.loads(RAIDER_LEVELS.read_text())
    commander, attacker = read_growth("commander_level.csv"), read_growth("attacker_level.csv")
    print("level difficulty raiders needed aim new")
    for chapter in arguments.chapters:
        for difficulty in arguments.difficulties:
            for number, row in sorted(measured.get((chapter, difficulty), {}).items()):
                current = levels[str(chapter)][difficulty][number - 1]
                new, target = proposal(row, current, commander, attacker)
                print(f"{chapter}-{number} {difficulty} {current} {row.lineup} {target} {new}")
                levels[str(chapter)][difficulty][number - 1] = new
    if arguments.write:
        write_levels(levels)


def write_levels(levels):
    # A line for each chapter and difficulty, so that an edit by hand reads as one changed line.
    chapters = []
    for chapter, by in levels.items():
        lines = ",\n".join(f'    "{difficulty}": {json.dumps(values)}' for difficulty, values in by.items())
        chapters.append(f'  "{chapter}": {{\n{lines}\n  }}')
    RAIDER_LEVELS.write_text("{\n" + ",\n".join(chapters) + "\n}\n")


if __name__ == "__main__":
    main()
