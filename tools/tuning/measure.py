#!/usr/bin/env python3
"""Plays every campaign level at every difficulty with the driver's autoplayer and writes what it takes to win.

For each level it finds the lowest level of the start lineup that wins with `autoplay`, the length of that battle, and
what happens at that level when nobody touches the screen. The search walks each chapter and difficulty in order,
starting from the level that won the one before, so it needs few battles; at most four drivers run at once.

    measure.py [--drive build/release/bin/drive] [--out docs/tuning.md] [--only 1-4] [--chapters 1 2]
               [--difficulties Easy] [--jobs 4] [--resume LOG...] [--table-only] [--coarse] [--check TABLE [--probe]]

With --check, each level is played only at the lineup that a table of this form already names for it (the mean of its
seeds' needs), to see whether that table still holds after the game changed: a loss climbs by a quarter at a time to
the first win, and with --probe a win is tried once more a fifth lower, which tells a level that now asks less.
"""

import argparse
import json
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor, as_completed
from dataclasses import dataclass
from pathlib import Path
from threading import Lock

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
LEVELS = {1: 12, 2: 15, 3: 20, 4: 20}
DIFFICULTIES = ["Easy", "Normal", "Hard"]
AUTOPLAY_SECONDS = 480  # game seconds, twice the longest time limit, before a battle counts as hung
UNTOUCHED_SECONDS = 240  # game seconds, the longest time limit, that an untouched lineup is left alone
WALL_SECONDS = 240  # a driver still running after this is a hang


@dataclass
class Outcome:
    result: str  # win, lose, timeout or hang
    seconds: float = 0
    stars: int = 0


@dataclass
class Row:
    chapter: int
    level: int
    difficulty: str
    lineup: int | None  # the lowest lineup level that won, None when even the highest lost
    seconds: float = 0
    stars: int = 0
    untouched: str = ""
    battles: int = 0
    hung_at: int | None = None  # the lineup level at which a battle never ended
    needs: tuple = ()  # each seed's lineup, when the row pools runs with several seeds


def pooled(rows):
    """One row of a cell measured with several seeds: the mean of their needs (a seed that never won counting as not
    won), the longest of their winning battles, the untouched battle a win when any seed's was, and the lowest lineup
    at which any seed's battle hung."""
    if len(rows) == 1:
        return rows[0]
    first = rows[0]
    won = [row for row in rows if row.lineup is not None]
    lineup = round(sum(row.lineup for row in won) / len(won)) if len(won) == len(rows) else None
    untouched = "win" if any(row.untouched == "win" for row in rows) else first.untouched
    hung = [row.hung_at for row in rows if row.hung_at is not None]
    return Row(first.chapter, first.level, first.difficulty, lineup, max((row.seconds for row in won), default=0), 0,
               untouched, sum(row.battles for row in rows), min(hung) if hung else None,
               tuple(row.lineup for row in rows))


def start_commanders():
    common = json.loads((CONTENT / "config/Common.json").read_text())
    return [name for name in common["_startCommanders"]]


def max_lineup_level():
    lines = (CONTENT / "tables/upgrades/commander_level.csv").read_text().splitlines()[1:]
    return max(int(line.split(",")[0]) for line in lines if line.strip())


def run_drive(drive, commands, seed):
    script = "\n".join(["until Home 60", *commands]) + "\n"
    try:
        done = subprocess.run([drive, "--seed", str(seed)], input=script, capture_output=True, text=True,
                              timeout=WALL_SECONDS)
    except subprocess.TimeoutExpired:
        return None
    answers = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    if done.returncode != 0 or len(answers) < len(commands) + 1:
        failed = answers[-1] if answers else done.stderr[-300:]
        raise RuntimeError(f"the driver failed on {commands}: {failed}")
    return answers


