"""The newbie event by real taps; see newbie.sh. Run as: newbie.py DRIVE WORK."""
import sys

from taps import Game, check

GEM, MAGE = 14, 5000

game = Game(seed=3)
screen = game
ask, tap, close_above, pressable = game.ask, game.tap, game.close_above, game.pressable


def progress():
    return ask("progress")["progress"]


def gems():
    record = progress()["_inventory"]
    return sum(each["value"] for row in record["_inventoryUserDatas"] if row["rewardId"] == GEM for each in row["datas"])


def claimed():
    return sorted(day["id"] for day in progress()["eventNewbie"]["loginRewards"] if day["value"] > 0)


def owns(commander):
    return any(team["_commanderID"] in (commander, "MageA") for team in progress()["_formation"]["_teams"])


def home():
    ask("wait 2")
    close_above("Home")
    tap("Home/tab2", 1)


ask("until Home 60")
ask("cleared 1 12")
ask("cleared 2 13")
home()
check(screen.seek("Home/buttonEventNewbie"), "the newbie event shows no button once its feature is open")
tap("Home/buttonEventNewbie", 1)
check(screen.windows()[-1] == "EventNewbie", f"the button opens {screen.windows()}")

# The first day pays once, at once; the second waits a day.
before = gems()
check(pressable("EventNewbie/newbieDay0Claim") and not pressable("EventNewbie/newbieDay1Claim"),
      "the first day is not the one claimable")
tap("EventNewbie/newbieDay0Claim", 1)
close_above("EventNewbie")
check(gems() == before + 100 and claimed() == [0], f"the first day paid {gems() - before} gems, claimed {claimed()}")
check(not pressable("EventNewbie/newbieDay0Claim"), "the first day can be claimed again")
tap("EventNewbie/newbieTab1", 1)
check(pressable("EventNewbie/questClaimNewbie") or pressable("EventNewbie/questGoNewbie"), "the quest tab shows no quest")
tap("EventNewbie/buttonBack", 1)

# Two days later: one more day, and the third (the commander) only the day after; claim all takes what is due.
ask("clock +2d")
home()
screen.reveal("Home/buttonEventNewbie")
tap("Home/buttonEventNewbie", 1)
tap("EventNewbie/newbieTab0", 1)
check(pressable("EventNewbie/newbieDay1Claim") and not pressable("EventNewbie/newbieDay2Claim"),
      "days missed were granted twice")
tap("EventNewbie/newbieClaimAll", 1)
close_above("EventNewbie")
check(claimed() == [0, 1], f"claim all took {claimed()}")
ask("clock +1d")
ask("wait 2")
close_above("EventNewbie")
tap("EventNewbie/buttonBack", 1)
home()
screen.reveal("Home/buttonEventNewbie")
tap("Home/buttonEventNewbie", 1)
tap("EventNewbie/newbieDay2Claim", 2)
close_above("EventNewbie")
check(owns(MAGE), "the third day's commander did not join")
check(ask("errors")["count"] == 0, "errors were logged")
kept = (claimed(), gems())
game.close()

# A restart keeps the claims; ten days after the start the event is over and its button gone.
game.restart("2026-03-05T09:00:00Z")
ask("until Home 60")
check((claimed(), gems()) == kept, "a restart lost the claims")
ask("clock +8d")
home()
check(not screen.seek("Home/buttonEventNewbie", 3), "the newbie event still shows after its ten days")
check(ask("errors")["count"] == 0, "errors were logged after the restart")
game.close()
