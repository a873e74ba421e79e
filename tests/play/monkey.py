"""monkey.py DRIVE [--long]: random inputs in bursts, from a new save and from a rich one, over several seeds. After each
burst the wallet holds no negative amount, and back presses (or the one leaving button where back does nothing) reach
the home screen within a few inputs. The run ends in order, and nothing but the game's own info lines is logged as a
fault: a sanitizer report or a crash fails it."""
import sys
import time

from session import DriveFailed, Session, ended_badly, fail, is_long, leave_to_home, negative_balances

# Inputs that must be enough to leave any screen for home: a popup over a window over a tab, or a battle by its pause.
MOST_INPUTS_HOME = 12
# A rich player: plenty of each currency, energy for many battles, commanders, cards and gear to spend them on.
RICH_GRANTS = (
    "Coin 0 5000000", "Gem 0 200000", "Energy 0 900", "Commander 1100 1", "Commander 2000 1", "Commander 4000 1",
    "Commander 5000 1", "CommanderCard 1000 400", "CommanderCard 4000 400", "Gear 71001 2", "Gear 71002 2", "GearMaterial 0 500",
    "Blueprints 0 200", "ExpCommander 0 50000", "GachaKey 0 40", "WheelTicket 0 30", "DungeonKey 0 20",
)

SHORT = dict(seeds=(3, 4), bursts=2, inputs=40)
LONG = dict(seeds=tuple(range(1, 26)), bursts=40, inputs=100)


def run(drive, seed, rich, form):
    session = Session(drive, seed=seed)
    kind = "rich" if rich else "new"
    try:
        session("until Home 60")
        if rich:
            for grant in RICH_GRANTS:
                session(f"grant {grant}")
            session("wait 2")
            leave_to_home(session, MOST_INPUTS_HOME)
        most_home = 0
        for burst in range(form["bursts"]):
            session(f"monkey {form['inputs']}")
            negative = negative_balances(session("progress")["progress"])
            if negative:
                raise DriveFailed(f"burst {burst}: negative balances {negative}")
            most_home = max(most_home, leave_to_home(session, MOST_INPUTS_HOME))
        errors = session("errors")["count"]
    except DriveFailed as failure:
        session.kill()
        fail(f"seed {seed}, {kind} save: {failure}")
    if problem := ended_badly(session):
        fail(f"seed {seed}, {kind} save: {problem}")
    return errors, most_home


def main():
    drive = sys.argv[1]
    form = LONG if is_long() else SHORT
    start = time.monotonic()
    inputs = 0
    for seed in form["seeds"]:
        for rich in (False, True):
            errors, most_home = run(drive, seed, rich, form)
            inputs += form["bursts"] * form["inputs"]
            print(f"seed {seed} {'rich' if rich else 'new'}: {errors} errors logged, home within {most_home} inputs",
                  flush=True)
    print(f"{inputs} monkey inputs in {time.monotonic() - start:.0f} s")


main()