class Measure:
    def __init__(self, drive, commanders, top, seed, coarse=False):
        self.drive, self.commanders, self.top, self.seed = drive, commanders, top, seed
        self.coarse = coarse

    def lineup(self, level):
        return "lineup " + " ".join(f"{name}:{level}" for name in self.commanders)

    def autoplay(self, chapter, level, difficulty, lineup):
        answers = run_drive(self.drive, [self.lineup(lineup), f"battle {chapter} {level} {difficulty}",
                                         f"autoplay {AUTOPLAY_SECONDS}"], self.seed)
        if answers is None:
            return Outcome("hang")
        last = answers[-1]
        return Outcome(last["result"], last["seconds"], last["stars"])

    def untouched(self, chapter, level, difficulty, lineup):
        answers = run_drive(self.drive, [self.lineup(lineup), f"battle {chapter} {level} {difficulty}",
                                         f"wait {UNTOUCHED_SECONDS}", "screen"], self.seed)
        if answers is None:
            return "hang"
        windows = answers[-1]["windows"]
        return "win" if "Win" in windows else "lose" if "Lose" in windows else "timeout"

    def chain(self, chapter, difficulty, only, done, measured):
        """The levels of one chapter at one difficulty, each search starting from the last level's answer; `done` hears
        each row as it is measured, and the rows of `measured` (by level) are taken as they stand."""
        rows, floor = [], 1
        for level in range(1, LEVELS[chapter] + 1):
            row = measured.get(level) or self.search(chapter, level, difficulty, floor)
            if row.lineup is not None:
                floor = row.lineup
            if only is None or (chapter, level) in only:
                rows.append(row)
                done(row)
            if level not in measured:
                tell(row)
        return rows

    def check(self, chapter, level, difficulty, need, probe):
        """The level played at the lineup a table names: the lowest lineup that won of those tried from there."""
        tried = {}

        def wins(lineup):
            if lineup not in tried:
                tried[lineup] = self.autoplay(chapter, level, difficulty, lineup)
            return tried[lineup].result == "win"

        lineup = need
        while not wins(lineup) and lineup < self.top:
            lineup = min(self.top, max(lineup + 1, round(lineup * 1.25)))
        won = [tried_at for tried_at, outcome in tried.items() if outcome.result == "win"]
        if probe and won and (lower := round(min(won) * 0.8)) >= 1 and lower < min(won) and wins(lower):
            won.append(lower)
        hung = [at for at, outcome in tried.items() if outcome.result in ("timeout", "hang")]
        best = tried[min(won)] if won else Outcome("lose")
        return Row(chapter, level, difficulty, min(won) if won else None, best.seconds, best.stars, "-", len(tried),
                   min(hung) if hung else None)

    def search(self, chapter, level, difficulty, start):
        tried = {}

        def wins(lineup):
            # A battle that never ends is no win; the search goes on, and the row names the lowest such lineup.
            if lineup not in tried:
                tried[lineup] = self.autoplay(chapter, level, difficulty, lineup)
            return tried[lineup].result == "win"

        row = self.search_from(start, wins, tried, chapter, level, difficulty)
        hung = [lineup for lineup, outcome in tried.items() if outcome.result in ("timeout", "hang")]
        row.hung_at = min(hung) if hung else None
        return row

    def search_from(self, start, wins, tried, chapter, level, difficulty):
        # Halving down from a win or doubling up from a loss, so that a level read high does not lift every level
        # after it: with one seed and battles that may hang, a lineup that loses can sit below one that wins.
        if wins(start):
            low, high = start // 2, start  # the highest known loss (0 for none) below the lowest known win
            while low >= 1 and wins(low):
                low, high = low // 2, low
        else:
            low, high = start, min(self.top, start * 2)
            while not wins(high):
                if high == self.top:
                    return Row(chapter, level, difficulty, None, battles=len(tried), untouched="-")
                low, high = high, min(self.top, high * 2)
        # A coarse search, enough to tune by, stops within a fifth of the answer and leaves the untouched battle out.
        while high - low > 1 and not (self.coarse and high <= 1.2 * low):
            middle = (low + high) // 2
            if wins(middle):
                high = middle
            else:
                low = middle
        best = tried[high]
        untouched = "-" if self.coarse else self.untouched(chapter, level, difficulty, high)
        return Row(chapter, level, difficulty, high, best.seconds, best.stars, untouched, len(tried) + 1)


