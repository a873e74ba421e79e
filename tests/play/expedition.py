"""The expedition's home windows by real taps from a new save; see expedition.sh. Run as: expedition.py DRIVE WORK."""
import sys
from datetime import datetime

from answers import Drive
from taps import Taps, check

drive_path, work = sys.argv[1], sys.argv[2]
log = f"{work}/log"
options = ["--seed", "5", "--data-dir", f"{work}/data", "--utc", "2026-03-02T08:00:00Z"]
EXPEDITION_COIN, HERO_EXP = 37, 18
FURY = 1200

drive = Drive(drive_path, log, options)
ask = drive.ask
screen = Taps(ask)
windows = screen.windows
tap = screen.tap
close_above = screen.close_above


def record():
    return ask("progress")["progress"]["_roguelike"]


def amount(reward_id):
    record = ask("progress")["progress"]["_inventory"]
    return sum(each["value"] for row in record["_inventoryUserDatas"] if row["rewardId"] == reward_id
               for each in row["datas"])


def open_expedition():
    """The modes tab, scrolled down to the expedition's card, and the card."""
    tap("Home/tab4", 1)
    ask("drag 270 800 270 200")
    ask("wait 0.6")
    tap("Home/roguelikeCard", 1)


ask("until Home 60")
ask("wait 2")
close_above("Home")

# Locked, the modes tab stays on the campaign; past the second chapter's thirteenth level the card opens the menu.
tap("Home/tab4")
check(windows() == ["Home"], f"the locked modes tab opened {windows()}")
ask("cleared 1 12")
ask("cleared 2 13")
open_expedition()
check(windows()[-1] == "RougelikeMenu", f"the expedition card opens {windows()}")

# The shop: an item paid in expedition coins, until its limit.
ask("grant RougelikeCoin 0 1000")
tap("RougelikeMenu/rogueTab1")
coins, exp = amount(EXPEDITION_COIN), amount(HERO_EXP)
tap("RougelikeMenu/buttonBuy[0]", 1)
close_above("RougelikeMenu")
check(amount(EXPEDITION_COIN) == coins - 120 and amount(HERO_EXP) == exp + 10,
      f"the hero experience paid {coins - amount(EXPEDITION_COIN)} coins for {amount(HERO_EXP) - exp}")

# The battle fury by video: twenty minutes from now.
tap("RougelikeMenu/rogueTab0")
tap("RougelikeMenu/buttonBoost", 1)
check(windows()[-1] == "RougelikeBoost", f"the fury button opens {windows()}")
now = datetime.fromisoformat(ask("clock")["utc"] + "+00:00").timestamp()
tap("RougelikeBoost/boostWatch", 1)
ask("wait 8")
close_above("RougelikeBoost")
end = record()["timeBoostAds"]
check(now + FURY - 10 <= end <= now + FURY + 10, f"a video ends the fury at {end}, {end - now} s from now")
tap("RougelikeBoost/buttonClose")

# The floor: ten teams topped up from the formation; the team pick trades a slot for a hero of the grid.
for hero in ("SwordB", "ShieldA", "SpearB", "BowA", "MageC", "MageB", "BowB", "SwordC", "ShieldB"):
    ask(f"grant Commander {hero} 1")
tap("RougelikeMenu/buttonStart", 1)
check(windows()[-1] == "RougelikeFloor", f"Start opens {windows()}")
pick = record()["teamPick"]
check(len(pick) == 10, f"the floor's pick holds {pick}")
tap("RougelikeFloor/floorTeam", 1)
check(windows()[-1] == "RougelikePickTeam", f"Team opens {windows()}")
tap("RougelikePickTeam/rogueSlot4", 0.3)
tap("RougelikePickTeam/gridCell[0]", 1.5)
after = record()["teamPick"]
check(len(after) == 10 and after[:4] == pick[:4] and after[5:] == pick[5:] and after[4] not in pick,
      f"the trade made {pick} into {after}")
tap("RougelikePickTeam/buttonBack")
check(windows()[-1] == "RougelikeFloor", f"closing the team pick leaves {windows()}")
tap("RougelikeFloor/buttonClose")
tap("RougelikeMenu/buttonBack")
check(ask("errors")["count"] == 0, "errors were logged")
kept = (record()["teamPick"], record()["timeBoostAds"], amount(EXPEDITION_COIN))
drive.close()

drive = Drive(drive_path, log, options[:-2])
ask = drive.ask
screen.ask = ask
ask("until Home 60")
check((record()["teamPick"], record()["timeBoostAds"], amount(EXPEDITION_COIN)) == kept,
      "a restart lost the expedition's pick, fury or coins")
check(ask("errors")["count"] == 0, "errors were logged after the restart")

# The floor's Start hands the pick to the run, whose battle begins with its first offer.
close_above("Home")
open_expedition()
tap("RougelikeMenu/buttonStart", 1)
tap("RougelikeFloor/floorStart", 1)
ask("until Battle 30")
ask("wait 3")
run = ask("roguelike")
check(run["floor"] == 1 and len(run["pool"]) == 10 and run["offer"], f"the floor began as {run}")
check(ask("errors")["count"] == 0, "errors were logged as the floor began")
drive.close()
