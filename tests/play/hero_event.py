"""A hero event by real taps; see hero_event.sh. Run as: hero_event.py DRIVE WORK."""
import sys

from answers import Drive
from taps import Taps, check

drive_path, work = sys.argv[1], sys.argv[2]
log = f"{work}/log"
options = ["--seed", "4", "--data-dir", f"{work}/data", "--utc", "2026-03-02T08:00:00Z"]
KEY, SCROLL, COIN = 9, 6, 15

drive = Drive(drive_path, log, options)
ask = drive.ask
screen = Taps(ask)
tap = screen.tap
close_above = screen.close_above
pressable = screen.pressable


def progress():
    return ask("progress")["progress"]


def amount(reward_id, item=0):
    record = progress()["_inventory"]
    return sum(each["value"] for row in record["_inventoryUserDatas"] if row["rewardId"] == reward_id
               for each in row["datas"] if each["id"] == item)


def bundle(bundle_id):
    return next((each["value"] for each in progress()["eventHero"]["bundles"] if each["id"] == bundle_id), 0)


def pass_level(level):
    """The record of a level of the first hero event's pass; maps are stored as their keys and values."""
    passes = progress()["iapPass"]
    record = dict(zip(passes["m_keys"], passes["m_values"])).get(0, {"levels": {"m_keys": [], "m_values": []}})
    return dict(zip(record["levels"]["m_keys"], record["levels"]["m_values"])).get(level, {})


def open_event(tab):
    ask("wait 2")
    close_above("Home")
    tap("Home/tab2", 1)
    screen.reveal("Home/buttonEventHero")
    tap("Home/buttonEventHero", 1)
    check(screen.windows()[-1] == "EventHero", f"the hero event's button opens {screen.windows()}")
    tap(f"EventHero/heroTab{tab}", 0.6)


ask("until Home 60")
ask("cleared 1 12")
ask("cleared 2 13")
ask("lineup SwordSA:12 BowC:30 ShieldD:30")  # The featured commander, at level 12.

# The summon: one free draw a day, counting down to the time it stored.
open_event(0)
check(pressable("EventHero/buttonFree"), "the event summon offers no free draw")
tap("EventHero/buttonFree", 2)
close_above("EventHero")
stored = progress()["gacha"]["timeEventSummonScroll"]
check(stored > 0 and not pressable("EventHero/buttonFree"), "the free draw was not taken, or is offered again")

# The free bundle: a scroll and coins, once a day.
tap("EventHero/heroTab2", 0.6)
scrolls = amount(KEY, SCROLL)
tap("EventHero/heroBundleFree0", 1)
close_above("EventHero")
check(amount(KEY, SCROLL) == scrolls + 1 and bundle(0) == 1, "the free bundle did not pay its scroll once")
tap("EventHero/heroBundleFree0", 1)
check(screen.windows()[-1] == "NoticeYes", f"a second free bundle in a day shows {screen.windows()}, not the limit")
tap("NoticeYes/buttonNo", 1)
check(amount(KEY, SCROLL) == scrolls + 1, "the free bundle paid twice in a day")

# The pass follows the commander's level: levels 1, 5 and 10 are reached at 12; their free rewards in one claim,
# then the premium of the first bought.
tap("EventHero/heroTab3", 0.6)
coins = amount(COIN)
tap("EventHero/heroPassClaim", 1)
close_above("EventHero")
check(all(pass_level(level).get("isClaimedFree") for level in range(3)) and not pass_level(3).get("isClaimedFree"),
      f"the claim took other levels than the three reached: {[pass_level(level) for level in range(4)]}")
check(amount(COIN) == coins + 5000, f"the first level paid {amount(COIN) - coins} coins")
# The list opens at the level reached; a level not reached sells nothing, so the first row whose price asks is one.
for row in ["EventHero/heroPassBuy"] + [f"EventHero/heroPassBuy[{n}]" for n in range(1, 5)]:
    tap(row, 0.6)
    if pressable("Noti/notiYesNoYes"):
        break
tap("Noti/notiYesNoYes", 2)
close_above("EventHero")
bought = [level for level in range(10) if pass_level(level).get("isActivePremium1")]
check(len(bought) == 1 and bought[0] < 3 and pass_level(bought[0]).get("isClaimedPremium1"),
      f"the purchase bought the premium of levels {bought}")

# The quests: a day of the event is a day logged in.
tap("EventHero/heroTab1", 0.6)
scrolls = amount(KEY, SCROLL)
tap("EventHero/questClaimHero", 1)
close_above("EventHero")
check(amount(KEY, SCROLL) > scrolls, "the first login quest paid no scroll")
tap("EventHero/buttonBack", 1)
check(ask("errors")["count"] == 0, "errors were logged")

# The next day brings back the free draw and the free bundle.
ask("clock +1d")
open_event(0)
check(pressable("EventHero/buttonFree"), "a new day brought no free draw")
check(progress()["eventHero"]["dailyLogin"] == 2, "the new day was not counted")
tap("EventHero/heroTab2", 0.6)
check(bundle(0) == 0 and pressable("EventHero/heroBundleFree0"), "a new day did not bring the free bundle back")
tap("EventHero/buttonBack", 1)
kept = (progress()["eventHero"], progress()["iapPass"], amount(KEY, SCROLL))
drive.close()

# A restart keeps the event's record, the pass and the scrolls.
drive = Drive(drive_path, log, options[:-1] + ["2026-03-03T12:00:00Z"])
ask = drive.ask
screen.ask = ask
ask("until Home 60")
check((progress()["eventHero"], progress()["iapPass"], amount(KEY, SCROLL)) == kept,
      "a restart lost the hero event's record")
open_event(3)
check(not pressable("EventHero/heroPassClaim"), "the claimed levels are offered again after the restart")
check(ask("errors")["count"] == 0, "errors were logged after the restart")
drive.close()
