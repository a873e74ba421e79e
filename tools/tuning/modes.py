#!/usr/bin/env python3
"""Plays chosen levels of the tower and the dungeons with the driver's autoplayer and prints what it takes to win them.

For each level it finds the lowest level of the start lineup that wins with `autoplay` and the length of that battle,
with the search of measure.py, walking the levels of a mode in order from the answer of the one before. One driver
runs for each mode at once.

    modes.py [--drive build/release/bin/drive] [--seed 1] [--coarse] [--tower 1 10 25 ...] [--dungeon 1 10 ...]
"""

import argparse
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import measure  # noqa: E402

TOWER_LEVELS = [1, 5, 10, 15, 20, 25, 30, 40, 50, 60, 75, 100]
DUNGEON_LEVELS = [1, 5, 10, 15, 20, 25, 30, 40, 50]


class ModeMeasure(measure.Measure):
    """The campaign's search over a mode's level: `chapter` names the battle ("tower" or "dungeon KIND")."""

    def autoplay(self, chapter, level, difficulty, lineup):
        answers = measure.run_drive(self.drive, [self.lineup(lineup), f"battle {chapter} {level}",
                                                 f"autoplay {measure.AUTOPLAY_SECONDS}"], self.seed)
        if answers is None:
            return measure.Outcome("hang")
        last = answers[-1]
        return measure.Outcome(last["result"], last["seconds"], last["stars"])

    def untouched(self, chapter, level, difficulty, lineup):
        return "-"

    def chain(self, mode, levels):
        rows, floor = [], 1
        for level in levels:
            row = self.search(mode, level, "-", floor)
            if row.lineup is not None:
                floor = row.lineup
            print(f"{mode} {level}: lineup {row.lineup} in {row.seconds:.0f} s, {row.battles} battles", flush=True)
            rows.append(row)
        return rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--drive", default=str(measure.ROOT / "build/release/bin/drive"))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--coarse", action="store_true")
    parser.add_argument("--tower", type=int, nargs="*", default=TOWER_LEVELS)
    parser.add_argument("--dungeon", type=int, nargs="*", default=DUNGEON_LEVELS)
    parser.add_argument("--kinds", nargs="*", default=["Coin", "Blueprint", "Sigil"])
    arguments = parser.parse_args()
    search = ModeMeasure(arguments.drive, measure.start_commanders(), measure.max_lineup_level(), arguments.seed,
                         arguments.coarse)
    chains = [("tower", arguments.tower)] if arguments.tower else []
    chains += [(f"dungeon {kind}", arguments.dungeon) for kind in arguments.kinds if arguments.dungeon]
    with ThreadPoolExecutor(len(chains)) as pool:
        for rows in pool.map(lambda chain: search.chain(*chain), chains):
            for row in rows:
                print(f"| {row.chapter} | {row.level} | {row.lineup} | {row.seconds:.0f} |")


if __name__ == "__main__":
    main()
