"""The developers' tools in the real game, in a real window on a virtual display, by mouse.

    devtools_window.py GAME DRIVE [--size WxH]

In a `--debug` run: the Cheat button opens the panel; Add Campaign with chapter 0, last level 4 and Hard wins levels
1-1 to 1-5 on every difficulty with all their stars and nothing more; Next Day moves the clock and its saved offset by
a day; the quick battle starts 4-20 Hard, though chapter 4 is locked. The game is then ended and its save read by the
driver. A new player's debug run skips the tutorial from the panel in the middle of 1-1's first lesson: the runner
stops, the game goes home, a tap there opens the player's window, and the save holds the lessons as done. A plain run
of the same game shows no Cheat button where the debug run has it.
The driver, at the same size and in a debug run, tells where each control shows.
"""
import argparse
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


def finish(message=None):
    for child in reversed(children):
        if child.poll() is None:
            child.terminate()
            try:
                child.wait(10)
            except subprocess.TimeoutExpired:
                child.kill()
    if message:
        for name in ("debug.log", "plain.log"):
            path = os.path.join(work, name)
            if os.path.exists(path):
                print(f"--- {name}")
                print("".join(line for line in open(path, errors="replace")
                              if "cheat" in line or "error" in line or "Battlefield" in line)[-3000:])
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(message)


signal.signal(signal.SIGTERM, lambda *_: finish("stopped from outside"))

# The clicks, each (what, where, text typed after it): the driver plays them first, and its answers say where each
# control is at this size.
STEPS = [
    ("Debug/dbgCheat", None), ("Debug/cpTab1", None),
    ("Debug/cpChapter", "0"), ("Debug/cpStage", "4"), ("Debug/cpDifficulty", None), ("Debug/dropdownItem2", None),
    ("Debug/cpAddCampaign", None), ("Debug/cpNextDay", None),
    ("Debug/cpTab2", None), ("Debug/qbChapter", None), ("Debug/dropdownItem3", None),
    ("Debug/qbLevel", None), ("Debug/gridItem19", None), ("Debug/qbDifficulty", None), ("Debug/dropdownItem2", None),
    ("Debug/qbPlay", None),
]
drive = Drive(options.drive, os.path.join(work, "drive.log"), ["--debug", "--size", options.size])
drive.ask("until Home 60")
drive.ask("wait 1")
places = []
for path, text in STEPS:
    answer = drive.ask(f"tap {path}")
    places.append((answer["x"], answer["y"]))
    if text:
        drive.ask(f"type {text}")
    drive.ask("wait 0.5")
drive.ask("until Battle 60")
field = drive.ask("field")
drive.close()
if (field.get("chapter"), field.get("level"), field.get("difficulty")) != (4, 20, "Hard"):
    finish(f"the driver's quick battle is not 4-20 Hard: {field}")

# A new player's lesson, skipped from the panel while the assistant speaks.
drive = Drive(options.drive, os.path.join(work, "drive-tutorial.log"), ["--debug", "--tutorial", "--size", options.size])
drive.ask("until Home 60")
for _ in range(40):
    if any(b["path"] == "Tutorial/tutCinematicSkip" for b in drive.ask("screen")["buttons"]):
        break
    drive.ask("wait 0.5")
cinematic_skip = drive.ask("tap Tutorial/tutCinematicSkip")
for _ in range(60):
    if any(b["path"] == "Tutorial/tutAssistant" for b in drive.ask("screen")["buttons"]):
        break
    drive.ask("wait 0.5")
lesson_skip = []
for path in ("Debug/dbgCheat", "Debug/cpTab1", "Debug/cpSkipTutorial"):
    answer = drive.ask(f"tap {path}")
    lesson_skip.append((answer["x"], answer["y"]))
    drive.ask("wait 0.5")
drive.ask("until Home 60")
drive.ask("wait 2")
# The skip leaves the panel open over the home.
close_panel = drive.ask("tap Debug/cpClose")
drive.ask("wait 0.5")
account = drive.ask("tap Home/accountButton")
drive.close()
cinematic_skip = (cinematic_skip["x"], cinematic_skip["y"])
close_panel = (close_panel["x"], close_panel["y"])
account = (account["x"], account["y"])

display = open_display(width, height)
children.append(display)


def start(name, *flags, lessons_done=True):
    data = os.path.join(work, name)
    if lessons_done:
        # A player who has been through every lesson, so that the home screen comes at once.
        subprocess.run([options.drive, "--data-dir", data,
                        os.path.join(os.path.dirname(__file__), "tutorials_done.drive")], capture_output=True, check=True)
    log_path = os.path.join(work, f"{name}.log")
    game = subprocess.Popen([options.game, "--data-dir", data, "--size", options.size, *flags],
                            stderr=open(log_path, "w"))
    children.append(game)
    found = subprocess.run(["timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Ostrabay$"],
                           capture_output=True, text=True).stdout.split()
    if not found:
        finish("no window appeared")
    return game, found[0], data, log_path


