"""The tutorial in the driver, from a new save, by taps as a new player makes them.

    tutorial.py DRIVE [--shots DIR]

The opening plays and is skipped; 1-1 is played by dragging, zooming, sending the first team to the pointed tile and
casting the skill, and the pointed Return leads home; the chain goes on to 1-2 with its blinking high ground, the
level-up and its soft pointer to 1-3, automatic skills, and the home screen once the guided battles are done, where
the back key works again. A lost 1-1 is played again without the opening; a restart repeats nothing that was done;
the first elite and the first boss each speak once.
"""
import argparse
import json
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
POPUPS = ("OpenChest", "UnlockCommander", "Reward")  # What a summon shows, closed by the player.


def fail(message):
    print("".join(line for line in open(log) if not line.startswith("[info]"))[-4000:])
    sys.exit(message)


class Game:
    def __init__(self, folder=data):
        self.drive = Drive(options.drive, log, ["--tutorial", "--data-dir", folder])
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
        """A player's tap, once the control shows and has settled."""
        self.until_button(path, seconds)
        self.ask("wait 0.5")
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

    def tutorial(self):
        return self.ask("tutorial")

    def until_running(self, runner, seconds=60):
        waited = 0
        while self.tutorial()["running"] != runner:
            if waited >= seconds:
                fail(f"after {seconds} s {runner} does not run: {self.tutorial()}")
            self.ask("wait 0.5")
            waited += 0.5

    def point(self, seconds=60):
        """Taps the control that the hand points at, once the focus shows."""
        self.tap(CATCHER, seconds)

    def until_home(self, seconds=60):
        self.until(lambda screen: "Home" in screen["windows"] and "Battle" not in screen["windows"], seconds, "home")

    def close(self):
        self.drive.close()


def paths(screen):
    return [button["path"] for button in screen["buttons"]]



def first_battle(game):
    """1-1 from the opening to the pointed Return."""
    game.until_button("Tutorial/tutCinematicSkip", 10)
    game.shot("01-opening")
    game.tap("Tutorial/tutCinematicSkip")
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
    game.point()
    game.until_button("Tutorial/tutHole", 20)
    game.shot("05-hole")
    game.tap("Tutorial/tutHole")
    team = game.ask("field")["teams"][0]
    if not (team["selected"] or team["state"] == "Gather"):
        fail(f"the first team did not go to the pointed tile: {team}")
    game.until_button(CATCHER, 240)
    game.shot("06-skill")
    game.point()
    # The rest of the battle as a player plays it.
    win_guided(game, "level_1")
    game.until_button(CATCHER, 30)
    game.shot("07-return")
    game.point()


def to_next_battle(game, island):
    """The home lesson's focus steps, up to the campaign's Start; what the summon shows is closed as a player does."""
    for step in range(30):
        screen = game.until(lambda screen: CATCHER in paths(screen) or "Battle" in screen["windows"] or
                            any(window in screen["windows"] for window in POPUPS), 60, "a focus")
        if "Battle" in screen["windows"]:
            break
        game.shot(f"08-home-{island.split('/')[-1]}-{step}")
        if CATCHER in paths(screen):
            game.point()
            continue
        closes = [path for path in paths(screen) if path.split("/")[0] in POPUPS]
        if closes:
            game.tap(closes[-1])
        else:
            game.ask("wait 0.5")
    field = game.ask("field")
    if field.get("island") != island:
        fail(f"{island} did not begin: {field.get('island')}")


def close_or_point(game):
    """Taps the pointed control, or else closes what a summon or an unlock shows, as a player does."""
    game.ask("wait 0.5")
    buttons = paths(game.screen())
    closes = [path for path in buttons if path.split("/")[0] in POPUPS + ("UnlockedFeature",)]
    if CATCHER in buttons:
        game.ask(f"tap {CATCHER}")
    elif closes:
        game.ask(f"tap {closes[-1]}")


def win_guided(game, runner):
    """Plays a guided battle on with the autoplayer, which stops where the lesson pauses the battle for a tap; a loss is
    told, and the battle starts again."""
    for _ in range(12):
        result = game.ask("autoplay 400")["result"]
        if result == "win":
            return
        if result == "lose":
            game.read(30)
            game.until_running(runner)
            game.until(lambda screen: "Battle" in screen["windows"], 60, "the battle again")
            continue
        buttons = paths(game.screen())
        if CATCHER in buttons:
            game.point()
        elif NEXT in buttons:
            game.read()
        else:
            game.ask("wait 1")
    fail(f"{runner} was never won")


# A new player: the whole chain of guided battles and home lessons.
game = Game()
first_battle(game)
game.until_running("shop")
to_next_battle(game, "islands/1-2")

