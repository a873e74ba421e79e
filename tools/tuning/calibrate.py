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

    calibrate.py LOG[=LEVELS]... [--write] [--chapters 1 2] [--difficulties Easy]

It also sets how many raiders each level brings (its crowd, a share of the level's budget, or of what its boats bring at
one raider each where that is more): where the longest winning battle of the newest runs lasted more than LONG_BATTLE
seconds, the crowd shrinks in proportion, towards AIM_SECONDS, and where a shrunk crowd's battles were over within
SHORT_BATTLE it grows back; the new raider level makes up for the change, a crowd's strength counted as its number times
each raider's (with fewer, each must be stronger; an elite or a boss counts for several and comes whatever the crowd). A
crowd shrinks only as far as its raiders can be made stronger within the raider table: a level whose raiders already
stand at the top keeps as many as the curve needs, however long its battle, and the tuner sees "at the top". A
level whose raiders would have to stand above the raider table's top brings more of them instead, up to MOST_CROWD and
as many as keep its battle within AIM_SECONDS. The runs are taken to have been measured with today's crowds.

Runs at the same raider levels with other seeds are pooled (the geometric mean of the strength they needed). Given
runs at two different raider levels, a level's own measured slope replaces the assumption that the lineup's strength
must grow as fast as the raiders'.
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
from levels import EASY_CLIMB, crowd_weight, progress  # noqa: E402

RAIDER_LEVELS = ROOT / "tools/generators/campaign/raider_levels.json"
RAIDER_CROWDS = ROOT / "tools/generators/campaign/raider_crowds.json"
TABLES = ROOT / "content/tables/upgrades"
# What Normal and Hard ask of the lineup, over what Easy asks at the same level: (times, plus).
HARDER = {"Easy": (1, 0), "Normal": (1.3, 3), "Hard": (1.7, 6)}
FIRST_LESSONS = 3  # the levels of chapter 1 that a new player meets with the start lineup at level 1
UNKNOWN_HARDER = 1.25  # how much harder than known a level lost at the highest lineup is taken to be
# Game seconds of the longest winning battle: above the first a level's crowd shrinks, so that its battles come to last
# about the second; below the third a shrunk crowd grows back. A crowd is at most the whole budget and at least FEWEST.
LONG_BATTLE, AIM_SECONDS, SHORT_BATTLE = 210, 180, 100
FEWEST_CROWD, MOST_CROWD, CROWD_STEP = 0.4, 1.5, 0.05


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
    """The lineup level that the curve asks for. The first lessons on Easy are won by the start lineup as it comes."""
    if chapter == 1 and level <= FIRST_LESSONS and difficulty == "Easy":
        return 1
    easy = 1 + EASY_CLIMB * progress(chapter, level)
    times, plus = HARDER[difficulty]
    return max(1, round(easy * times + plus))


def exact(row):
    """Whether a row names the edge itself: won at some lineup above the lowest."""
    return row.lineup is not None and row.lineup > 1


def by_raider_level(points):
    """The level's runs pooled by the raider level they were measured at, oldest first: runs with other seeds at the
    same raider level are one measurement, less noisy than each."""
    pooled = []
    for raider, row in points:
        if pooled and pooled[-1][0] == raider:
            pooled[-1][1].append(row)
        else:
            pooled.append((raider, [row]))
    return pooled


def needed_strength(rows, commander):
    """The lineup strength that a pool of runs needed: the geometric mean over its seeds, a lineup that lost at the
    highest level counting as a quarter harder than that."""
    top = len(commander) - 1
    strengths = [commander[top] * UNKNOWN_HARDER if row.lineup is None else commander[row.lineup] for row in rows]
    return math.exp(sum(map(math.log, strengths)) / len(strengths))


def slope_of(pooled, commander, attacker):
    """How much the lineup's strength must grow for each step of the raiders', from the two newest raider levels at
    which runs found an edge; 1 (as much) without them."""
    found = [(raider, rows) for raider, rows in pooled if any(map(exact, rows))]
    if len(found) < 2 or found[-1][0] == found[-2][0]:
        return 1
    (before, old), (after, new) = found[-2], found[-1]
    slope = math.log(needed_strength(new, commander) / needed_strength(old, commander)) / math.log(
        attacker[after] / attacker[before])
    return min(2.0, max(0.5, slope)) if slope > 0 else 1


def new_crowd(crowd, rows):
    """The level's crowd after runs whose longest winning battle is known, to two places."""
    longest = max((row.seconds for row in rows if row.lineup is not None), default=0)
    if longest > LONG_BATTLE:
        return max(FEWEST_CROWD, round(crowd * AIM_SECONDS / longest, 2))
    if 0 < longest < SHORT_BATTLE and crowd < 1:
        return min(1.0, round(crowd * AIM_SECONDS / longest, 2))
    return crowd


