"""monkey.py DRIVE [--long] [--seeds FIRST-LAST]: random inputs in bursts, from a new save, from a rich one and from one
in the middle of the tutorial (its guided first battles done, its home lessons to come, the tutorial on), over several
seeds (the form's own, or those asked). After each burst the wallet holds no negative amount, and back presses (or the
one leaving button where back does nothing) reach the home screen within a few inputs; while a lesson runs, its pointed
control is the way on, and a lesson that moves on counts as a way out. The run ends in order, and nothing but the game's
own info lines is logged as a fault: a sanitizer report or a crash fails it."""
import shutil
import sys
import tempfile
import time

from session import (DriveFailed, Session, at_home, ended_badly, fail, is_long, leave_to_home,
                     negative_balances, span_asked)

# Inputs that must be enough to leave any screen for home: a popup over a window over a tab, or a battle by its pause.
MOST_INPUTS_HOME = 12
# A lesson may point at several controls in turn, a battle's among them, before it moves on.
MOST_INPUTS_LESSON = 30
# A rich player: plenty of each currency, energy for many battles, commanders, cards and gear to spend them on.
RICH_GRANTS = (
    "Coin 0 5000000", "Gem 0 200000", "Energy 0 900", "Commander 1100 1", "Commander 2000 1", "Commander 4000 1",
    "Commander 5000 1", "CommanderCard 1000 400", "CommanderCard 4000 400", "Gear 71001 2", "Gear 71002 2", "GearMaterial 0 500",
    "Blueprints 0 200", "ExpCommander 0 50000", "GachaKey 0 40", "WheelTicket 0 30", "DungeonKey 0 20",
)

# The tutorial's runners that a player has done once the guided first battles are won.
GUIDED_BATTLES_DONE = ("level_1", "shop", "level_2")
KINDS = ("new", "rich", "tutorial")

SHORT = dict(seeds=(3, 4), bursts=2, inputs=40)
LONG = dict(seeds=tuple(range(1, 26)), bursts=40, inputs=100)


def mid_tutorial(drive, folder):
    """A save whose player has won the guided battles and has the home lessons to come."""
    done = ", ".join('{"_isComplete": true}' for _ in GUIDED_BATTLES_DONE)
    keys = ", ".join(f'"{runner}"' for runner in GUIDED_BATTLES_DONE)
    session = Session(drive, data_dir=folder, options=("--tutorial",))
    try:
        session("until Home 60")
        session(f'progress {{"_tutorial": {{"_runners": {{"m_keys": [{keys}], "m_values": [{done}]}}}}}}')
        session("wait 1")
    except DriveFailed as failure:
        session.kill()
        fail(f"the mid-tutorial save: {failure}")
    if problem := ended_badly(session):
        fail(f"the mid-tutorial save: {problem}")


def lesson(session):
    answer = session("tutorial")
    return answer["running"], answer["step"]


def home_under_lessons(screen):
    """Home, with the tutorial's layer over it while that holds no button: between its lessons it covers nothing."""
    if any(button["path"].startswith("Tutorial/") for button in screen["buttons"]):
        return False
    return at_home(dict(screen, windows=[window for window in screen["windows"] if window != "Tutorial"]))


def points(screen):
    """The tutorial's pointed control, the one that takes a press while a lesson runs, or None."""
    return next((button for button in screen["buttons"] if button["path"].startswith("Tutorial/")), None)


def guided(screen):
    """A guided battle, which holds no pause: the lesson in it is played on. A paused battle shows no pause button
    either, but it is the player's to leave by the pause window."""
    return ("Battle" in screen["windows"] and "Pause" not in screen["windows"] and
            not any(button["path"] == "Battle/pauseBtn" for button in screen["buttons"]))


def leave_or_go_on(session, most):
    """Home, as `leave_to_home` reaches it; while a lesson runs, the lesson a step on: its pointed control is pressed
    whenever it shows, and a guided battle, which holds no pause, is played on. How many inputs that took."""
    before = lesson(session)
    inputs = 0
    while inputs < most:
        screen = session("screen")
        if home_under_lessons(screen) or (before[0] and lesson(session) != before):
            return inputs
        pointed = points(screen)
        if pointed:
            session(f"tap {pointed['x']} {pointed['y']}")
            session("wait 1.5")
            inputs += 1
        elif guided(screen):
            session("autoplay 30")
            inputs += 1
        else:
            # The way home, until a lesson points at something on the way.
            inputs += max(1, leave_to_home(session, most - inputs, lambda shown: home_under_lessons(shown) or
                                           points(shown) is not None or guided(shown)))
    screen = session("screen")
    if home_under_lessons(screen) or (before[0] and lesson(session) != before):
        return inputs
    raise DriveFailed(f"{most} inputs did not lead home nor the lesson on from {screen['windows']}: "
                      f"buttons {screen['buttons']}")


def run(drive, seed, kind, form):
    folder = tempfile.mkdtemp(prefix="monkey-")
    if kind == "tutorial":
        mid_tutorial(drive, folder)
    session = Session(drive, seed=seed, data_dir=folder, options=("--tutorial",) if kind == "tutorial" else ())
    try:
        session("until Home 60")
        if kind == "rich":
            for grant in RICH_GRANTS:
                session(f"grant {grant}")
            session("wait 2")
        most = MOST_INPUTS_LESSON if kind == "tutorial" else MOST_INPUTS_HOME
        leave = leave_or_go_on if kind == "tutorial" else leave_to_home
        if kind != "new":
            leave(session, most)
        most_home = 0
        for burst in range(form["bursts"]):
            session(f"monkey {form['inputs']}")
            negative = negative_balances(session("progress")["progress"])
            if negative:
                raise DriveFailed(f"burst {burst}: negative balances {negative}")
            most_home = max(most_home, leave(session, most))
        errors = session("errors")["count"]
        lessons = session("tutorial")["complete"]
    except DriveFailed as failure:
        session.kill()
        fail(f"seed {seed}, {kind} save: {failure}")
    if problem := ended_badly(session):
        fail(f"seed {seed}, {kind} save: {problem}")
    shutil.rmtree(folder, ignore_errors=True)
    return errors, most_home, len(lessons)


def main():
    drive = sys.argv[1]
    form = dict(LONG if is_long() else SHORT)
    form["seeds"] = span_asked("--seeds", form["seeds"])
    start = time.monotonic()
    inputs = 0
    for seed in form["seeds"]:
        for kind in KINDS:
            errors, most_home, lessons = run(drive, seed, kind, form)
            inputs += form["bursts"] * form["inputs"]
            print(f"seed {seed} {kind}: {errors} errors logged, home within {most_home} inputs, {lessons} lessons done",
                  flush=True)
    print(f"{inputs} monkey inputs in {time.monotonic() - start:.0f} s")


main()