# 1-2: the high ground blinks for the archers, then the skill.
game.until_running("level_2")
game.until_text("Archers shoot farther from high ground.", 10)
blinked = False
for _ in range(12):
    blinked = blinked or any(area["shown"] for area in game.ask("field")["areas"])
    game.ask("wait 0.25")
if not blinked:
    fail("the high ground did not blink")
game.shot("09-high-ground")
win_guided(game, "level_2")
game.until_button(CATCHER, 30)
game.point()

# The level-up, then the soft pointer on the way to 1-3.
game.until_running("upgrade_commander")
before = game.ask("progress")["progress"]["_formation"]["_teams"][0]["_commanderLevel"]
for step in range(3):
    game.until_button(CATCHER, 30)
    game.shot(f"10-upgrade-{step}")
    game.point()
game.ask("wait 1")
after = game.ask("progress")["progress"]["_formation"]["_teams"][0]["_commanderLevel"]
if after != before + 1:
    fail(f"the pointed level-up did not raise the first commander: {before} to {after}")
if "upgrade_commander" not in game.tutorial()["complete"]:
    fail("the level-up lesson is not complete")
game.tap("CommanderDetail/buttonBack")
game.until(lambda screen: "pointer" in game.tutorial()["shown"], 30, "the soft pointer")
game.shot("11-soft-pointer")
for path in ("Home/tab2", "Home/buttonBattle", "CampaignWindow/buttonStart"):
    game.tap(path)
    game.ask("wait 1")
game.until(lambda screen: "Battle" in screen["windows"], 60, "1-3")
if game.ask("field")["island"] != "islands/1-3":
    fail("the soft pointer did not lead to 1-3")

# 1-3: automatic skills.
game.until_running("level_3")
win_guided(game, "level_3")
if not game.ask("progress")["progress"]["_map"]["isAutoSkillOn"]:
    fail("the pointed button did not switch automatic skills on")
game.ask("wait 3")
if "level_3" not in game.tutorial()["complete"]:
    fail("1-3's lesson is not complete after the win")
game.tap("Win/buttonReturn")
game.until_home()

# The free gear, equipped on the first commander, led from the campaign page.
for step in range(40):
    if "equip_gear" in game.tutorial()["complete"]:
        break
    screen = game.until(lambda screen: CATCHER in paths(screen) or
                        any(path.split("/")[0] in POPUPS + ("UnlockedFeature",) for path in paths(screen)), 60,
                        "the gear lesson's next step")
    game.shot(f"13-gear-{step}")
    close_or_point(game)
else:
    fail(f"the gear lesson did not complete: {game.tutorial()}")
if not any(slot["_hasGear"] for slot in game.ask("progress")["progress"]["_formation"]["_teams"][0]["_slots"]):
    fail("the pointed gear was not equipped on the first commander")
game.close()

# A restart repeats nothing that was done.
game = Game()
game.ask("wait 3")
state = game.tutorial()
for done in ("level_1", "shop", "level_2", "upgrade_commander", "level_3"):
    if done not in state["complete"]:
        fail(f"{done} was lost by the restart: {state}")
if state["running"] in ("level_1", "shop", "level_2", "upgrade_commander", "level_3"):
    fail(f"a restart repeats {state['running']}")
game.close()

# Quitting right after the free summon: the chain goes on after the restart, without a second draw.
summoned = os.path.join(work, "summoned")
setup = Drive(options.drive, log, ["--data-dir", summoned])
setup.ask("until Home 60")
setup.ask("cleared 1 1")
setup.ask('progress {"_tutorial":{"_runners":{"m_keys":["level_1"],"m_values":[{"_isComplete":true}]}}}')
setup.ask("wait 1")
setup.close()
game = Game(summoned)
game.until_running("shop")
game.point()
game.point()
game.until(lambda screen: "UnlockCommander" in screen["windows"], 30, "the summoned commander")
owned = len(game.ask("progress")["progress"]["_formation"]["_teams"])
game.close()
game = Game(summoned)
game.until_running("shop")
for step in range(6):
    screen = game.until(lambda screen: CATCHER in paths(screen) or "Battle" in screen["windows"], 60, "a focus")
    if any(window in screen["windows"] for window in POPUPS):
        fail(f"the restart drew the free summon again: {screen['windows']}")
    if "Battle" in screen["windows"]:
        break
    game.point()
if len(game.ask("progress")["progress"]["_formation"]["_teams"]) != owned:
    fail("the restart drew another commander")
if game.ask("field").get("island") != "islands/1-2":
    fail("the chain did not go on to 1-2 after the restart")
game.close()

