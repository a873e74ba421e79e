"""The tutorial in the driver, from a new save, by taps as a new player makes them.

    tutorial.py DRIVE [--shots DIR]

The opening plays and is skipped; 1-1 is played by dragging, zooming, sending the first team to the pointed tile and
casting the skill, and the pointed Return leads home; the chain goes on to the campaign's Start, and 1-2 begins.
"""
import argparse
import os
import shutil
import sys
import tempfile

from answers import Drive

parser = argparse.ArgumentParser()
parser.add_argument("drive")
parser.add_argument("--shots")
options = parser.parse_args()
work = tempfile.mkdtemp()
data = os.path.join(work, "data")
log = os.path.join(work, "drive.log")

CATCHER = "Tutorial/tutFocusCatcher"  # Laid over the control that the hand points at.
NEXT = "Tutorial/tutAssistant"         # The dialogue box: a tap anywhere on it.


def fail(message):
    print("".join(line for line in open(log) if not line.startswith("[info]"))[-4000:])
    sys.exit(message)


class Game:
    def __init__(self):
        self.drive = Drive(options.drive, log, ["--tutorial", "--data-dir", data])
        self.ask("until Home 60")

    def ask(self, command):
        return self.drive.ask(command)

    def screen(self):
        return self.ask("screen")

    def until(self, test, seconds, what):
        waited = 0
        while True:
            screen = self.screen()
            if test(screen):
                return screen
            if waited >= seconds:
                fail(f"after {seconds} s still no {what}: {screen}")
            self.ask("wait 0.5")
            waited += 0.5

    def until_button(self, path, seconds=30):
        return self.until(lambda screen: path in paths(screen), seconds, path)

    def until_text(self, text, seconds=30):
        return self.until(lambda screen: text in screen["texts"], seconds, repr(text))

    def tap(self, path, seconds=30):
        self.until_button(path, seconds)
        return self.ask(f"tap {path}")

    def read(self, seconds=30):
        """Taps the dialogue box on until it goes: a tap while a message types only shows it whole."""
        self.until_button(NEXT, seconds)
        taps = 0
        while NEXT in paths(self.screen()):
            self.ask(f"tap {NEXT}")
            self.ask("wait 0.2")
            taps += 1
        return taps

    def shot(self, name):
        if options.shots:
            os.makedirs(options.shots, exist_ok=True)
            self.ask("wait 0.5")
            self.ask(f"shot {os.path.join(options.shots, name)}.png")

    def close(self):
        self.drive.close()


def paths(screen):
    return [button["path"] for button in screen["buttons"]]


game = Game()

# The opening, skipped.
game.until_button("Tutorial/tutCinematicSkip", 10)
game.shot("01-opening")
game.tap("Tutorial/tutCinematicSkip")

# 1-1: the camera, the first team to the pointed tile, the skill.
game.read()
game.until_text("Drag to look around the island", 10)
game.shot("02-pan")
game.ask("drag 150 500 400 520")
game.until_text("Pinch to zoom in and out", 10)
game.ask("wheel 3")
game.ask("wheel -3")
game.until_text("Raiders ahead!", 10)
game.shot("03-warning")
game.until_button(CATCHER, 20)
game.shot("04-team")
game.tap(CATCHER)
game.until_button("Tutorial/tutHole", 20)
game.shot("05-hole")
game.tap("Tutorial/tutHole")
field = game.ask("field")
if not any(team["selected"] or team["state"] == "Gather" for team in field["teams"][:1]):
    fail(f"the first team did not go to the pointed tile: {field['teams'][:1]}")
game.until_button(CATCHER, 240)
game.shot("06-skill")
game.tap(CATCHER)

# The win, and the pointed Return home.
game.until(lambda screen: "Win" in screen["windows"], 300, "win")
game.until_button(CATCHER, 30)
game.shot("07-return")
game.tap(CATCHER)

# Home: on to the campaign's Start, which begins 1-2.
for step in range(8):
    screen = game.until(lambda screen: CATCHER in paths(screen) or "Battle" in screen["windows"], 60, "a focus")
    if "Battle" in screen["windows"]:
        break
    game.shot(f"08-home-{step}")
    game.tap(CATCHER)
else:
    fail("the home lesson did not lead to the next battle")
field = game.ask("field")
if field.get("island") != "islands/1-2":
    fail(f"1-2 did not begin: {field.get('island')}")

errors = game.ask("errors")
if errors["count"]:
    fail(f"errors were logged: {errors}")
game.close()
shutil.rmtree(work, ignore_errors=True)
print("1 passed, 0 failed")