def wait_for(game, log_path, pattern, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if game.poll() is not None:
            finish(f"the game ended with status {game.returncode} while waiting for {what}")
        if re.search(pattern, open(log_path, errors="replace").read(), re.MULTILINE):
            return
        time.sleep(0.5)
    finish(f"no {what} within {seconds} s")


def end(game):
    game.send_signal(signal.SIGTERM)
    status = game.wait(30)
    if status != 0:
        finish(f"the game ended with status {status}")


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


def is_red(at):
    """Whether the pixels about a point are mostly the red of the Cheat button."""
    columns, _, rows = capture()
    red = total = 0
    for dy in range(-18, 19, 3):
        for dx in range(-30, 31, 3):
            x, y = at[0] + dx, at[1] + dy
            r, g, b = rows[y][3 * x:3 * x + 3]
            red += r > 180 and g < 120 and b < 120
            total += 1
    return red >= total // 4


# The debug run, by mouse.
game, window, data, log_path = start("debug", "--debug")
wait_for(game, log_path, r"Tutorial \| OnEnterHomeFromSplash", 120, "the home screen")
time.sleep(4)
if not is_red(places[0]):
    finish(f"no Cheat button at {places[0]} in a debug run")
for (path, text), (x, y) in zip(STEPS, places):
    xdotool("mousemove", "--window", window, x, y, "click", "1")
    time.sleep(0.6)
    if text:
        xdotool("type", "--window", window, text)
        time.sleep(0.3)
wait_for(game, log_path, r"Battlefield \| PrepareBattle Story 4-20 Hard", 60, "the quick battle at 4-20 Hard")
wait_for(game, log_path, r"StarRating \| OnBattleStart", 60, "the battle's start")
time.sleep(1)
end(game)

drive = Drive(options.drive, os.path.join(work, "read.log"), ["--data-dir", data])
drive.ask("until Home 60")
progress = drive.ask("progress")["progress"]
drive.close()
chapters = progress["_map"]["_campaigns"]
if any(island["_winCount"] for chapter in chapters[1:] for island in chapter["_islands"]):
    finish("Add Campaign won levels outside chapter 1")
won = [island for island in chapters[0]["_islands"] if island["_winCount"] > 0]
if len(won) != 5:
    finish(f"Add Campaign won {len(won)} levels of chapter 1, not 5")
for island in won:
    for difficulty in (0, 1, 2):
        record = next((d for d in island.get("dificultyProgress", []) if d["difficulty"] == difficulty), None)
        if not (record and record["isWin"] and record["claimed"] == [True, True, True]):
            finish(f"level 1-{island['_index'] + 1} lacks the stars of difficulty {difficulty}: {record}")
if progress["timeChestNextDay"] != 86400:
    finish(f"Next Day left the saved clock offset at {progress['timeChestNextDay']}")
print("debug run: campaign, next day and the free quick battle by mouse")

# The lesson skipped by mouse.
game, window, data, log_path = start("tutorial", "--debug", lessons_done=False)
wait_for(game, log_path, r"StartTutorialRunner level_1", 180, "the first lesson")
time.sleep(3)
deadline = time.monotonic() + 60
while not re.search(r"StarRating \| OnBattleStart", open(log_path, errors="replace").read()):
    if time.monotonic() > deadline:
        finish("the opening was never skipped")
    xdotool("mousemove", "--window", window, *cinematic_skip, "click", "1")
    time.sleep(3)
time.sleep(3)
for at in lesson_skip:
    xdotool("mousemove", "--window", window, *at, "click", "1")
    time.sleep(0.8)
wait_for(game, log_path, r"Tutorial \| StopRunner level_1", 30, "the runner stopped")
wait_for(game, log_path, r"Clear Battle:", 60, "the way home")
time.sleep(4)
xdotool("mousemove", "--window", window, *close_panel, "click", "1")
time.sleep(1)
# A busy machine may still be bringing the home screen up: the tap is tried again while nothing answers it.
deadline = time.monotonic() + 45
while True:
    before = capture()
    xdotool("mousemove", "--window", window, *account, "click", "1")
    time.sleep(1.5)
    if capture() != before:
        break
    if time.monotonic() > deadline:
        finish("a tap on the home's account button changed nothing after the skip")
end(game)
drive = Drive(options.drive, os.path.join(work, "read-tutorial.log"), ["--data-dir", data])
drive.ask("until Home 60")
tutorial = drive.ask("progress")["progress"]["_tutorial"]["_runners"]
drive.close()
runners = dict(zip(tutorial["m_keys"], tutorial["m_values"]))
undone = [name for name in ("level_1", "shop", "level_2", "upgrade_commander", "level_3", "equip_gear",
                            "change_formation", "dungeon", "skill_tree", "tower", "roguelike")
          if not runners.get(name, {}).get("_isComplete")]
if undone:
    finish(f"lessons the skip left to do: {undone}")
print("tutorial run: skipped from the panel mid-lesson, home usable")

# A plain run: nothing red where the Cheat button stands in a debug run.
game, window, data, log_path = start("plain")
wait_for(game, log_path, r"Tutorial \| OnEnterHomeFromSplash", 120, "the home screen")
time.sleep(4)
if is_red(places[0]):
    finish("a plain run shows the Cheat button")
end(game)
print("1 passed, 0 failed")
finish()
