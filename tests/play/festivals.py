"""The festivals by real taps; see festivals.sh. Run as: festivals.py DRIVE WORK."""
import sys

from taps import Game, check

COIN, BAT, CANDY = 15, 32, 38
FIRST_STEP_COINS = 5000

# The game's Monday is day 60 of the shipped calendar's 14-day seasons: the running season ends ten days on.
game = Game(seed=7)
screen = game
ask, windows, pressable, tap, close_above, progress, amount = (
    game.ask, game.windows, game.pressable, game.tap, game.close_above, game.progress, game.amount)


def track(process_type):
    return next(p for p in progress()["process"] if p["processType"] == process_type)


def mails():
    return progress()["mail"]["mails"]["m_values"]


def home():
    """Home, redrawn: its main menu runs the festivals' season and day checks."""
    close_above("Home")
    tap("Home/tab0", 0.5)
    tap("Home/tab2", 1)
    close_above("Home")


def win_next_level():
    tap("Home/buttonBattle")
    ask("until CampaignWindow 10")
    ask("wait 1")
    tap("CampaignWindow/buttonStart")
    ask("until Battle 30")
    ask("autoplay 600")
    ask("until Win 10")
    ask("wait 3")
    tap("Win/buttonReturn")
    ask("until Home 30")
    ask("wait 2")
    close_above("Home")


def spin_until(event, process_type, points):
    """Spins the event's wheel, skipping each spin's turning, until its track holds `points`."""
    for _ in range(40):
        if track(process_type)["point"] >= points:
            return
        way = f"{event}/wheelFree" if pressable(f"{event}/wheelFree") else f"{event}/wheelSpin"
        tap(way, 0.5)
        check(pressable(f"{event}/wheelSkip"), f"{way} did not start the wheel")
        tap(f"{event}/wheelSkip", 0.5)
    sys.exit(f"forty spins did not bring the {event} track to {points}")


def claim_first_step(event, process_type):
    """The first step of the track claimed by its slot, and claimed again: it pays once."""
    coins = amount(COIN)
    tap(f"{event}/stepSlot", 1)
    close_above(event)
    check(amount(COIN) == coins + FIRST_STEP_COINS, f"the {event} track's first step paid {amount(COIN) - coins}")
    check(track(process_type)["claimeds"], f"the {event} track's first step is not marked claimed")
    tap(f"{event}/stepSlot", 1)
    check(amount(COIN) == coins + FIRST_STEP_COINS, f"the {event} track's first step paid twice")
    ask("key Escape")  # The claimed step shows what it paid in a tooltip; the back key closes it.
    ask("wait 0.5")
    check(windows()[-1] == event, f"the back key over the tooltip left {windows()}")


ask("until Home 60")
ask("wait 2")
close_above("Home")
ask("cleared 1 12")
ask("cleared 2 14")
ask("lineup SwordA:30 BowC:30 ShieldD:30")
home()
check(pressable("Home/buttonHalloween") and pressable("Home/buttonChristmas"), "the festivals' buttons do not show")

# A won level pays Bats and Candy, both festivals being open.
win_next_level()
bats, candy = amount(BAT), amount(CANDY)
check(bats > 0 and candy > 0, f"the win paid {bats} Bats and {candy} Candy")
while amount(BAT) < 20:
    win_next_level()

# Halloween: a spin of the won Bats, its turning skipped; the track's first step needs more spins than a win pays.
tap("Home/buttonHalloween", 1)
check(windows()[-1] == "Halloween", f"the Halloween button opens {windows()}")
bats = amount(BAT)
tap("Halloween/wheelSpin", 0.5)
check(not pressable("Halloween/wheelSpin") and pressable("Halloween/wheelSkip"), "the spin did not start the wheel")
tap("Halloween/wheelSkip", 0.5)
check(amount(BAT) == bats - 20, f"the spin cost {bats - amount(BAT)} Bats")
check(track(4)["point"] > 0 and progress()["halloween"]["countSpinWheel"] == 1, "the skipped spin was not booked")
ask("grant Bat 0 600")
spin_until("Halloween", 4, 100)
claim_first_step("Halloween", 4)

# The boosts: a video runs the boosted pay for half an hour; the purchase triples it for the season, once.
tap("Halloween/boostAds", 1)
check(windows()[-1] == "HalloweenShowAds", f"the boost's video button opens {windows()}")
tap("HalloweenShowAds/boostAdsWatch")
ask("wait 8")
close_above("Halloween")
check(progress()["halloween"]["timeBoostAds"] > 0, "the watched video ran no boost")
tap("Halloween/boostBuy", 1)
check(windows()[-1] == "HalloweenBoost", f"the purchase boost's button opens {windows()}")
tap("HalloweenBoost/boostBuyButton")
tap("Noti/notiYesNoYes", 1)
close_above("HalloweenBoost")
check(progress()["halloween"]["isActiveBoostIAP"], "the bought boost is not on")
check(not pressable("HalloweenBoost/boostBuyButton"), "the owned boost is offered again")
tap("HalloweenBoost/buttonClose", 1)
check(not pressable("Halloween/boostAds"), "the video boost is offered beside the bought one")
tap("Halloween/buttonBack", 1)

# Christmas: the same from its own button, on its own currency and track.
tap("Home/buttonChristmas", 1)
check(windows()[-1] == "Christmas", f"the Christmas button opens {windows()}")
bats = amount(BAT)
ask("grant ChristmasCandy 0 600")
spin_until("Christmas", 6, 100)
check(amount(BAT) == bats, "the Christmas wheel spent Bats")
claim_first_step("Christmas", 6)
tap("Christmas/buttonBack", 1)
check(ask("errors")["count"] == 0, "errors were logged")
kept = (track(4), track(6), amount(BAT), amount(CANDY), amount(COIN))
game.close()

# A restart keeps both tracks and what is left; the next season mails the leftovers as coins.
game.restart()
ask("until Home 60")
ask("wait 2")
home()
check((track(4), track(6), amount(BAT), amount(CANDY), amount(COIN)) == kept, "a restart lost the festivals' state")
bats, candy = amount(BAT), amount(CANDY)
check(bats > 0 and candy > 0, "nothing is left over to mail")
before = len(mails())
ask("clock +11d")
ask("wait 3")
home()
check(amount(BAT) == 0 and amount(CANDY) == 0, f"the new season left {amount(BAT)} Bats and {amount(CANDY)} Candy")
sent = mails()[before:]
rewards = [reward for mail in sent for reward in mail["rewards"]]
check(len(sent) == 2, f"the new season sent {len(sent)} mails")
check(all(reward["Type"] in (COIN, "Coin") for reward in rewards), f"the mails carry {rewards}")
check(sum(reward["Amount"] for reward in rewards) == (bats + candy) * 50, f"the mails carry {rewards}")
check(track(4)["point"] == 0 and track(6)["point"] == 0, "the new season kept the tracks")
check(ask("errors")["count"] == 0, "errors were logged after the new season")
game.close()
