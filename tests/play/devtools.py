"""The developers' tools in the driver, by taps on the debug window's cheat panel.

    devtools.py DRIVE

In a `--debug` run: Add Campaign wins the chosen levels on every difficulty with all their stars and nothing more;
Next Day rolls the day and gives back the ad views of the day; the quick battle starts 4-20 Hard without spending
energy; Skip Tutorial while the first guided battle points at a team leaves a home screen that works. A plain run
shows none of it, and the driver's `cheat` is refused there and changes nothing.
"""
import json
import os
import sys
import tempfile

from answers import Drive

drive = sys.argv[1]
work = tempfile.mkdtemp()
log = os.path.join(work, "drive.log")

CHEAT = "Debug/dbgCheat"
PROGRESS = "Debug/cpTab1"
BATTLE = "Debug/cpTab2"
CATCHER = "Tutorial/tutFocusCatcher"


def fail(message):
    print("".join(line for line in open(log) if not line.startswith("[info]"))[-4000:])
    sys.exit(message)


def paths(screen):
    return [button["path"] for button in screen["buttons"]]


class Game:
    def __init__(self, *options):
        self.drive = Drive(drive, log, list(options))
        self.ask("until Home 60")
        self.ask("wait 1")

    def ask(self, command):
        return self.drive.ask(command)

    def until(self, test, seconds, what):
        waited = 0
        while True:
            screen = self.ask("screen")
            if test(screen):
                return screen
            if waited >= seconds:
                fail(f"after {seconds} s still no {what}: {screen}")
            self.ask("wait 0.5")
            waited += 0.5

    def tap(self, path, seconds=10):
        self.until(lambda screen: path in paths(screen), seconds, path)
        self.ask("wait 0.3")
        return self.ask(f"tap {path}")

    def type_into(self, path, text):
        # A field is tapped where it lies; the screen lists buttons only.
        self.ask(f"tap {path}")
        self.ask(f"type {text}")

    def choose(self, dropdown, index):
        self.tap(dropdown)
        self.ask("wait 0.3")
        self.ask(f"tap Debug/dropdownItem{index}")

    def progress(self):
        return self.ask("progress")["progress"]

    def close(self):
        self.drive.close()


def stars(island, difficulty):
    record = next((d for d in island.get("dificultyProgress", []) if d["difficulty"] == difficulty), None)
    return record and record["isWin"] and record["allHouseSurvive"] and record["battleAllowPlayTime"] and \
        record["claimed"] == [True, True, True]


# Add Campaign: chapter 0, levels 0 to 4, on Hard.
game = Game("--debug", "--data-dir", os.path.join(work, "debug"))
game.tap(CHEAT)
game.tap(PROGRESS)
game.type_into("Debug/cpChapter", "0")
game.type_into("Debug/cpStage", "4")
game.choose("Debug/cpDifficulty", 2)
game.tap("Debug/cpAddCampaign")
chapters = game.progress()["_map"]["_campaigns"]
islands = chapters[0]["_islands"]
if any(island["_winCount"] for chapter in chapters[1:] for island in chapter["_islands"]):
    fail(f"Add Campaign won levels outside chapter 1: {chapters[1:]}")
won = [island for island in islands if island["_winCount"] > 0]
if len(won) != 5:
    fail(f"Add Campaign won {len(won)} levels of chapter 1, not 5: {islands}")
for island in won:
    for difficulty in (0, 1, 2):
        if not stars(island, difficulty):
            fail(f"level {island['_index'] + 1} lacks the stars of {difficulty}: {island}")

# A stage past its chapter and a number that is not one change nothing.
before = game.progress()["_map"]
for chapter, stage in (("0", "12"), ("0", "99999999999"), ("x", "1")):
    game.ask("tap Debug/cpChapter")
    game.ask("key Backspace")
    game.ask(f"type {chapter}")
    game.ask("tap Debug/cpStage")
    for _ in range(12):
        game.ask("key Backspace")
    game.ask(f"type {stage}")
    game.tap("Debug/cpAddCampaign")
if game.progress()["_map"] != before:
    fail("a level past the chapter or a wrong number still changed the campaign")

