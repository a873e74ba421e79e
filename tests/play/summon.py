"""The summon page by real taps from a new save; see summon.sh. Run as: summon.py DRIVE WORK."""
import sys

from answers import Drive
from taps import Taps, check

drive_path, work = sys.argv[1], sys.argv[2]
log = f"{work}/log"
options = ["--seed", "3", "--data-dir", f"{work}/data", "--utc", "2026-03-02T08:00:00Z"]
BOW_A = 4000
GACHA = {"SilverKey": 0, "GoldKey": 1, "SummonSroll": 2, "CommonSummonSroll": 5}
# The kinds that a duplicate commander turns into.
SHARDS = (27, 28)

drive = Drive(drive_path, log, options)
ask = drive.ask
screen = Taps(ask)
windows = screen.windows
tap = screen.tap
close_above = screen.close_above


def progress():
    return ask("progress")["progress"]


def owned():
    return [team["_commanderID"] for team in progress()["_formation"]["_teams"]]


def gacha(kind):
    record = progress()["gacha"]
    return next((each for each in record["gachaUserDatas"] if each["gachaType"] == GACHA[kind]), None)


ask("until Home 60")
ask("wait 2")
close_above("Home")

# The free summon gives the forced first commander and one pity point.
check(BOW_A not in owned(), "the new player owns the first summon's commander already")
tap("Home/tab0", 1)
tap("Home/buttonFree", 2)
check("UnlockCommander" in windows(), f"a first summon shows {windows()}")
close_above("Home")
check(BOW_A in owned(), f"the free summon gave {owned()}")
check(gacha("CommonSummonSroll")["pointPitySystem"] == 1, "the pity track does not read 1")
check("1/10" in "".join(ask("screen")["texts"]).replace("<color=#FADD39>", "").replace("</color>", ""),
      "the pity bar does not show 1/10")
check(not any(b["path"] == "Home/buttonFree" for b in ask("screen")["buttons"]), "the free draw is offered twice")

# A ten-draw: each commander once in the lineup, the duplicates turned into shards.
ask("grant Gem 0 5000")
ask("wait 1")
before = len(owned())
tap("Home/buttonGemx10", 2)
close_above("Home")
after = owned()
check(len(after) == len(set(after)), f"a commander is owned twice: {after}")
check(gacha("CommonSummonSroll")["pointPitySystem"] == 11, "the ten-draw did not count ten pity points")
record = progress()["gacha"]
check(record["countGachaHero"] == 11, f"hero draws counted: {record['countGachaHero']}")
shards = sum(sum(each["value"] for each in row["datas"]) for row in progress()["_inventory"]["_inventoryUserDatas"]
             if row["rewardId"] in SHARDS)
check(shards > 0 and len(after) - before < 10, f"no duplicate was converted: {len(after) - before} new, {shards} shards")

# The bonus bar, full at 10 points: a tap on its button pays the reward it shows and keeps the point over.
tap("Home/pityClaim", 1)
check(windows()[-1] == "Reward", f"the full bonus bar's button shows {windows()}, not its reward")
close_above("Home")
check(gacha("CommonSummonSroll")["pointPitySystem"] == 1 and gacha("CommonSummonSroll")["levelPitySystem"] == 1,
      f"the bonus was not claimed once: {gacha('CommonSummonSroll')}")
check(ask("errors")["count"] == 0, "errors were logged")
kept = owned()
drive.close()

drive = Drive(drive_path, log, options[:-2])
ask = drive.ask
screen.ask = ask
ask("until Home 60")
ask("wait 2")
check(owned() == kept, "a restart lost the summoned commanders")
check(gacha("CommonSummonSroll")["pointPitySystem"] == 1, "a restart lost the pity points")
drive.close()
