"""battles.py DRIVE [--long] [--modes FIRST-LAST]: battles of every mode in a row (three campaign levels, the tower, the
three dungeons and a roguelike floor, or those at the places asked in that list, so that the long form can be shared
out between runs), each played by the autoplayer for a while and left for home, by its end window or by giving it up.
Back home, the numbers of objects (less the templates that the game keeps once it has first needed them), listeners,
suspended tasks and running tweens come back to where they stood once every battle had been played, and memory
settles."""
import sys
import time

from session import DriveFailed, Session, ended_badly, fail, is_long, leave_to_home, span_asked

# The battles played in turn. The first round fills caches of each battle; the home screen keeps a window closed on it
# (a daily gift that opened by itself, say) until the next scene change. So the measure is the lowest count of the
# second round, and the lowest of the last round must not stand above it.
BATTLES = ("battle 1 1 Easy", "battle 1 2 Normal", "battle 1 3 Hard", "battle tower 1", "battle dungeon Coin 1",
           "battle dungeon Blueprint 1", "battle dungeon Sigil 1", "roguelike-start")
SHORT = dict(rounds=3, seconds=15)
LONG = dict(rounds=50, seconds=600)
# Time at home before the counts are taken, for what the return began (a reward flying into its counter) to end.
SETTLE_SECONDS = 5
COUNTED = ("kept", "listeners", "tasks", "tweens")
# Resident memory may still grow a little (the allocator keeps what it was given), but not by a battle's worth.
MOST_GROWTH_KB = 20 * 1024


def main():
    drive = sys.argv[1]
    form = LONG if is_long() else SHORT
    played = [BATTLES[place - 1] for place in span_asked("--modes", range(1, len(BATTLES) + 1))]
    levels = len(played)
    session = Session(drive, seed=5)
    rows = []
    start = time.monotonic()
    try:
        session("until Home 60")
        # Every mode open, as for a player past the second chapter.
        session("cleared 1 12")
        session("cleared 2 13")
        session("wait 1")
        leave_to_home(session, 12)
        for battle in range(form["rounds"] * levels):
            command = played[battle % levels]
            session("grant Energy 0 10")
            session("grant DungeonKey 0 3")
            session(command)
            result = session(f"autoplay {form['seconds']}")["result"]
            session("wait 3")
            leave_to_home(session, 12)
            session(f"wait {SETTLE_SECONDS}")
            counts = session("counts")
            # The templates that an effect first played brought in stay, as a cache of the content does.
            counts["kept"] = counts["objects"] - counts["templates"]
            rows.append(counts)
            print(f"battle {battle + 1} ({command}, {result}): " +
                  ", ".join(f"{key} {counts[key]}" for key in ("objects", "templates") + COUNTED[1:] + ("rss_kb",)) +
                  f" at {time.monotonic() - start:.0f} s", flush=True)
    except DriveFailed as failure:
        session.kill()
        fail(str(failure))
    if problem := ended_badly(session):
        fail(f"the run's end: {problem}")
    measure = {key: min(counts[key] for counts in rows[levels:2 * levels]) for key in COUNTED + ("rss_kb",)}
    last = {key: min(counts[key] for counts in rows[-levels:]) for key in COUNTED + ("rss_kb",)}
    grown = {key: (measure[key], last[key]) for key in COUNTED if last[key] > measure[key]}
    if grown:
        fail(f"these grew from the second round of battles to the last: {grown}")
    if last["rss_kb"] - measure["rss_kb"] > MOST_GROWTH_KB:
        fail(f"memory grew from {measure['rss_kb']} kB to {last['rss_kb']} kB")
    print(f"{len(rows)} battles in {time.monotonic() - start:.0f} s")


main()
