"""battles.py DRIVE [--long]: battles in a row, each played by the autoplayer for a while and left for home, by its end
window or by giving it up. Back home, the numbers of objects, listeners, suspended tasks and running tweens come back to
where they stood once every level had been played, and memory settles."""
import sys
import time

from session import DriveFailed, Session, ended_badly, fail, is_long, leave_to_home

SHORT = dict(battles=9, seconds=15)
LONG = dict(battles=50, seconds=600)
# The levels played in turn. The first round fills caches of each level; the home screen keeps a window closed on it
# (a daily gift that opened by itself, say) until the next scene change. So the measure is the lowest count of the
# second round, and the lowest of the last round must not stand above it.
LEVELS = 3
# Time at home before the counts are taken, for what the return began (a reward flying into its counter) to end.
SETTLE_SECONDS = 5
COUNTED = ("objects", "listeners", "tasks", "tweens")
# Resident memory may still grow a little (the allocator keeps what it was given), but not by a battle's worth.
MOST_GROWTH_KB = 20 * 1024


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
            session(f"wait {SETTLE_SECONDS}")
            counts = session("counts")
            rows.append(counts)
            print(f"battle {battle + 1} (1-{level}, {result}): " +
                  ", ".join(f"{key} {counts[key]}" for key in COUNTED + ("rss_kb",)), flush=True)
    except DriveFailed as failure:
        session.kill()
        fail(str(failure))
    if problem := ended_badly(session):
        fail(f"the run's end: {problem}")
    measure = {key: min(counts[key] for counts in rows[LEVELS:2 * LEVELS]) for key in COUNTED + ("rss_kb",)}
    last = {key: min(counts[key] for counts in rows[-LEVELS:]) for key in COUNTED + ("rss_kb",)}
    grown = {key: (measure[key], last[key]) for key in COUNTED if last[key] > measure[key]}
    if grown:
        fail(f"these grew from the second round of battles to the last: {grown}")
    if last["rss_kb"] - measure["rss_kb"] > MOST_GROWTH_KB:
        fail(f"memory grew from {measure['rss_kb']} kB to {last['rss_kb']} kB")
    print(f"{form['battles']} battles in {time.monotonic() - start:.0f} s")


main()
