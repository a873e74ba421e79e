"""The shop by real taps from a new save; see shop.sh. Run as: shop.py DRIVE WORK."""
import sys

from answers import Drive
from taps import Taps, check

drive_path, work = sys.argv[1], sys.argv[2]
log = f"{work}/log"
options = ["--seed", "3", "--data-dir", f"{work}/data", "--utc", "2026-03-02T08:00:00Z"]
GEM, COIN, VIP = 14, 15, 23

drive = Drive(drive_path, log, options)
ask = drive.ask
screen = Taps(ask)
windows = screen.windows
pressable = screen.pressable
tap = screen.tap
close_above = screen.close_above


def amount(reward_id):
    record = ask("progress")["progress"]["_inventory"]
    return sum(each["value"] for row in record["_inventoryUserDatas"] if row["rewardId"] == reward_id
               for each in row["datas"])


ask("until Home 60")
ask("wait 2")
close_above("Home")
ask("cleared 1 8")
ask("grant Gem 0 2000")
ask("grant Coin 0 400000")
ask("wait 1")

# A gem pack: No buys nothing; Yes pays double gems and VIP coins the first time, the plain amount the second.
tap("Home/currencyPlus[0]", 1)
check(windows()[-1] == "Shop", f"the gems' plus opens {windows()}")
gems, vip = amount(GEM), amount(VIP)
tap("Shop/buttonIAP[0]")
check(pressable("Noti/notiYesNoYes"), "the store's question is not asked")
tap("Noti/notiYesNoNo")
check((amount(GEM), amount(VIP)) == (gems, vip), "a cancelled purchase paid something")
tap("Shop/buttonIAP[0]")
tap("Noti/notiYesNoYes", 1)
close_above("Shop")
first_gems, first_vip = amount(GEM) - gems, amount(VIP) - vip
check(first_gems > 0 and first_vip > 0, f"the first purchase paid {first_gems} gems and {first_vip} VIP coins")
tap("Shop/buttonIAP[0]")
tap("Noti/notiYesNoYes", 1)
close_above("Shop")
check(amount(GEM) - gems - first_gems == first_gems // 2, "the second purchase is not the plain amount")
check(amount(VIP) - vip - first_vip == first_vip // 2, "the second purchase's VIP coins are not plain")

# The daily shop: nine slots, bought out, renewed by a paid refresh and by a new day.
tap("Shop/shopTab1")
check(len(ask("progress")["progress"]["_shop"]["dailyShopIds"]) == 9, "the daily shop has not nine slots")
slots = [b["path"] for b in ask("screen")["buttons"] if "/buttonBuy" in b["path"] or "/buttonAds" in b["path"]]
check(len(slots) >= 6, f"the daily shop shows {len(slots)} slots")


def buy_what_shows():
    for _ in range(12):
        paid = [b["path"] for b in ask("screen")["buttons"] if b["path"].startswith("Shop/buttonBuy")]
        if not paid:
            return
        tap(paid[0])
        close_above("Shop")


def buy_out():
    for scroll in ("270 800 270 300", "270 800 270 300", "270 300 270 900", "270 300 270 900"):
        buy_what_shows()
        ask(f"drag {scroll}")
        ask("wait 0.6")
    buy_what_shows()
    check(not any(b["path"].startswith("Shop/buttonBuy") for b in ask("screen")["buttons"]),
          "the daily shop is not bought out")


buy_out()
gems = amount(GEM)
tap("Shop/dailyRefresh")
check(amount(GEM) < gems, "the refresh cost nothing")
check(any(button["path"].startswith("Shop/buttonBuy") for button in ask("screen")["buttons"]),
      "the refresh renewed nothing")
record = ask("progress")["progress"]["_shop"]
check(record["countRefreshDailyShop"] == 1, f"refreshes counted: {record['countRefreshDailyShop']}")
buy_out()
tap("Shop/buttonBack")
ask("clock +1d")
ask("wait 2")
close_above("Home")
check(ask("progress")["progress"]["_shop"]["countRefreshDailyShop"] == 0, "a new day keeps the day's refreshes")
tap("Home/currencyPlus[0]", 1)
tap("Shop/shopTab1")
check(len(ask("progress")["progress"]["_shop"]["dailyShopIds"]) == 9, "the new day's slots are not drawn")
check(any(b["path"].startswith("Shop/buttonBuy") for b in ask("screen")["buttons"]),
      "the new day renewed none of the day's wares")
tap("Shop/buttonBack")
kept = amount(GEM), amount(VIP)
check(ask("errors")["count"] == 0, "errors were logged")
drive.close()

drive = Drive(drive_path, log, options[:-2])
ask = drive.ask
screen.ask = ask
ask("until Home 60")
ask("wait 2")
check((amount(GEM), amount(VIP)) == kept, "a restart lost the shop's purchases")
check(ask("errors")["count"] == 0, "errors were logged after the restart")
drive.close()
