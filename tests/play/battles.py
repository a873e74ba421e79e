"""battles.py DRIVE [--long]: battles in a row, each played by the autoplayer for a while and left for home, by its end
window or by giving it up. Back home, the numbers of objects, listeners, suspended tasks and running tweens come back to
where they stood after the first ones, and memory settles."""
import sys
import time

from session import DriveFailed, Session, ended_badly, fail, is_long, leave_to_home

SHORT = dict(battles=6, seconds=25)
LONG = dict(battles=50, seconds=600)
# The levels played in turn; each one first played fills caches of its own, so the counts are measured after all of
# them have been played once.
LEVELS = 3
WARM = LEVELS
# Waits at home before the counts are taken, and again while they stand above the measure.
SETTLE_SECONDS = (3, 5, 10)
COUNTED = ("objects", "listeners", "tasks", "tweens")
# Resident memory may still grow a little (the allocator keeps what it was given), but not by a battle's worth.
MOST_GROWTH_KB = 20 * 1024


def settled_counts(session, measure):
    """The counts at home once what the return began (a reward flying into its counter, say) is over."""
    counts = None
    for wait in SETTLE_SECONDS:
        session(f"wait {wait}")
        counts = session("counts")
        if measure is None or all(counts[key] <= measure[key] for key in COUNTED):
            break
    return counts


def main():
    drive = sys.argv[1]
    form = LONG if is_long() else SHORT
    session = Session(drive, seed=5)
    rows = []
    start = time.monotonic()
    try:
        session("until Home 60")
        for battle in range(form["battles"]):
            level = battle % LEVELS + 1
            session("grant Energy 0 10")
            session(f"battle 1 {level} Easy")
            result = session(f"autoplay {form['seconds']}")["result"]
            session("wait 3")
            leave_to_home(session, 12)
            counts = settled_counts(session, rows[WARM - 1] if len(rows) >= WARM else None)
            rows.append(counts)
            print(f"battle {battle + 1} (1-{level}, {result}): " +
                  ", ".join(f"{key} {counts[key]}" for key in COUNTED + ("rss_kb",)), flush=True)
    except DriveFailed as failure:
        session.kill()
        fail(str(failure))
    if problem := ended_badly(session):
        fail(f"the run's end: {problem}")
    measure = rows[WARM - 1]
    for number, counts in enumerate(rows[WARM:], WARM + 1):
        grown = {key: (measure[key], counts[key]) for key in COUNTED if counts[key] > measure[key]}
        if grown:
            fail(f"after battle {number} these stayed above their count after battle {WARM}: {grown}")
    if rows[-1]["rss_kb"] - measure["rss_kb"] > MOST_GROWTH_KB:
        fail(f"memory grew from {measure['rss_kb']} kB to {rows[-1]['rss_kb']} kB")
    print(f"{form['battles']} battles in {time.monotonic() - start:.0f} s")


main()