# Next Day: the idle reward's ad views of the day come back.
game.ask('progress {"ads": [{"id": 3, "value": 3}]}')
game.ask("wait 3")
day = game.progress()["timeRefreshNewDay"]
game.tap("Debug/cpNextDay")
game.ask("wait 3")
progress = game.progress()
ads = {entry["id"]: entry["value"] for entry in progress["ads"]}
if ads.get(3) != 0 or progress["timeRefreshNewDay"] <= day or progress["timeChestNextDay"] != 86400:
    fail(f"Next Day did not roll the day: ads {ads}, new day {progress['timeRefreshNewDay']} after {day}, "
         f"offset {progress['timeChestNextDay']}")

# The quick battle: 4-20 Hard, free, though chapter 4 is locked.
wallet = game.progress()["_inventory"]
game.tap(BATTLE)
game.choose("Debug/qbChapter", 3)
game.tap("Debug/qbLevel")
game.ask("wait 0.3")
game.ask("tap Debug/gridItem19")
game.choose("Debug/qbDifficulty", 2)
game.tap("Debug/qbPlay")
game.until(lambda screen: "Battle" in screen["windows"], 60, "the quick battle")
battle = game.ask("field")
if battle.get("chapter") != 4 or battle.get("level") != 20 or battle.get("difficulty") != "Hard":
    fail(f"the quick battle is not 4-20 Hard: {battle}")
if game.progress()["_inventory"] != wallet:
    fail("the quick battle spent from the wallet")
game.close()

# Skip Tutorial while 1-1's lesson points at a team.
game = Game("--debug", "--tutorial", "--data-dir", os.path.join(work, "tutorial"))
game.tap("Tutorial/tutCinematicSkip", 20)
game.until(lambda screen: "Tutorial/tutAssistant" in paths(screen), 20, "the lesson's first words")
while "Tutorial/tutAssistant" in paths(game.ask("screen")):
    game.ask("tap Tutorial/tutAssistant")
    game.ask("wait 0.2")
game.until(lambda screen: "Drag to look around the island" in screen["texts"], 10, "the drag lesson")
game.ask("drag 150 500 400 520")
game.until(lambda screen: "Pinch to zoom in and out" in screen["texts"], 10, "the zoom lesson")
game.ask("wheel 3")
game.ask("wheel -3")
game.until(lambda screen: CATCHER in paths(screen), 30, "the lesson's focus on a team")
game.tap(CHEAT)
game.tap(PROGRESS)
game.tap("Debug/cpSkipTutorial")
screen = game.until(lambda screen: "Home" in screen["windows"] and "Battle" not in screen["windows"], 60, "home")
if game.ask("tutorial")["running"]:
    fail(f"a runner still runs after the skip: {game.ask('tutorial')}")
if CATCHER in paths(screen) or "Tutorial/tutAssistant" in paths(screen):
    fail(f"the lesson's overlays stayed: {paths(screen)}")
game.ask("key Escape")
# The skip leaves the panel open over the home.
game.tap("Debug/cpClose")
game.tap("Home/accountButton")
game.until(lambda screen: "PlayerInfo" in screen["windows"], 10, "the player's window from a home that works")
game.close()

# A plain run: no debug window to tap, and the driver's cheat is refused.
game = Game("--data-dir", os.path.join(work, "plain"))
screen = game.ask("screen")
if "Debug" in screen["windows"] or any(path.startswith("Debug/") for path in paths(screen)):
    fail(f"a plain run shows the developers' tools: {paths(screen)}")
coins = game.progress()["_inventory"]
game.drive.process.stdin.write("cheat coin 1000\n")
game.drive.process.stdin.flush()
answer = json.loads(game.drive.process.stdout.readline())
if answer.get("ok") or "refused" not in answer.get("error", ""):
    fail(f"a plain run's cheat was not refused: {answer}")
# A refused command ends the driver's script; the next run on that save finds nothing granted.
game.close()
game = Game("--data-dir", os.path.join(work, "plain"))
if game.progress()["_inventory"] != coins:
    fail("a refused cheat still granted")
game.close()
print("devtools: ok")
