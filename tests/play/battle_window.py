"""A battle in the real game, in a real window on a virtual display, played by mouse clicks as a new player would.

    battle_window.py GAME DRIVE --size WxH [--shot FILE]

A new player's game idles on the home screen, is stopped for a while as a busy machine may stop it, and plays 1-1 on
Easy with every team sent up onto the terrace, so that the raiders come up the one ramp after them. It passes when:
- the battle's first picture shows the whole island: no sand on the screen's left or right edge;
- the battle ends, won or lost, within its time;
- a win comes with every raider fallen, none of them lost to the sea or off the ground unseen.
The driver, at the same screen size, tells where the buttons, teams and areas show; the game places them alike.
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
from xscreen import capture, open_display, save_png

TERRACE = [14, 20, 27]  # Tiles of 1-1's terrace, as the field lists its areas.
IDLE_SECONDS = 20      # On the home screen before the battle...
STALL_SECONDS = 20     # ...and stopped for this long meanwhile: the frame clock jumps.
BATTLE_SECONDS = 300   # Game seconds within which the battle must end...
WALL_SECONDS = 700     # ...and real seconds after which it counts as hung: a busy machine runs the game slower.

parser = argparse.ArgumentParser()
parser.add_argument("game")
parser.add_argument("drive")
parser.add_argument("--size", default="540x960")
parser.add_argument("--shot", help="where to keep the battle's first picture, as a PNG")
options = parser.parse_args()
width, height = (int(n) for n in options.size.split("x"))
work = tempfile.mkdtemp()
children = []


def finish(message=None):
    for child in reversed(children):
        if child.poll() is None:
            child.send_signal(signal.SIGCONT)
            child.terminate()
            try:
                child.wait(10)
            except subprocess.TimeoutExpired:
                child.kill()
    if message:
        log = os.path.join(work, "log")
        if os.path.exists(log):
            print("--- log")
            print("".join(line for line in open(log) if not line.startswith("[info]"))[-4000:])
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(message)


# A test runner that gives up on the script stops it with SIGTERM: the display and the game go with it.
signal.signal(signal.SIGTERM, lambda *_: finish("stopped from outside"))

# What the driver sees at this size, on a new player's first run: where the clicks go.
data = os.path.join(work, "data")
drive = Drive(options.drive, os.path.join(work, "drive.log"), ["--size", options.size])
drive.ask("until Home 60")
drive.ask("wait 1")


def button(screen, path):
    found = [b for b in screen["buttons"] if b["path"] == path]
    if not found:
        finish(f"no button {path} on {screen['windows']}")
    return found[0]["x"], found[0]["y"]


home_battle = button(drive.ask("screen"), "Home/buttonBattle")
drive.ask("tap Home/buttonBattle")
drive.ask("until CampaignWindow")
drive.ask("wait 1")
campaign = drive.ask("screen")
start = button(campaign, "CampaignWindow/buttonStart")
drive.ask("tap CampaignWindow/buttonStart")
drive.ask("until Battle 30")
drive.ask("wait 1")
field = drive.ask("field")
if field["island"] != "islands/1-1":
    finish(f"the campaign window did not start 1-1: {field['island']}")
teams = [(team["x"], team["y"]) for team in field["teams"]]
terrace = [(field["areas"][i]["x"], field["areas"][i]["y"]) for i in TERRACE]
drive.close()


# The real game.
display = open_display(width, height)
children.append(display)
log_path = os.path.join(work, "log")
# The game's own tutorial would lead this battle: the save starts past it.
subprocess.run([options.drive, "--data-dir", data, os.path.join(os.path.dirname(__file__), "tutorials_done.drive")],
               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
game = subprocess.Popen([options.game, "--data-dir", data, "--size", options.size], stderr=open(log_path, "w"))
children.append(game)
found = subprocess.run(["timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Ostrabay$"],
                       capture_output=True, text=True).stdout.split()
if not found:
    finish("no window appeared")
window = found[0]


def log():
    return open(log_path, errors="replace").read()


def wait_for(pattern, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if game.poll() is not None:
            finish(f"the game ended with status {game.returncode} while waiting for {what}")
        if re.search(pattern, log(), re.MULTILINE):
            return
        time.sleep(0.5)
    finish(f"no {what} within {seconds} s")


def click(point, pause=1.0):
    subprocess.run(["xdotool", "mousemove", "--window", window, str(point[0]), str(point[1]), "click", "1"], check=True)
    time.sleep(pause)


def sand(picture, columns):
    """How many pixels of these columns show sand: warm and pale, unlike sea, foam, clouds or sky."""
    count = 0
    for row in picture[2]:
        for x in columns:
            r, g, b = row[3 * x:3 * x + 3]
            if r > 200 and g > 190 and r - b > 30 and b > 120:
                count += 1
    return count


def island_in_view(seconds):
    """The first picture in which the island shows across the screen's middle, once the clouds have gone."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        picture = capture()
        middle = picture[0] // 2
        if sand(picture, range(middle - 2, middle + 3)) > 20:
            return picture
        time.sleep(1)
    finish(f"the island did not show within {seconds} s")