TABLE_ROW = re.compile(r"\| (\d+)-(\d+) \|(.*)\|")


def read_table(path):
    """The lineup that a written table names for each level and difficulty, by (chapter, level, difficulty); the first
    row of a level counts, so a table kept in the notes for a chapter the main table leaves out is read too."""
    needs = {}
    for line in Path(path).read_text().splitlines():
        match = TABLE_ROW.fullmatch(line.strip())
        cells = [cell.strip() for cell in match.group(3).split("|")] if match else []
        if len(cells) != 3 * len(DIFFICULTIES):
            continue
        for index, difficulty in enumerate(DIFFICULTIES):
            key = (int(match.group(1)), int(match.group(2)), difficulty)
            if (need := re.match(r"\d+", cells[3 * index])) and key not in needs:
                needs[key] = int(need.group())
    return needs


def progress_line(row):
    return (f"{row.chapter}-{row.level} {row.difficulty}: lineup {row.lineup} in {row.seconds:.0f} s, "
            f"untouched {row.untouched}, {row.battles} battles, hung at {row.hung_at}")


TOLD = Lock()


def tell(row):
    """Writes a measured row to the standard error, whole: the chains run side by side, and a line printed in two
    writes could be cut by another's, which a resumed run would not read."""
    with TOLD:
        sys.stderr.write(progress_line(row) + "\n")
        sys.stderr.flush()


PROGRESS = re.compile(r"(\d+)-(\d+) (\w+): lineup (\w+) in (\d+) s, untouched (\S+), (\d+) battles, hung at (\w+)")


def read_progress(path):
    """The rows that an earlier run wrote to its standard error, by chain and level."""
    measured = {}
    for line in Path(path).read_text().splitlines():
        if match := PROGRESS.fullmatch(line.strip()):
            chapter, level, difficulty, lineup, seconds, untouched, battles, hung = match.groups()
            number = lambda word: None if word == "None" else int(word)  # noqa: E731
            row = Row(int(chapter), int(level), difficulty, number(lineup), float(seconds), 0, untouched, int(battles),
                      number(hung))
            measured.setdefault((row.chapter, difficulty), {})[row.level] = row
    return measured


def seeds_told(rows, checked=False):
    seeds = max((len(row.needs) for row in rows), default=0)
    if seeds < 2:
        return "One seed per battle, so a level near the edge may read a level or two either way."
    if checked:
        return (f"Each level was played with {seeds} seeds: a cell shows the mean of their needs, with each seed's in "
                "brackets, and the longest of their winning battles.")
    return (f"Each level was measured with {seeds} seeds, each in its own chain: a cell shows the mean of their "
            "needs, with each seed's in brackets, the longest of their winning battles, and *win* when any seed's "
            "untouched battle won.")