def proposal(points, commander, attacker, target, crowd_change=1.0):
    """The raider level that would make the lineup need `target`, from the level's measured runs (raider level and
    row, oldest first): the newest raider level at which a run found the edge, else the newest. With `crowd_change`
    times as many raiders as were measured, the lineup is taken to need that much less, or more."""
    top = len(commander) - 1
    pooled = by_raider_level(points)
    raider, rows = next(((r, w) for r, w in reversed(pooled) if any(map(exact, w))), pooled[-1])
    needed = needed_strength(rows, commander) * crowd_change
    wanted = attacker[raider] * (commander[min(target, top)] / needed) ** (1 / slope_of(pooled, commander, attacker))
    level = min(range(1, len(attacker)), key=lambda r: abs(attacker[r] - wanted))
    if all(row.lineup == 1 for row in rows):
        # Won at the lowest lineup: no easier than that, so never lowered.
        level = max(level, raider)
    return level


def kept_crowd(runs, commander, attacker, target, weight, measured, crowd):
    """A crowd shrunk from `measured` for a long battle, grown back by steps towards it for as long as its raiders would
    have to stand at the raider table's top to ask what the curve asks: where they stand there already, fewer of them
    could not be made stronger to make up, and the level would only ask less."""
    while (crowd < measured and
           proposal(runs, commander, attacker, target, weight(crowd) / weight(measured)) >= len(attacker) - 1):
        crowd = min(measured, round(crowd + CROWD_STEP, 2))
    return crowd


def grown_crowd(runs, commander, attacker, target, weight, measured, crowd, longest):
    """The crowd, from `crowd`, at which the raiders no longer need to stand at the table's top (runs measured with
    `measured`), so long as the battle stays within AIM_SECONDS; `weight` gives what a crowd stands for."""
    top = len(attacker) - 1
    most = min(MOST_CROWD, measured * AIM_SECONDS / longest) if longest else MOST_CROWD
    while (proposal(runs, commander, attacker, target, weight(crowd) / weight(measured)) >= top and
           crowd + CROWD_STEP <= most):
        crowd = round(crowd + CROWD_STEP, 2)
    return crowd


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("runs", nargs="+", metavar="LOG[=LEVELS]",
                        help="the standard error of measure.py runs, oldest first, each with the raider levels that it "
                             "was measured at (a copy of " + RAIDER_LEVELS.name + "; today's file when left out)")
    parser.add_argument("--write", action="store_true",
                        help="write the new levels and crowds into " + RAIDER_LEVELS.name + " and " + RAIDER_CROWDS.name)
    parser.add_argument("--chapters", nargs="*", type=int, default=list(LEVELS))
    parser.add_argument("--difficulties", nargs="*", choices=DIFFICULTIES, default=DIFFICULTIES)
    arguments = parser.parse_args()
    levels = json.loads(RAIDER_LEVELS.read_text())
    crowds = json.loads(RAIDER_CROWDS.read_text())
    points = {}  # (chapter, difficulty, level) -> [(raider level, row)], oldest first
    for run in arguments.runs:
        log, _, at = run.partition("=")
        measured_at = json.loads(Path(at).read_text()) if at else levels
        for (chapter, difficulty), rows in read_progress(log).items():
            for number, row in rows.items():
                raider = measured_at[str(chapter)][difficulty][number - 1]
                points.setdefault((chapter, difficulty, number), []).append((raider, row))
    commander, attacker = read_growth("commander_level.csv"), read_growth("attacker_level.csv")
    print("level difficulty raiders needed aim new crowd longest")
    for chapter in arguments.chapters:
        for difficulty in arguments.difficulties:
            for number in range(1, LEVELS[chapter] + 1):
                if (chapter, difficulty, number) not in points:
                    continue
                runs = points[(chapter, difficulty, number)]
                target = aim(chapter, number, difficulty)
                newest = [row for raider, row in runs if raider == runs[-1][0]]
                crowd = crowds[str(chapter)][difficulty][number - 1]
                lessons = chapter == 1 and number <= FIRST_LESSONS and difficulty != "Hard"  # their crowds are set
                longest = max((row.seconds for row in newest if row.lineup is not None), default=0)
                fewer = crowd if lessons else new_crowd(crowd, newest)
                def weight(share, chapter=chapter, number=number, difficulty=difficulty):
                    return crowd_weight(chapter, number, DIFFICULTIES.index(difficulty), share)

                if not lessons:
                    fewer = kept_crowd(runs, commander, attacker, target, weight, crowd, fewer)
                    fewer = grown_crowd(runs, commander, attacker, target, weight, crowd, fewer, longest)
                new = proposal(runs, commander, attacker, target, weight(fewer) / weight(crowd))
                needs = "/".join(str(row.lineup) for row in newest)
                top = " at the top" if new >= len(attacker) - 1 else ""
                print(f"{chapter}-{number} {difficulty} {runs[-1][0]} {needs} {target} {new} {fewer} {longest:.0f}{top}")
                levels[str(chapter)][difficulty][number - 1] = new
                crowds[str(chapter)][difficulty][number - 1] = fewer
    if arguments.write:
        write_by_level(RAIDER_LEVELS, levels)
        write_by_level(RAIDER_CROWDS, crowds)


def write_by_level(path, values):
    # A line for each chapter and difficulty, so that an edit by hand reads as one changed line.
    chapters = []
    for chapter, by in values.items():
        lines = ",\n".join(f'    "{difficulty}": {json.dumps(row)}' for difficulty, row in by.items())
        chapters.append(f'  "{chapter}": {{\n{lines}\n  }}')
    path.write_text("{\n" + ",\n".join(chapters) + "\n}\n")


if __name__ == "__main__":
    main()
