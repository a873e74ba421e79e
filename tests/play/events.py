"""The stamina event, the rolling offers and the boss raid by real taps from a new save; see events.sh. Run as:
events.py DRIVE WORK."""
import sys

from taps import Game, check

STAMINA_TICKET, WHEEL_TICKET, ROLLING = 35, 31, 34
GACHA_TRACK = 3

game = Game(seed=4)
screen = game
ask, windows, buttons, tap, close_above, progress, amount = (
    game.ask, game.windows, game.buttons, game.tap, game.close_above, game.progress, game.amount)


def track_points(kind):
    return next((each["point"] for each in progress()["process"] if each["processType"] == kind), 0)


def event_button(button):
    """Taps an event's button on the main menu, scrolling the events' strip along when it lies beyond its edge."""
    path = f"Home/{button}"
    screen.reveal(path)
    tap(path, 1)


def taken(record):
    """The days of a save's map that were claimed, with their counts."""
    return {int(day): each["value"] for day, each in zip(record["m_keys"], record["m_values"]) if each["value"]}


# The three events open in the second chapter.
game.home_with("cleared 1 12", "cleared 2 14")

# The stamina event opens on its login calendar, where today's reward is free, once.
event_button("buttonEventStamina")
check(windows()[-1] == "EventStamina", f"the stamina button opens {windows()}")
tickets = amount(STAMINA_TICKET)
check("EventStamina/dayClaim" in buttons(), f"today's login reward is not offered: {buttons()}")
tap("EventStamina/dayClaim", 1)
close_above("EventStamina")
check(amount(STAMINA_TICKET) > tickets, "today's login reward paid no tickets")
logins = taken(progress()["eventStamina"]["dailyLogin"])
check(sorted(logins.values()) == [1], f"the login calendar took {logins}")
check("EventStamina/dayClaim" not in buttons(), "today's reward is offered twice")
# The day's free spin of the ring, skipped: one prize, the ticket kept, one spin on the track.
tickets = amount(STAMINA_TICKET)
tap("EventStamina/staminaTab2", 0.5)
check("EventStamina/spinFree" in buttons(), f"the day's free spin is not offered: {buttons()}")
tap("EventStamina/spinFree", 0.3)
tap("EventStamina/spinSkip", 0.5)
close_above("EventStamina")
check(amount(STAMINA_TICKET) >= tickets, "the free spin took a ticket")
check(track_points(GACHA_TRACK) == 1, f"the ring's track counts {track_points(GACHA_TRACK)} spins")
check("EventStamina/spinFree" not in buttons(), "a second free spin is offered the same day")
tap("EventStamina/buttonBack")
close_above("Home")

# The rolling offers: the first, free, is taken once; a later one's buy button refuses while it is locked.
event_button("buttonRolling")
check(windows()[-1] == "Rolling", f"the rolling button opens {windows()}")
points = amount(ROLLING)
tap("Rolling/offerFree", 1)
close_above("Rolling")
rolling = progress()["rolling"]
check(rolling["indexClaimed"] == 1, f"the chain stands at {rolling['indexClaimed']} after its first offer")
check(amount(ROLLING) > points, "the first offer paid no rolling points")
purchases = len(progress()["_shop"]["iapProgress"])
tap("Rolling/offerBuy", 1)
close_above("Rolling")
check(progress()["rolling"]["indexClaimed"] == 1, "a locked offer's buy button moved the chain")
check(len(progress()["_shop"]["iapProgress"]) == purchases, "a locked offer was sold")
tap("Rolling/buttonBack")
close_above("Home")

# A day on: the boss raid's first quest, a visit, pays its wheel tickets once, and they turn the wheel.
ask("clock +1d")
ask("wait 3")
close_above("Home")
event_button("buttonBossRaid")
check(windows()[-1] == "BossRaid", f"the raid button opens {windows()}")
tap("BossRaid/raidTab2", 0.5)
tickets = amount(WHEEL_TICKET)
check("BossRaid/raidQuestClaim" in buttons(), f"the raid's visit is not claimable: {buttons()}")
tap("BossRaid/raidQuestClaim", 1)
close_above("BossRaid")
paid = amount(WHEEL_TICKET)
check(paid > tickets, "the raid's first quest paid no wheel tickets")
check("BossRaid/raidQuestClaim" not in buttons(), "the first quest is claimable twice")
tap("BossRaid/raidTab0", 0.5)
tap("BossRaid/raidSpin", 0.5)
tap("BossRaid/raidSkip", 0.5)
raid = progress()["bossRaid"]
check(raid["countSpinWheel"] == 1 and raid["spinPoint"] > 0, f"the spin was not booked: {raid}")
check(amount(WHEEL_TICKET) < paid or raid["isSpinFree"], "the spin cost no tickets")
tap("BossRaid/buttonBack")
close_above("Home")
# The stamina ring's free spin is back with the day.
event_button("buttonEventStamina")
tap("EventStamina/staminaTab2", 0.5)
check("EventStamina/spinFree" in buttons(), "the new day brought no free spin")
tap("EventStamina/buttonBack")
close_above("Home")
check(ask("errors")["count"] == 0, "errors were logged")
kept = (amount(STAMINA_TICKET), amount(WHEEL_TICKET), amount(ROLLING), progress()["rolling"]["indexClaimed"],
        taken(progress()["eventStamina"]["dailyLogin"]), progress()["bossRaid"]["spinPoint"])
game.close()

# The same week, the day after: no season has turned.
game.restart("2026-03-03T09:00:00Z")
ask("until Home 60")
ask("wait 2")
now = (amount(STAMINA_TICKET), amount(WHEEL_TICKET), amount(ROLLING), progress()["rolling"]["indexClaimed"],
       taken(progress()["eventStamina"]["dailyLogin"]), progress()["bossRaid"]["spinPoint"])
check(now == kept, f"a restart changed what the events paid: {kept} before, {now} after")
check(ask("errors")["count"] == 0, "errors were logged after the restart")
game.close()