def write_table(rows, path, commanders, top, checked=False):
    by = {(r.chapter, r.level, r.difficulty): r for r in rows}
    played = ("every level played by the driver's autoplayer with the start lineup (" + ", ".join(commanders) +
              ") at one level for all three, ")
    if checked:
        how = [
            "Written by `tools/tuning/measure.py --check`: " + played + "at the lineup that the table before named for "
            "it, a loss",
            "climbing by a quarter at a time to the first win (`--probe`: and a win tried once more a fifth lower); a "
            "cell's need is the lowest",
            "lineup that won of those tried, so it tells how hard a level is to within a quarter, and *untouched* was "
            "not played (-). Seconds are",
            "that winning battle's length. " + seeds_told(rows, checked) + f" A battle still running after {AUTOPLAY_SECONDS} s "
            "counts as no win; *hangs at N* names",
            "the lowest lineup level at which one did. An empty cell was not measured.",
        ]
    else:
        how = [
            "Written by `tools/tuning/measure.py`: " + played + f"searched for the lowest lineup level (1 to {top})",
            "that wins. Seconds are the winning battle's length; *untouched* is that lineup at that level left alone "
            "for",
            f"{UNTOUCHED_SECONDS} s. " + seeds_told(rows) + f" A battle still running after {AUTOPLAY_SECONDS} s counts "
            "as no win and the search goes on; *hangs at N* names",
            "the lowest lineup level at which one did. An empty cell was not measured.",
        ]
    lines = [
        "# Campaign tuning",
        "",
        *how,
        "",
        "| Level | Easy | s | untouched | Normal | s | untouched | Hard | s | untouched |",
        "|---|---|---|---|---|---|---|---|---|---|",
    ]
    for chapter, count in LEVELS.items():
        for level in range(1, count + 1):
            cells = [f"{chapter}-{level}"]
            if not any((chapter, level, d) in by for d in DIFFICULTIES):
                continue
            for difficulty in DIFFICULTIES:
                row = by.get((chapter, level, difficulty))
                hung = f" (hangs at {row.hung_at})" if row and row.hung_at is not None else ""
                if row is None:
                    cells += ["", "", ""]
                elif row.lineup is None:
                    cells += ["not won" + hung, "", ""]
                else:
                    seeds = " (" + "/".join(map(str, row.needs)) + ")" if row.needs else ""
                    cells += [str(row.lineup) + seeds + hung, f"{row.seconds:.0f}", row.untouched]
            lines.append("| " + " | ".join(cells) + " |")
    lines += ["", summary(rows), "", economy(rows, commanders)]
    # What was written by hand under the notes heading stays when the figures are written again.
    notes = path.read_text().split(NOTES, 1) if path.exists() else []
    if len(notes) == 2:
        lines += [NOTES + notes[1].rstrip("\n"), ""]
    path.write_text("\n".join(lines))


NOTES = "## Notes"


def level_up_costs():
    """What each commander level costs to leave, in coins and commander cards."""
    ups = json.loads((CONTENT / "config/Commander.json").read_text())["levelUps"]
    costs = {}
    for entry in ups.values():
        items = dict(reward.rsplit(" ", 1) for reward in entry["rewards"])
        costs[entry["level"]] = (int(items.get("Coin", 0)), int(items.get("CommanderCard", 0)))
    return costs


def first_win(chapter, level):
    campaign = json.loads((CONTENT / "config/CampaignConfig.json").read_text())
    entry = campaign["chapters"][chapter - 1]["easyLevel"][level - 1]
    items = dict(reward.rsplit(" ", 1) for reward in entry["firstRewardWin"])
    return int(items.get("Coin", 0)), entry["firstWinCommanderCard"]


def daily_coins():
    quests = json.loads((CONTENT / "config/QuestsConfig.json").read_text())["dailys"].values()
    return sum(int(reward.rsplit(" ", 1)[1]) for quest in quests for reward in quest["rewards"]
               if reward.startswith("Coin "))


