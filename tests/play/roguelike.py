"""roguelike.py DRIVE: a roguelike floor played by taps from a new save, started from the floor window. The floor
starts on an empty island with its boats held; two of the three first heroes are tapped and deploy; the autoplayer
plays on, picking at every offer, until the boss falls: every wave offered a boon, an elite's chest came the wave
after, the exchange followed wave index 6, and the floor and the streak rose, kept by a restart. The next floor is
left from the pause window during its first offer, the streak kept by a video; started again after a restart, it
offers its first heroes afresh and they deploy, with no boon left over and the screen taking taps."""
import sys
import tempfile

from session import Session, fail

drive = sys.argv[1]
data = tempfile.mkdtemp(prefix="roguelike-")


def check(ok, message):
    if not ok:
        fail(message)


def home(session):
    """Home, with the popups that open on it closed."""
    session("until Home 60")
    session("wait 1")
    for _ in range(6):
        top = [window for window in session("screen")["windows"] if window != "Noti"][-1]
        if top == "Home":
            return
        session(f"tap {top}/buttonClose")
        session("wait 1")
    fail("the home screen stays covered")


def start(session):
    """The floor window's Start, reached from the modes page."""
    home(session)
    for line in ("tap Home/tab4", "wait 0.6", "drag 270 800 270 200", "wait 0.6", "tap Home/roguelikeCard",
                 "until RougelikeMenu 5", "wait 1", "tap RougelikeMenu/buttonStart", "until RougelikeFloor 5", "wait 1",
                 "tap RougelikeFloor/floorStart", "until Roguelike 60", "wait 1"):
        session(line)
    run = session("roguelike")
    check(run["offer"] and len(run["cards"]) == 3 and run["picks"] == 2, f"the first offer: {run}")
    check(not run["teams"] and run["taken"] == 0, f"a floor begins with nothing: {run}")
    check(all(card["effect"] == card["rarity"] for card in run["cards"]),
          f"a card shines unlike its rarity: {run['cards']}")
    field = session("field")
    check(not field["teams"] and not field["boats"], "the island is not empty while the first heroes wait")
    return run


game = Session(drive, data_dir=data)
# The mode opens past the second chapter's thirteenth level; the lineup stays the new player's.
home(game)
game("cleared 1 12")
game("cleared 2 13")
game("wait 1")
run = start(game)
game("tap Roguelike/boonCard[0]")
check(game("roguelike")["offer"], "one pick closed the offer of two")
game("tap Roguelike/boonCard[1]")
game("wait 4")
run = game("roguelike")
check(len(run["teams"]) == 2 and not run["offer"], f"the two heroes did not deploy: {run}")
check(len(game("field")["teams"]) == 2, "the two heroes are not on the field")


def owned(session):
    """The owned list opened from the overlay's button: the run's heroes with their ranks and its passive boons, in
    the order they came; its close button hides it again."""
    session("tap Roguelike/buttonShowOwned")
    session("wait 0.5")
    run = session("roguelike")
    shown = run.get("owned")
    check(shown is not None, "the owned list did not open")
    check(len(shown["heroes"]) == len(run["teams"]) and all(str(team["rank"]) in hero for team, hero in
                                                              zip(run["teams"], shown["heroes"])),
          f"the owned heroes are not the run's teams: {shown} {run['teams']}")
    check([boon["effect"] for boon in shown["boons"]] == ["Normal"] * len(shown["boons"]),
          f"an owned boon shines: {shown['boons']}")
    check([{key: boon[key] for key in ("skill", "class", "rarity")} for boon in shown["boons"]] == run["passives"],
          f"the owned boons are not those taken: {shown} {run['passives']}")
    session("tap Roguelike/buttonClose")
    session("wait 0.3")
    check("owned" not in session("roguelike"), "the owned list stayed open")


owned(game)
# A few waves on, with boons taken, and again whatever offer is on show.
check(game("autoplay 100")["result"] == "timeout", "the floor ended within its first waves")
owned(game)

result = game("autoplay 1500")
check(result["result"] == "win", f"the floor was not won: {result}")
run = game("roguelike")
tally = run["tally"]
check(tally["waveOffers"] == 8, f"a floor of 8 waves offered {tally['waveOffers']} wave boons")
check(tally["eliteChests"] >= 1, f"no elite chest was offered: {tally}")
check(tally["exchanges"] >= 1, f"no exchange followed wave index 6: {tally}")
game("until Win 10")
game("wait 2")
run = game("roguelike")
check(run["floor"] == 2 and run["streak"] == 1, f"floor and streak did not rise: {run}")
check(game("errors")["count"] == 0, "errors were logged on the first floor")
game.close()

game = Session(drive, data_dir=data)
run = start(game)
check(run["floor"] == 2 and run["streak"] == 1, f"a restart lost the floor or the streak: {run}")
game("tap Battle/pauseBtn")
game("tap Pause/buttonQuit")
game("wait 1")
game("tap Noti/notiYesNoYes")
game("wait 1")
check(game("roguelike")["askingStreak"], "leaving with a streak did not ask about it")
game("tap Roguelike/buttonKeepStreak")
game("until RougelikeMenu 60")
game("wait 3")
run = game("roguelike")
check(run["streak"] == 1 and not run["waiting"], f"the kept streak or the left offer: {run}")
game("tap RougelikeMenu/buttonBack")


def start_again(session):
    run = start(session)
    session("tap Roguelike/boonCard[2]")
    session("tap Roguelike/boonCard[0]")
    session("wait 4")
    run = session("roguelike")
    check(len(run["teams"]) == 2 and not run["passives"] and run["taken"] == 2,
          f"the floor started again with leftovers, or the taps did not reach it: {run}")


# At once, in the same game, and again after a restart.
start_again(game)
game.close()
game = Session(drive, data_dir=data)
start_again(game)
check(game("errors")["count"] == 0, "errors were logged")
game.close()
