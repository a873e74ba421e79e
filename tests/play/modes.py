"""The tower and a dungeon by real taps; see modes.sh. Run as: modes.py DRIVE WORK."""
import sys

from answers import Drive
from taps import Taps, check

drive_path, work = sys.argv[1], sys.argv[2]
log = f"{work}/log"
options = ["--seed", "5", "--data-dir", f"{work}/data", "--utc", "2026-03-02T08:00:00Z"]
GEM, COIN, KEY = 14, 15, 3

drive = Drive(drive_path, log, options)
ask = drive.ask
screen = Taps(ask)
windows = screen.windows
pressable = screen.pressable
tap = screen.tap
close_above = screen.close_above


def progress():
    return ask("progress")["progress"]


def amount(reward_id, item=None):
    record = progress()["_inventory"]
    return sum(each["value"] for row in record["_inventoryUserDatas"] if row["rewardId"] == reward_id
               for each in row["datas"] if item is None or each["id"] == item)


def tower_level():
    return progress()["tower"]["_currentLevelIndex"]


def coin_dungeon():
    return next(d for d in progress()["dungeon"]["dungeons"] if d["dungeonType"] == 0)


def win_battle():
    ask("autoplay 600")
    ask("until Win 10")
    ask("wait 3")


ask("until Home 60")
ask("wait 2")
close_above("Home")
ask("cleared 1 12")
ask("cleared 2 13")
ask("lineup SwordA:30 BowC:30 ShieldD:30")
ask("wait 1")
tap("Home/tab4")

# The tower: five levels won in a row by the win window's Next, then home to the tower by its Home.
tap("Home/towerCard", 1)
check(windows()[-1] == "Tower", f"the tower's card opens {windows()}")
tap("Tower/towerDaily")
check(not progress()["tower"]["isDailyClaimed"], "the daily reward paid before any clear")
tap("Tower/towerStart")
ask("until Battle 30")
for level in range(1, 6):
    win_battle()
    check(tower_level() == level, f"after the win of level {level} the tower stands at {tower_level()}")
    if level < 5:
        tap("Win/buttonNextMode")
        ask("until Battle 30")
tap("Win/buttonReturnMode")
ask("until Tower 30")
ask("wait 1")
check(windows()[-1] == "Tower", f"the tower's battle comes home to {windows()}")

gems = amount(GEM)
tap("Tower/towerMilestones", 1)
tap("TowerReward/towerRewardClaim", 1)
close_above("TowerReward")
check(amount(GEM) == gems + 50, f"the first milestone paid {amount(GEM) - gems} gems")
tap("TowerReward/towerRewardClaim", 1)
close_above("TowerReward")
check(amount(GEM) == gems + 50, "the first milestone paid twice")
tap("TowerReward/buttonClose")
coins = amount(COIN)
tap("Tower/towerDaily", 1)
check(windows()[-1] == "RewardInfo", f"the daily reward shows in {windows()}")
tap("RewardInfo/rewardInfoOk", 1)
close_above("Tower")
daily = amount(COIN) - coins
check(daily > 0 and progress()["tower"]["isDailyClaimed"], f"the daily reward paid {daily} coins")
tap("Tower/towerDaily", 1)
close_above("Tower")
check(amount(COIN) == coins + daily, "the daily reward paid twice in a day")
tap("Tower/buttonBack")

# A dungeon: a win and a sweep take one key each; then only the videos are left to enter by.
check(amount(KEY, 0) == 2, f"the coin dungeon starts with {amount(KEY, 0)} keys")
tap("Home/dungeonCoinCard", 1)
tap("Dungeon/dungeonEnter")
ask("until Battle 30")
win_battle()
check(amount(KEY, 0) == 1 and coin_dungeon()["_currentLevelIndex"] == 1, "the win did not take one key")
tap("Win/buttonReturnMode")
ask("until Home 30")
ask("wait 2")
close_above("Home")
tap("Home/dungeonCoinCard", 1)
coins = amount(COIN)
tap("Dungeon/dungeonSweep", 1)
close_above("Dungeon")
check(amount(KEY, 0) == 0 and amount(COIN) > coins, "the sweep did not take one key and pay")
check(pressable("Dungeon/dungeonEnterAds") and not pressable("Dungeon/dungeonEnter"),
      "without keys the dungeon does not offer its video")
tap("Dungeon/buttonClose")
check(ask("errors")["count"] == 0, "errors were logged")

# A new day brings the keys and the tower's daily reward back; a restart keeps the rest.
ask("clock +1d")
ask("wait 2")
close_above("Home")
check(amount(KEY, 0) == 2 and coin_dungeon()["slotplayads"] == 2, "a new day did not bring the keys back")
check(not progress()["tower"]["isDailyClaimed"], "a new day kept the tower's daily claim")
kept = (tower_level(), amount(GEM), amount(KEY, 0))
drive.close()

drive = Drive(drive_path, log, options[:-2])
ask = drive.ask
screen.ask = ask
ask("until Home 60")
ask("wait 2")
check((tower_level(), amount(GEM), amount(KEY, 0)) == kept, "a restart lost the tower or the dungeon")
check(ask("errors")["count"] == 0, "errors were logged after the restart")
drive.close()
