"""The first guided battle in the real game, in a real window on a virtual display, by mouse as a new player plays it.

    tutorial_window.py GAME DRIVE [--size WxH]

A new player's game plays its opening, which is skipped; in 1-1 the player drags the camera, zooms with the wheel,
picks the pointed team, taps the pointed tile and casts the skill when it is pointed at; then the game is closed in
the middle of the battle. It passes when the game's log shows each lesson's step in turn, the game ends in order, and
the save it leaves, read by the driver, holds the interrupted lesson as still to do, so that it starts again. The
driver, at the same size, tells where each pointed control shows; it plays the rest of the lessons by taps
(tutorial.py).
"""
import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from answers import Drive
from xscreen import capture, open_display

parser = argparse.ArgumentParser()
parser.add_argument("game")
parser.add_argument("drive")
parser.add_argument("--size", default="540x960")
options = parser.parse_args()
width, height = (int(n) for n in options.size.split("x"))
work = tempfile.mkdtemp()
children = []
CATCHER = "Tutorial/tutFocusCatcher"
DRAG = ((150, 500), (400, 520))


def finish(message=None):
    for child in reversed(children):
        if child.poll() is None:
            child.terminate()
            try:
                child.wait(10)
            except subprocess.TimeoutExpired:
                child.kill()
    if message:
        log = os.path.join(work, "log")
        if os.path.exists(log):
            print("--- log")
            print("".join(line for line in open(log, errors="replace") if "Tutorial" in line or "error" in line)[-4000:])
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(message)


signal.signal(signal.SIGTERM, lambda *_: finish("stopped from outside"))


# Where the driver, playing the same lessons at this size, finds each pointed control.
drive = Drive(options.drive, os.path.join(work, "drive.log"), ["--tutorial", "--size", options.size])
drive.ask("until Home 60")


def point(path, seconds=60):
    for _ in range(int(seconds * 2)):
        found = [b for b in drive.ask("screen")["buttons"] if b["path"] == path]
        if found:
            return found[0]["x"], found[0]["y"]
        drive.ask("wait 0.5")
    finish(f"the driver never showed {path}")


skip = point("Tutorial/tutCinematicSkip")
drive.ask("tap Tutorial/tutCinematicSkip")
middle = point("Tutorial/tutAssistant")
while any(b["path"] == "Tutorial/tutAssistant" for b in drive.ask("screen")["buttons"]):
    drive.ask("tap Tutorial/tutAssistant")
    drive.ask("wait 0.3")
drive.ask("wait 2")
drive.ask(f"drag {DRAG[0][0]} {DRAG[0][1]} {DRAG[1][0]} {DRAG[1][1]}")
drive.ask("wait 2")
drive.ask("wheel 3")
drive.ask("wheel -3")
team = point(CATCHER)
drive.ask(f"tap {CATCHER}")
point("Tutorial/tutHole")
drive.ask("tap Tutorial/tutHole")
# The skill is pointed at on whichever team fills its rage first: each card's skill button is clicked in turn.
skills = [(b["x"], b["y"]) for b in drive.ask("screen")["buttons"] if b["path"].startswith("Battle/skillButton")]
point(CATCHER, 300)
drive.close()
if not skills:
    finish("the driver showed no skill buttons")

# The real game, from a new save.
display = open_display(width, height)
children.append(display)
data = os.path.join(work, "data")
log_path = os.path.join(work, "log")
game = subprocess.Popen([options.game, "--data-dir", data, "--size", options.size], stderr=open(log_path, "w"))
children.append(game)
found = subprocess.run(["timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Ostrabay$"],
                       capture_output=True, text=True).stdout.split()
if not found:
    finish("no window appeared")
window = found[0]


def seen(pattern):
    return re.search(pattern, open(log_path, errors="replace").read(), re.MULTILINE)


def wait_for(pattern, seconds, what, act=None, every=2.0):
    """Waits for the log to show `pattern`; `act`, if given, is done again every `every` seconds meanwhile."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if game.poll() is not None:
            finish(f"the game ended with status {game.returncode} while waiting for {what}")
        if seen(pattern):
            return
        if act:
            act()
            time.sleep(every)
        else:
            time.sleep(0.5)
    finish(f"no {what} within {seconds} s")


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


def click(at):
    xdotool("mousemove", "--window", window, at[0], at[1], "click", "1")


def drag(start, end):
    xdotool("mousemove", "--window", window, start[0], start[1], "mousedown", "1")
    for step in range(1, 11):
        x = start[0] + (end[0] - start[0]) * step / 10
        y = start[1] + (end[1] - start[1]) * step / 10
        xdotool("mousemove", "--window", window, int(x), int(y))
        time.sleep(0.03)
    xdotool("mouseup", "1")


def hole():
    """Where the hole's gold ring shows on the dimmed screen: the middle of its bright yellow pixels."""
    columns, _, rows = capture()
    xs, ys = [], []
    for y in range(0, len(rows), 2):
        row = rows[y]
        for x in range(0, columns, 2):
            r, g, b = row[3 * x:3 * x + 3]
            if r > 220 and g > 190 and b < 160:
                xs.append(x)
                ys.append(y)
    if len(xs) < 20:
        return None
    return sum(xs) // len(xs), sum(ys) // len(ys)


def click_hole():
    found = hole()
    if found:
        click(found)


def wheel(notches):
    button = 4 if notches > 0 else 5
    xdotool("mousemove", "--window", window, width // 2, height // 2)
    for _ in range(abs(notches)):
        xdotool("click", button)
        time.sleep(0.1)


wait_for(r"StartTutorialRunner level_1", 180, "the first lesson")
time.sleep(3)
wait_for(r"StarRating \| OnBattleStart", 60, "the skipped opening's battle", lambda: click(skip), 3)
wait_for(r"tutorial_level_1_step_2", 60, "the first words read", lambda: click(middle), 2.5)
wait_for(r"onPan", 60, "the camera dragged", lambda: drag(*DRAG), 3)
wait_for(r"tutorial_level_1_step_4", 60, "the zoom", lambda: (wheel(3), wheel(-3)), 3)
wait_for(r"tutorial_level_1_step_5", 60, "the warning")
wait_for(r"tutorial_level_1_step_6", 60, "the pointed team picked", lambda: click(team), 3)
wait_for(r"tutorial_level_1_step_7", 60, "the pointed tile tapped", click_hole, 3)
turn = [0]


def click_a_skill():
    click(skills[turn[0] % len(skills)])
    turn[0] += 1


wait_for(r"tutorial_level_1_step_8", 300, "the skill cast", click_a_skill, 1)
time.sleep(2)

game.send_signal(signal.SIGTERM)
status = game.wait(30)
if status != 0:
    finish(f"the game ended with status {status}")

# What the save holds, read by the driver: the lesson was left in the middle, so it is still to do.
drive = Drive(options.drive, os.path.join(work, "drive.log"), ["--data-dir", data])
drive.ask("until Home 60")
progress = drive.ask("progress")["progress"]
drive.close()
runners = dict(zip(progress["_tutorial"]["_runners"]["m_keys"], progress["_tutorial"]["_runners"]["m_values"]))
if runners.get("level_1", {}).get("_isComplete"):
    finish(f"the interrupted lesson is saved as complete: {json.dumps(runners)}")
print("1 passed, 0 failed")
finish()
