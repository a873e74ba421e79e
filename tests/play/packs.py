"""The passes and packs by real taps from a new save; see packs.sh. Run as: packs.py DRIVE WORK."""
import sys

from taps import Game, check

GEM, ENERGY = 14, 3

game = Game(seed=4)
screen = game
ask, windows, buttons, tap, close_above, progress, amount = (
    game.ask, game.windows, game.buttons, game.tap, game.close_above, game.progress, game.amount)


def menu(button):
    """Taps a main-menu button of the offers, unfolding their column when it is folded away."""
    path = f"Home/{button}"
    if path not in buttons() and "Home/groupRightScroll" in buttons():
        tap("Home/groupRightScroll")
    check(path in buttons(), f"no {button} on the main menu: {buttons()}")
    tap(path, 1)


# The first starter pack is offered from account level 2; the battle pass and the privilege window open in the
# second chapter.
game.home_with("grant Exp 0 400", "cleared 1 12", "cleared 2 13", "grant Gem 0 20000")

# The battle pass: a level bought for gems, the premium track bought, then Claim all pays each reached level once.
menu("buttonBattlePass")
check(windows()[-1] == "BattlePassWindow", f"the pass button opens {windows()}")
gems = amount(GEM)
tap("BattlePassWindow/bpBuyButton")
check(windows()[-1] == "BuyItem", f"buying a level asks nothing: {windows()}")
tap("BuyItem/buyOk", 1)
close_above("BattlePassWindow")
check(amount(GEM) < gems, "the level cost no gems")
normal = next(each for each in progress()["battlePass"]["battlePass"] if each["battlePassType"] == 0)
check(normal["level"] == 1, f"the pass stands at level {normal['level']} after a level bought")
tap("BattlePassWindow/bpPremium1")
check("Noti/notiYesNoYes" in buttons(), "the premium track asks no question")
tap("Noti/notiYesNoYes", 1)
close_above("BattlePassWindow")
normal = next(each for each in progress()["battlePass"]["battlePass"] if each["battlePassType"] == 0)
check(normal["isActivePremium1"], "the premium track is not open after its purchase")
tap("BattlePassWindow/bpClaimAll", 1)
close_above("BattlePassWindow")
normal = next(each for each in progress()["battlePass"]["battlePass"] if each["battlePassType"] == 0)
claimed = {level["level"]: (level["isClaimedFree"], level["isClaimedPremium1"]) for level in normal["levels"]}
check(claimed.get(0) == (True, True) and claimed.get(1) == (True, True), f"Claim all paid {claimed}")
check(not any(claimed.get(level, (False, False))[0] for level in range(2, 30)), "a level not reached was paid")
paid = amount(GEM)
tap("BattlePassWindow/bpClaimAll", 1)
check(amount(GEM) == paid, "a second Claim all paid again")
tap("BattlePassWindow/buttonBack")
close_above("Home")

# The monthly pack: bought, its day claimed, and the next day's after a rolled day.
menu("buttonPrivilegePack")
check(windows()[-1] == "PrivilegePack", f"the privilege button opens {windows()}")
tap("PrivilegePack/privMonthBuy")
tap("Noti/notiYesNoYes", 1)
close_above("PrivilegePack")
gems = amount(GEM)
tap("PrivilegePack/privMonthClaim", 1)
close_above("PrivilegePack")
day1 = amount(GEM) - gems
check(day1 > 0, "the monthly pack's first day paid nothing")
gems = amount(GEM)
tap("PrivilegePack/privMonthClaim", 1)
check(amount(GEM) == gems, "the monthly pack paid twice in a day")
tap("PrivilegePack/buttonClose")
close_above("Home")

# The starter pack: bought, day 1 paid at once, day 2 after a rolled day.
menu("buttonStarterPack")
check(windows()[-1] == "StarterPack", f"the starter button opens {windows()}")
gems = amount(GEM)
tap("StarterPack/starterBuy")
tap("Noti/notiYesNoYes", 2)
close_above("StarterPack")
check(amount(GEM) > gems, "the starter pack's first day paid no gems")
starter = progress()["_shop"]["StarterPacks"][0]
check([day["value"] for day in starter["days"]["items"]][:1] == [1], f"day 1 is not claimed: {starter}")
tap("StarterPack/buttonClose")
close_above("Home")

ask("clock +1d")
ask("wait 3")
close_above("Home")
menu("buttonStarterPack")
tap("StarterPack/starterClaim", 1)
close_above("StarterPack")
starter = progress()["_shop"]["StarterPacks"][0]
check(sum(1 for day in starter["days"]["items"] if day["value"]) == 2, f"day 2 is not paid after a day: {starter}")
tap("StarterPack/buttonClose")
close_above("Home")
menu("buttonPrivilegePack")
gems = amount(GEM)
tap("PrivilegePack/privMonthClaim", 1)
close_above("PrivilegePack")
check(amount(GEM) - gems == day1, "the monthly pack's second day did not pay as the first")
tap("PrivilegePack/buttonClose")
close_above("Home")
check(ask("errors")["count"] == 0, "errors were logged")
kept = amount(GEM)
game.close()

game.restart(None)
ask("until Home 60")
ask("wait 2")
check(amount(GEM) == kept, "a restart lost what the packs paid")
check(ask("errors")["count"] == 0, "errors were logged after the restart")
game.close()
