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


def holdings():
    """Everything the player holds, as one figure: a reward of any kind raises it."""
    record = progress()["_inventory"]
    return record["energy"] + sum(each["value"] for row in record["_inventoryUserDatas"] for each in row["datas"])


def close_above(window):
    """Closes the reward windows that a claim opened over `window`."""
    for _ in range(4):
        open_ = windows()
        if open_[-1] == window:
            return
        close(open_[-1])
    sys.exit(f"{window} stays covered: {windows()}")


def claim_again_pays_nothing(button, window, what):
    """A second tap on a claim button that stays pressable pays nothing more."""
    before = holdings()
    if pressable(button):
        tap(button, 1)
        close_above(window)
    check(holdings() == before, f"{what} paid twice")


def pays_once(button, window, what):
    """A claim pays something, and a second tap on the same button pays nothing more."""
    before = holdings()
    tap(button, 1)
    close_above(window)
    check(holdings() > before, f"{what} paid nothing")
    claim_again_pays_nothing(button, window, what)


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
close_above("DailyLogin")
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
close_above("DailyLogin")
check(coins() == before + 2000, f"the first milestone chest paid {coins() - before} coins, not 2000")
before = coins()
tap("DailyLogin/chest1_0", 1)
close_above("DailyLogin")
check(coins() == before, "the milestone chest paid twice")
close("DailyLogin")
close_popups()

# The last level of chapter 1 won: the main menu moves on to chapter 2, chapter 1 opens on Normal, and its first star
# chest can be claimed, once.
progress(won_levels(11))
ask("wait 3")
close_popups()
play_level()
close_popups()
texts = screen()["texts"]
check("Saltmarsh Isles" in texts and "1/15" in texts, f"the main menu did not move on to chapter 2: {texts}")
check(pressable("Home/buttonBattle"), "chapter 2 cannot be played")
tap("Home/buttonBattle", 1)
ask("until CampaignWindow")
check(pressable("CampaignWindow/buttonStart"), "the first level of chapter 2 cannot be started")
tap("CampaignWindow/buttonPrev")
tap("CampaignWindow/buttonNormal")
check("Normal 1 - 1" in screen()["texts"] and pressable("CampaignWindow/buttonStart"),
      f"chapter 1 on Normal is not open: {screen()['texts']}")
close("CampaignWindow")
tap("Home/buttonMapChest", 1)
ask("until MapChest")
pays_once("MapChest/mc0_0", "MapChest", "the first star chest of chapter 1")
close("MapChest")

# The idle chest: what two hours gathered pays once.
ask("clock +2h")
close_popups()
if pressable("Home/buttonIdleReward"):
    tap("Home/buttonIdleReward", 1)
else:
    # The chapter arrow stands over the lower half of the idle chest's button; its upper edge still takes a tap.
    tap("60 430", 1)
ask("until IdleReward")
pays_once("IdleReward/idleClaim", "IdleReward", "the idle chest for two hours")
close("IdleReward")

# The play-time gifts: the first step after its five minutes, once, then the next one after ten more.
tap("Home/buttonActiveReward", 1)
ask("until ActiveReward")
ask("clock +6m")
before = coins()
tap("ActiveReward/activeClaim", 1)
close_above("ActiveReward")
check(coins() == before + 1000, f"the first play-time gift paid {coins() - before} coins, not 1000")
claim_again_pays_nothing("ActiveReward/activeClaim", "ActiveReward", "the play-time gift")
# The chain has no daily reset: the next step comes ten minutes after the claim.
ask("clock +11m")
energy = progress()["_inventory"]["energy"]
tap("ActiveReward/activeClaim", 1)
close_above("ActiveReward")
check(progress()["_inventory"]["energy"] == energy + 5, "the second play-time gift did not pay its 5 energy")
close("ActiveReward")

# A mail pays once; deleting all empties the box.
ask("mail Coin 0 100")
tap("Home/buttonSetting")
tap("Home/settingMenuMail", 1)
ask("until Mail")
tap("Mail/mailOpen")
before = coins()
tap("Mail/mailDetailClaim", 1)
close_above("Mail")
check(coins() == before + 100, f"the mail paid {coins() - before} coins, not 100")
tap("Mail/mailDetailClaim", 1)
close_above("Mail")
check(coins() == before + 100, "the mail paid twice")
tap("Mail/mailDetailClose")
tap("Mail/mailDeleteAll", 1)
close_above("Mail")
check(not progress()["mail"]["mails"]["m_keys"] and not pressable("Mail/mailOpen"), "delete-all left mails")
close("Mail")

# A new day: the next login day, the daily quests and their track start again.
ask("clock +1d")
ask("wait 3")
if "DailyLogin" not in windows():
    close_popups()
    tap("Home/buttonDailyLogin", 1)
    ask("until DailyLogin")
before = coins()
tap("DailyLogin/day1Claim", 1)
close_above("DailyLogin")
check(progress()["_inventory"]["energy"] > 0 and coins() == before, "day 2 did not pay its energy")
daily = progress()["process"][0]
check(daily["point"] == 0 and not any(c["claimed"] for c in daily["claimeds"]), f"the daily track kept: {daily}")
tap("DailyLogin/loginTab1", 1)
before = coins()
tap("DailyLogin/questClaim1", 1)
check(coins() == before + 1000, "the login quest of the new day did not pay again")
close("DailyLogin")
close_popups()

# A mail's end passes unclaimed: it leaves the box.
ask("mail Gem 0 5")
ask("clock +8d")
ask("wait 3")
close_popups()
tap("Home/buttonSetting")
tap("Home/settingMenuMail", 1)
ask("until Mail")
check(not pressable("Mail/mailOpen"), "an expired mail is still listed")
close("Mail")

# The settings: the lowest graphics, kept by a restart with the rest.
tap("Home/buttonSetting")
if pressable("Home/settingMenuSettings"):
    tap("Home/settingMenuSettings", 1)
else:
    # The currency bar stands over the upper half of the menu's first button.
    tap("420 168", 1)
ask("until SettingsWindow")
tap("SettingsWindow/graphic0", 1)
close("SettingsWindow")
kept = progress()
ask("wait 1")
check(ask("errors")["count"] == 0, "errors were logged")
drive.close()

drive = Drive(drive_path, log, options[:-2])
ask = drive.ask
ask("until Home 60")
ask("wait 2")
again = progress()
check(again["_setting"]["_graphicLevel"] == 0, f"the graphics setting was lost: {again['_setting']}")
for record, field in (("_map", "_campaigns"), ("dailyLogin", "dayCanClaim"), ("dailyLogin", "isClaimed"),
                      ("mail", "countId"), ("activeReward", "level")):
    check(again[record][field] == kept[record][field], f"a restart changed {record}.{field}")
check(ask("errors")["count"] == 0, "errors were logged after the restart")
drive.close()
