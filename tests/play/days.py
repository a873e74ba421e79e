"""The home features by real taps over a stocked save; see days.sh. Run as: days.py DRIVE WORK."""
import datetime
import sys

from answers import Drive

drive_path, work = sys.argv[1], sys.argv[2]
log = f"{work}/log"
data = f"{work}/data"
# A Monday morning, so that the days rolled below stay inside one week.
start = "2026-03-02T08:00:00Z"
options = ["--seed", "2", "--data-dir", data, "--utc", start]
COIN, GEM = 15, 14

drive = Drive(drive_path, log, options)
ask = drive.ask


def progress(patch=None):
    return ask("progress" if patch is None else "progress " + patch)["progress"]


def amount(record, reward_id):
    for row in record["_inventory"]["_inventoryUserDatas"]:
        if row["rewardId"] == reward_id:
            return sum(each["value"] for each in row["datas"])
    return 0


def coins():
    return amount(progress(), COIN)


def screen():
    return ask("screen")


def windows():
    """The open windows, bottom first, without the notice overlay that is always there."""
    return [window for window in screen()["windows"] if window != "Noti"]


def pressable(path):
    return any(button["path"] == path for button in screen()["buttons"])


def check(condition, message):
    if not condition:
        sys.exit(message)


def now_seconds():
    utc = ask("clock")["utc"]
    moment = datetime.datetime.strptime(utc, "%Y-%m-%d %H:%M:%S").replace(tzinfo=datetime.timezone.utc)
    return int(moment.timestamp())


def tap(path, wait=0.5):
    ask(f"tap {path}")
    ask(f"wait {wait}")


def close(window):
    # A popup takes its close taps once it has come in.
    ask("wait 0.5")
    tap(f"{window}/buttonClose", 1)


def close_popups():
    """Closes what the home screen opened by itself (reward windows, the day's automatic windows)."""
    for _ in range(6):
        top = windows()[-1]
        if top == "Home":
            return
        close(top)
    sys.exit(f"the home screen stays covered: {windows()}")


def won_levels(upto):
    """Chapter 1, levels 1 to `upto`, won on Easy once each with one star, as the save records them."""
    islands = [{"_index": index, "_winCount": 1, "difficulty": 0,
                "dificultyProgress": [{"difficulty": 0, "isWin": True}]} for index in range(upto)]
    return '{"_map": {"_campaigns": [{"id": 0, "_islands": %s}]}}' % str(islands).replace("'", '"').replace(
        "True", "true")


def play_level(expect_windows=("Win",)):
    """From the home screen: the battle button, the level the campaign window offers, a won battle, home again."""
    tap("Home/buttonBattle", 1)
    ask("until CampaignWindow")
    tap("CampaignWindow/buttonStart", 1)
    ask("until Battle 30")
    ask("autoplay 600")
    ask("until Win 10")
    ask("wait 5")
    tap("Win/buttonReturn", 1)
    ask("until Home 30")
    ask("wait 2")


ask("until Home 60")
ask("wait 2")
close_popups()
# A lineup strong enough for the autoplayer to win the levels below on every seed.
ask("lineup SwordA:30 BowA:30 SwordB:30 BowB:30 SpearA:30")

# Too little energy: the Start button opens the energy window and spends nothing, and no battle starts.
progress('{"_inventory": {"energy": 4, "timeColdownEnergy": %d}}' % now_seconds())
ask("wait 3")
close_popups()
tap("Home/buttonBattle", 1)
ask("until CampaignWindow")
tap("CampaignWindow/buttonStart", 1)
ask("until BuyEnergyWindow 5")
check(progress()["_inventory"]["energy"] == 4, "energy was spent without a battle")
check("Battle" not in windows(), "a battle started without the energy for it")
close("BuyEnergyWindow")
close("CampaignWindow")
progress('{"_inventory": {"energy": 100, "timeColdownEnergy": %d}}' % now_seconds())
ask("wait 3")
close_popups()

# The first win of 1-3 opens the daily login, announced by exactly one popup.
progress(won_levels(2))
ask("wait 3")
close_popups()
play_level()
ask("until UnlockedFeature 10")
check(any("Daily" in text for text in screen()["texts"]), f"the popup names another feature: {screen()['texts']}")
close("UnlockedFeature")
# Then the day's automatic windows: the login gifts, now open.
ask("until DailyLogin 10")
check("UnlockedFeature" not in windows(), "a second unlock popup opened")

# The login day pays once and its button goes.
before = coins()
tap("DailyLogin/day0Claim", 1)
close_popups_above = [w for w in windows() if w != "DailyLogin" and w != "Home"]
for window in reversed(close_popups_above):
    close(window)
check(coins() == before + 2000, f"day 1 paid {coins() - before} coins, not 2000")
check(not pressable("DailyLogin/day0Claim"), "day 1 can be claimed twice")

# A daily quest (today's login) pays once, and its milestone points open the first chest, which pays once.
tap("DailyLogin/loginTab1", 1)
before = coins()
tap("DailyLogin/questClaim1", 1)
check(coins() == before + 1000, f"the login quest paid {coins() - before} coins, not 1000")
check(progress()["process"][0]["point"] == 20, f"the quest gave no milestone points: {progress()['process'][0]}")
before = coins()
tap("DailyLogin/chest1_0", 1)
for window in reversed([w for w in windows() if w not in ("DailyLogin", "Home")]):
    close(window)
check(coins() == before + 2000, f"the first milestone chest paid {coins() - before} coins, not 2000")
before = coins()
tap("DailyLogin/chest1_0", 1)
for window in reversed([w for w in windows() if w not in ("DailyLogin", "Home")]):
    close(window)
check(coins() == before, "the milestone chest paid twice")
close("DailyLogin")

drive.close()