def economy(rows, commanders):
    """Whether the first wins of the Easy levels and a day's quests for each pay for the lineup that the next one needs.
    What a level pays and the next does not spend is kept for later; every commander of the lineup gets the cards, and
    keeps the levels that it was raised to when a later level asks for fewer."""
    easy = sorted((r for r in rows if r.difficulty == "Easy" and r.lineup is not None),
                  key=lambda r: (r.chapter, r.level))
    costs, daily, size = level_up_costs(), daily_coins(), len(commanders)
    lines = ["## Paying for the next Easy level", "",
             f"Coins and cards to raise all {size} commanders from the highest need so far to the next, against what the "
             f"first wins so far and {daily} coins of daily quests a level have left over (each commander of the "
             "lineup gets a win's cards). Only the steps that cost anything.", "",
             "| From | To | Levels | Coins needed | Coins saved | Cards needed | Cards saved |", "|---|---|---|---|---|---|---|"]
    short = 0
    coins_saved = cards_saved = 0
    owned = easy[0].lineup if easy else 1
    for before, after in zip(easy, easy[1:]):
        won_coins, won_cards = first_win(before.chapter, before.level)
        coins_saved, cards_saved = coins_saved + won_coins + daily, cards_saved + won_cards
        if after.lineup <= owned:
            continue
        coins = cards = 0
        for level in range(owned, after.lineup):
            coin, card = costs.get(level, (0, 0))
            coins, cards = coins + coin * size, cards + card
        lines.append(f"| {before.chapter}-{before.level} | {after.chapter}-{after.level} | {owned} to "
                     f"{after.lineup} | {coins} | {coins_saved} | {cards * size} | {cards_saved * size} |")
        owned = after.lineup
        if coins > coins_saved or cards > cards_saved:
            short += 1
        # A step not paid for is paid by playing on; the count starts again from nothing.
        coins_saved, cards_saved = max(0, coins_saved - coins), max(0, cards_saved - cards)
    lines += ["", f"Steps not paid for: {short}.", ""]
    return "\n".join(lines)


def summary(rows):
    won = [r for r in rows if r.lineup is not None]
    later = [r for r in won if (r.chapter, r.level) >= (1, 4) and r.untouched != "-"]  # "-": not played untouched
    short = [r for r in won if not 60 <= r.seconds <= 240]
    untouched_lost = sum(r.untouched != "win" for r in later)
    return "\n".join([
        "## Summary",
        "",
        f"- Measured: {len(rows)} of the campaign's {sum(LEVELS.values()) * len(DIFFICULTIES)}; won: {len(won)}; "
        f"never ended: {sum(r.hung_at is not None for r in rows)}.",
        *([f"- From 1-4 on, the untouched lineup failed to win {untouched_lost} of {len(later)}."] if later else []),
        f"- Battles outside 60 to 240 s: {len(short)}" +
        (" (" + ", ".join(f"{r.chapter}-{r.level} {r.difficulty} {r.seconds:.0f} s" for r in short) + ")"
         if short else "") + ".",
        listed("Not won at the highest lineup", [f"{r.chapter}-{r.level} {r.difficulty}" for r in rows
                                                 if r.lineup is None]),
        listed("Walls (the need at least doubles and rises by more than 5 from the level before)", walls(rows)),
        listed("Harder difficulties that ask no more than the one below", not_harder(rows)),
    ])


def listed(title, items):
    return f"- {title}: {len(items)}" + (" (" + ", ".join(items) + ")" if items else "") + "."


def walls(rows):
    by = {(r.chapter, r.level, r.difficulty): r for r in rows}
    found = []
    for (chapter, level, difficulty), row in sorted(by.items()):
        before = by.get((chapter, level - 1, difficulty))
        if row.lineup and before and before.lineup and row.lineup >= 2 * before.lineup and \
                row.lineup - before.lineup > 5:
            found.append(f"{chapter}-{level} {difficulty} {before.lineup} to {row.lineup}")
    return found