# A lost 1-1 is told, and played again without the opening.
lost = os.path.join(work, "lost")
game = Game(lost)
game.tap("Tutorial/tutCinematicSkip", 10)
game.read()
game.ask("endbattle lose")
game.until(lambda screen: "Lose" in screen["windows"], 30, "the lose window")
game.until_text("They got through this time. Let's try again!", 10)
game.shot("14-lost")
game.read()
game.until(lambda screen: "Battle" in screen["windows"] and "Lose" not in screen["windows"], 60, "1-1 again")
game.until_button(NEXT, 30)
state = game.tutorial()
if state["running"] != "level_1" or "cinematic" in state["shown"]:
    fail(f"the lost battle did not start again without the opening: {state}")
if game.ask("field")["island"] != "islands/1-1":
    fail("the battle played again is not 1-1")
# While a lesson runs the back key is ignored: no pause window over the guided battle.
game.ask("key Escape")
game.ask("wait 0.5")
if "Pause" in game.screen()["windows"]:
    fail("the back key paused a guided battle")
game.close()

# The first elite and the first boss each speak once, to a player past the guided battles.
veteran = os.path.join(work, "veteran")
forced = ["level_1", "shop", "level_2", "upgrade_commander", "level_3", "equip_gear"]
setup = Drive(options.drive, log, ["--data-dir", veteran])
setup.ask("until Home 60")
setup.ask('progress {"_tutorial":{"_runners":{"m_keys":' + json.dumps(forced) + ',"m_values":' +
          json.dumps([{"_isComplete": True}] * len(forced)) + '}}}')
setup.ask("wait 1")
setup.close()
game = Game(veteran)
for island, runner, lines in (("6", "first_elite", 3), ("12", "first_boss", 2)):
    for time in range(2):
        game.ask(f"battle 1 {island} Easy")
        game.ask("wait 2")
        if time == 0:
            game.shot(f"15-{runner}")
            for _ in range(lines):
                game.read(10)
            game.ask("wait 1")
            if runner not in game.tutorial()["complete"]:
                fail(f"{runner} is not complete after its words")
        elif game.tutorial()["running"] or NEXT in paths(game.screen()):
            fail(f"{runner} spoke twice")
        game.ask("endbattle win")

game.tap("Win/buttonReturn")
game.until_home()

# Once the tower opens, its lesson scrolls the modes page down to the tower's card and points at it.
tower = os.path.join(work, "tower")
done = forced + ["change_formation", "roguelike", "dungeon", "skill_tree", "first_elite", "first_boss"]
setup = Drive(options.drive, log, ["--data-dir", tower])
setup.ask("until Home 60")
setup.ask("cleared 1 12")
setup.ask("cleared 2 5")
setup.ask('progress {"_tutorial":{"_runners":{"m_keys":' + json.dumps(done) + ',"m_values":' +
          json.dumps([{"_isComplete": True}] * len(done)) + '}}}')
setup.ask("wait 1")
setup.close()
game = Game(tower)
for step in range(20):
    if game.tutorial()["running"] == "tower" and CATCHER in paths(game.screen()) and "Home/tab4" not in [
            b["path"] for b in game.screen()["buttons"]] and step > 0:
        break
    screen = game.until(lambda screen: CATCHER in paths(screen) or
                        any(path.split("/")[0] in POPUPS + ("UnlockedFeature",) for path in paths(screen)), 60,
                        "the tower lesson")
    if CATCHER in paths(screen) and game.tutorial()["running"] == "tower" and step > 0:
        break
    close_or_point(game)
catcher = [b for b in game.screen()["buttons"] if b["path"] == CATCHER][0]
width, height = 540, 960
if not (0 < catcher["x"] < width and 0 < catcher["y"] < height):
    fail(f"the tower's card is not in view: {catcher}")
game.shot("16-tower")
game.point()
game.ask("wait 1")
if "tower" not in game.tutorial()["complete"] or "Tower" not in game.screen()["windows"]:
    fail(f"the pointed card did not open the tower: {game.screen()['windows']}, {game.tutorial()}")
game.close()
game = Game(veteran)

# With no runner left, the back key does its work again: at home it asks whether to leave.
game.ask("wait 2")
if game.tutorial()["running"]:
    fail(f"a runner still runs at home: {game.tutorial()}")
texts = game.screen()["texts"]
game.ask("key Escape")
game.ask("wait 0.5")
if game.screen()["texts"] == texts:
    fail(f"the back key did nothing at home once the lessons were done: {texts}")
errors = game.ask("errors")
if errors["count"]:
    fail(f"errors were logged: {errors}")
game.close()
shutil.rmtree(work, ignore_errors=True)
print("1 passed, 0 failed")