wait_for(r"SplashWindow \| Start load", 60, "splash")
wait_for(r"OnEnterHome|RefreshMainMenu", 60, "home screen")
time.sleep(IDLE_SECONDS / 2)
game.send_signal(signal.SIGSTOP)
time.sleep(STALL_SECONDS)
game.send_signal(signal.SIGCONT)
time.sleep(IDLE_SECONDS / 2)

click(home_battle, 3)
click(start)
wait_for(r"StartCommonWave iWave 0", 60, "first wave")
island_in_view(60)
time.sleep(3)  # the start zoom
picture = capture()
if options.shot:
    save_png(options.shot, picture)
edges = sand(picture, (0, 1, picture[0] - 2, picture[0] - 1))

for team, area in zip(teams, terrace):
    click(team, 0.6)
    click(area, 0.6)

end = time.monotonic() + WALL_SECONDS
while "StarRating | IsWin" not in log():
    if time.monotonic() > end:
        stuck = len(re.findall(r"got stuck", log()))
        finish(f"the battle did not end within {WALL_SECONDS} real seconds ({stuck} times a troop got stuck)")
    if game.poll() is not None:
        finish(f"the game ended with status {game.returncode} during the battle")
    time.sleep(1)

text = log()
won = "StarRating | IsWin True" in text
# A raider thrown into the sea by a blow drowns, and has fallen to that blow; one set down off the ground was never in
# the battle at all.
lost_unseen = re.findall(r"Troop (?:S|E|B)\d\w*-\d+ landed off the walkable ground", text)
problems = []
length = re.search(r"StarRating \| IsWin \w+ .* after ([0-9.]+) s", text)
if not length or float(length.group(1)) > BATTLE_SECONDS:
    problems.append(f"the battle lasted {length.group(1) if length else 'an unknown time'} game seconds, past "
                    f"{BATTLE_SECONDS}")
if edges:
    problems.append(f"{edges} pixels of sand on the screen's edges: the island does not fit")
if won and not re.search(r"AttackSide \| won: \d+ raiders fallen, none standing", text):
    problems.append("a win without every raider fallen")
if won and lost_unseen:
    problems.append(f"a win over raiders lost unseen: {lost_unseen}")
errors = [line for line in text.splitlines() if line.startswith("[error]")]
if errors:
    problems.append(f"logged errors: {errors[:5]}")
if problems:
    finish("; ".join(problems))
print(f"{options.size}: the island fits, the battle ended in a {'win' if won else 'loss'}, "
      f"{len(re.findall('got stuck', text))} stuck walks went on, {len(re.findall(' drowned', text))} troops drowned")
finish()