def not_harder(rows):
    by = {(r.chapter, r.level, r.difficulty): r for r in rows}
    found = []
    for (chapter, level, difficulty), row in sorted(by.items()):
        index = DIFFICULTIES.index(difficulty)
        easier = by.get((chapter, level, DIFFICULTIES[index - 1])) if index else None
        if row.lineup and easier and easier.lineup and row.lineup <= easier.lineup:
            found.append(f"{chapter}-{level} {difficulty} {row.lineup} after {easier.lineup}")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", default=str(ROOT / "build/release/bin/drive"))
    parser.add_argument("--out", default=str(ROOT / "docs/tuning.md"))
    parser.add_argument("--only", nargs="*", help="levels to write, as CHAPTER-LEVEL; the chains still run from 1")
    parser.add_argument("--chapters", nargs="*", type=int, default=list(LEVELS))
    parser.add_argument("--difficulties", nargs="*", choices=DIFFICULTIES, default=DIFFICULTIES)
    parser.add_argument("--jobs", type=int, default=4, choices=range(1, 5))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--resume", nargs="*", default=[],
                        help="the standard error of runs that stopped part-way: their rows are kept")
    parser.add_argument("--table-only", action="store_true", help="write the table from --resume and play nothing")
    parser.add_argument("--pool", nargs="*", default=[],
                        help="with --table-only, the standard error of whole runs with other seeds: each cell shows "
                             "the mean of the seeds' needs")
    parser.add_argument("--coarse", action="store_true",
                        help="search only to within a fifth, without the untouched battle: enough to calibrate by")
    parser.add_argument("--check", metavar="TABLE",
                        help="play each level at the lineup that this written table names, instead of searching")
    parser.add_argument("--probe", action="store_true", help="with --check, try each win a fifth lower too")
    parser.add_argument("--checked", action="store_true",
                        help="with --table-only, the runs were made with --check: the table says how")
    arguments = parser.parse_args()
    only = {tuple(int(n) for n in item.split("-")) for item in arguments.only} if arguments.only else None
    commanders, top = start_commanders(), max_lineup_level()
    measure = Measure(arguments.drive, commanders, top, arguments.seed, arguments.coarse)
    chains = [(c, d) for c in arguments.chapters for d in arguments.difficulties]
    measured = {}
    for log in arguments.resume:
        for chain, rows in read_progress(log).items():
            measured.setdefault(chain, {}).update(rows)
    if arguments.table_only:
        others = [read_progress(log) for log in arguments.pool]
        rows = [pooled([row] + [other[chain][level] for other in others if level in other.get(chain, {})])
                for chain in chains for level, row in measured.get(chain, {}).items()]
        write_table(rows, Path(arguments.out), commanders, top, arguments.checked)
        print(summary(rows))
        return
    if arguments.check:
        check_table(measure, read_table(arguments.check), chains, only, measured, arguments)
        return
    # A fresh run takes the longest chains first, so that the four drivers finish together; a resumed one the chains
    # with the least left to do, so that whole chains are done should it have to stop again.
    left = {chain: LEVELS[chain[0]] - len(measured.get(chain, {})) for chain in chains}
    chains.sort(key=lambda chain: left[chain] if arguments.resume else -left[chain])
    rows, lock = [], Lock()

    def done(row):
        # The table is rewritten as each row is measured, so that a long run shows what it has so far.
        with lock:
            rows.append(row)
            write_table(rows, Path(arguments.out), commanders, top)

    with ThreadPoolExecutor(arguments.jobs) as pool:
        for chain in as_completed([pool.submit(measure.chain, *chain, only, done, measured.get(chain, {})) for chain in chains]):
            chain.result()
    print(summary(rows))


def check_table(measure, needs, chains, only, measured, arguments):
    """Plays every level of `chains` that the table names at that lineup, each on its own, and writes what was found;
    the rows of `measured` are taken as they stand."""
    commanders, rows, lock = measure.commanders, [], Lock()
    cells = [(chapter, level, difficulty) for chapter, difficulty in chains for level in range(1, LEVELS[chapter] + 1)
             if (chapter, level, difficulty) in needs and (only is None or (chapter, level) in only)]

    def one(cell):
        chapter, level, difficulty = cell
        row = measured.get((chapter, difficulty), {}).get(level)
        if row is None:
            row = measure.check(chapter, level, difficulty, needs[cell], arguments.probe)
            tell(row)
        with lock:
            rows.append(row)
            write_table(rows, Path(arguments.out), commanders, measure.top, checked=True)

    with ThreadPoolExecutor(arguments.jobs) as pool:
        for done in as_completed([pool.submit(one, cell) for cell in cells]):
            done.result()
    print(summary(rows))


if __name__ == "__main__":
    main()
