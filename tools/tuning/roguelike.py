#!/usr/bin/env python3
"""Plays roguelike runs from a new save with the driver's autoplayer and prints how far each got and how long each
floor lasted, in game seconds: one run a seed, floor after floor, each started as the floor window starts it. A run
may begin far up the climb, with the streak of a climb that won every floor below, and with a lineup of its own, as a
strong save would. `--profile` adds where a floor's time went: a wave's mean seconds before its first boat (its offers,
its revives), at sea until its last crew is ashore, fighting until no more than two raiders stand, and fighting those
last two, with the kinds they were; each wave's end adds a second's pause before the next.

    roguelike.py [--drive build/release/bin/drive] [--seeds 1 2 3] [--floors 3] [--from-floor 20]
                 [--lineup SwordA:60 BowA:60 ...] [--profile]
"""

import argparse
import json
import subprocess
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
AUTOPLAY_SECONDS = 1500  # game seconds before a floor counts as hung


def run(drive, seed, floors, from_floor=1, lineup=()):
    """The floors of one run: (floor, result, seconds, tally, waves) each, until a floor is not won."""
    lines = ["until Home 60"]
    if lineup:
        lines.append("lineup " + " ".join(lineup))
    if from_floor > 1:
        # As a climb that won every floor below would stand.
        lines.append("progress " + json.dumps({"_roguelike": {"_thFloor": from_floor, "_winStreak": from_floor - 1}}))
    for _ in range(floors):
        lines += ["roguelike-start", f"autoplay {AUTOPLAY_SECONDS}", "roguelike", "until Win 10", "tap Win/buttonReturnMode",
                  "until Home 60"]
    with tempfile.TemporaryDirectory() as data:
        done = subprocess.run([drive, "--seed", str(seed), "--data-dir", data], input="\n".join(lines) + "\n",
                              capture_output=True, text=True, timeout=3600)
    answers = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    results = []
    for i, answer in enumerate(answers):
        if "result" in answer and i + 1 < len(answers):
            state = answers[i + 1]
            results.append((from_floor + len(results), answer["result"], answer.get("seconds", 0), state.get("tally", {}),
                            answer.get("waves", [])))
            if answer["result"] != "win":
                break
    return seed, results


def phases(waves, seconds):
    """A floor's mean seconds a wave before the first boat, at sea, fighting and chasing, and the kinds chased. The
    final wave ends with the battle, which the autoplayer sees no more."""
    totals = [0.0] * 4
    chased = Counter()
    for wave in waves:
        end = wave["end"] if wave["end"] >= 0 else seconds
        marks = [wave["start"], wave["firstBoat"], wave["ashore"], wave["lastFew"], end]
        if min(marks) < 0:
            continue
        for k in range(4):
            totals[k] += marks[k + 1] - marks[k]
        chased[wave["lastKind"]] += 1
    count = max(len(waves), 1)
    return [total / count for total in totals], chased


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--drive", default=str(ROOT / "build/release/bin/drive"))
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--floors", type=int, default=3)
    parser.add_argument("--from-floor", type=int, default=1, help="the floor the run begins at")
    parser.add_argument("--lineup", nargs="+", default=[], help="the lineup, as the driver's lineup command takes it")
    parser.add_argument("--profile", action="store_true", help="where each floor's waves spent their time")
    options = parser.parse_args()
    print("| Seed | Floor | Result | Minutes | Elite chests | Wave chests | Exchanges | Giants |")
    print("|---|---|---|---|---|---|---|---|")
    runs = []
    with ThreadPoolExecutor(max_workers=len(options.seeds)) as pool:
        for seed, floors in pool.map(lambda s: run(options.drive, s, options.floors, options.from_floor, options.lineup),
                                      options.seeds):
            runs.append((seed, floors))
            for floor, result, seconds, tally, _ in floors:
                print(f"| {seed} | {floor} | {result} | {seconds / 60:.1f} | {tally.get('eliteChests', 0)} | "
                      f"{tally.get('waveChests', 0)} | {tally.get('exchanges', 0)} | {tally.get('giants', 0)} |")
            sys.stdout.flush()
    if options.profile:
        print()
        print("| Seed | Floor | Waves | Before the boats s | At sea s | Fighting s | The last two s | Last two of |")
        print("|---|---|---|---|---|---|---|---|")
        for seed, floors in runs:
            for floor, _, seconds, _, waves in floors:
                means, chased = phases(waves, seconds)
                kinds = ", ".join(f"{kind} {count}" for kind, count in chased.most_common(3))
                print(f"| {seed} | {floor} | {len(waves)} | " + " | ".join(f"{mean:.1f}" for mean in means) +
                      f" | {kinds} |")
    sys.stdout.flush()


if __name__ == "__main__":
    main()
