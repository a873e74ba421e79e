"""roguelike.py DRIVE: a roguelike floor played by taps from a new save, started from the floor window. The floor
starts on an empty island with its boats held; two of the three first heroes are tapped and deploy; the autoplayer
plays on, picking at every offer, until the boss falls: every wave offered a boon, and began with the teams the last
one cut down made whole, an elite's chest came the wave after, the exchange followed wave index 6, the win showed and
paid what the menu promised, and the floor and the streak rose, kept by a restart. The next floor is left from the
pause window during its first offer, the streak kept by a video; started again after a restart, it offers its first
heroes afresh and they deploy, with no boon left over and the screen taking taps, and is played to its end, its
one-pick offers taken for the climb of the highest commander: one reaches the top rank and stands as a giant, as any
commander at the top rank does on both floors."""
import sys
import tempfile

from session import Session, fail

drive = sys.argv[1]
data = tempfile.mkdtemp(prefix="roguelike-")
SEED = 2  # a seed on which the steered climb of the second floor reaches the top rank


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


def wallet(session):
    """Every item the player holds, by reward kind and id."""
    return {(kind["rewardId"], data["id"]): data["value"]
            for kind in session("progress")["progress"]["_inventory"]["_inventoryUserDatas"] for data in kind["datas"]}


def amount(text):
    """A shown amount ("60", "3K") as a number."""
    return round(float(text[:-1]) * 1000) if text.endswith("K") else int(text)


def start(session):
    """The floor window's Start, reached from the modes page. What the menu promises for the floor, as shown, and the
    wallet then."""
    home(session)
    for line in ("tap Home/tab4", "wait 0.6", "drag 270 800 270 200", "wait 0.6", "tap Home/roguelikeCard",
                 "until RougelikeMenu 5", "wait 1"):
        session(line)
    texts = session("screen")["texts"]
    shown = texts.index("Clear the floor to earn")
    session.promised = (texts[shown + 1:shown + 3], wallet(session))
    for line in ("tap RougelikeMenu/buttonStart", "until RougelikeFloor 5", "wait 1", "tap RougelikeFloor/floorStart",
                 "until Roguelike 60", "wait 1"):
        session(line)
    run = session("roguelike")
    check(run["offer"] and len(run["cards"]) == 3 and run["picks"] == 2, f"the first offer: {run}")
    check(not run["teams"] and run["taken"] == 0, f"a floor begins with nothing: {run}")
    check(all(card["effect"] == card["rarity"] for card in run["cards"]),
          f"a card shines unlike its rarity: {run['cards']}")
    field = session("field")
    check(not field["teams"] and not field["boats"], "the island is not empty while the first heroes wait")
    return run


game = Session(drive, seed=SEED, data_dir=data)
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


def climb(session, run):
    """Taps the card of a one-pick offer that climbs the highest commander still below the top rank, as a player set
    on a giant would. Whether it tapped."""
    if not run["offer"] or run.get("picks") != 1:
        return False
    ranks = {team["commander"]: team["rank"] for team in run["teams"]}
    climbs = [(ranks.get(card["commander"], 0), card["rank"], i) for i, card in enumerate(run["cards"])
              if "commander" in card and not card["joins"] and not card["chosen"]]
    if not climbs:
        return False
    card = f"Roguelike/boonCard[{max(climbs)[2]}]"
    # The cards fly in and take taps once they have landed.
    for _ in range(10):
        if card in [button["path"] for button in session("screen")["buttons"]]:
            session(f"tap {card}")
            session("wait 0.5")
            return True
        session("wait 0.3")
    return False


def play_on(session, steer=False):
    """Plays the floor to its end by the autoplayer, a few seconds at a time, and looks at each wave's end and the next
    one's start: the teams the wave cut down stand whole before the next offer, and a commander at the top rank is a
    giant whenever it stands. How many waves began with losses made good, and whether a giant stood."""
    revived = watched = 0
    giant = False
    wave, fought = -1, False
    while True:
        field = session("field")
        if field["state"] != "battle":
            return revived, giant
        if field["wave"] != wave:
            wave, fought = field["wave"], False
        fought |= field["raiders"] > 0
        run = session("roguelike")
        if steer and climb(session, run):
            continue
        for team in run["teams"]:
            standing = [shown for shown in field["teams"] if shown["commander"] == team["commander"] and
                        shown["health"] > 0]
            if team["rank"] == 8 and standing:
                check(standing[0]["scale"] > 1.15, f"{team['commander']} stands at rank 8 and is no giant: {standing}")
                giant = True
        if fought and not field["raiders"] and not run["waiting"] and wave + 1 < field["waves"]:
            down = [team["commander"] for team in field["teams"] if team["troops"] < team["full"]]
            down += ["a fallen team"] * field["deadTeams"]
            for _ in range(60):
                if session("roguelike")["waiting"]:
                    break
                session("wait 0.25")
            field = session("field")
            check(field["wave"] == wave + 1 and session("roguelike")["waiting"], "the next wave offered nothing")
            check(not field["deadTeams"] and all(team["troops"] == team["full"] for team in field["teams"]),
                  f"wave {wave + 2} began with {down} not made whole: {field['teams']}")
            revived += bool(down)
            continue
        # The last raiders of a wave are left to the teams, so that its end is seen before the next offer is taken;
        # until a wave has cut a team down, whole waves are, since the autoplayer's teams mend in the houses.
        watching = fought and (field["raiders"] <= 2 or not revived) and not run["waiting"] and watched < 120
        watched = watched + 1 if watching else 0
        if watching:
            session("wait 0.5")
        elif session("autoplay 3")["result"] != "timeout":
            return revived, giant


revived, _ = play_on(game)
check(revived > 0, "no wave began with losses to make good")
run = game("roguelike")
tally = run["tally"]
check(tally["waveOffers"] == 8, f"a floor of 8 waves offered {tally['waveOffers']} wave boons")
check(tally["eliteChests"] >= 1, f"no elite chest was offered: {tally}")
check(tally["exchanges"] >= 1, f"no exchange followed wave index 6: {tally}")
game("until Win 10")
game("wait 2")
# The win shows what the menu promised, and pays it.
promised, before = game.promised
texts = game("screen")["texts"]
check(texts[texts.index("Floor 1 cleared: streak 1") + 1:][:2] == promised, f"the win shows {texts}, not {promised}")
paid = {key: value - before.get(key, 0) for key, value in wallet(game).items() if value != before.get(key, 0)}
check(sorted(paid.values()) == sorted(amount(text) for text in promised), f"the win paid {paid}, not {promised}")
run = game("roguelike")
check(run["floor"] == 2 and run["streak"] == 1, f"floor and streak did not rise: {run}")
check(game("errors")["count"] == 0, "errors were logged on the first floor")
game.close()

game = Session(drive, seed=SEED, data_dir=data)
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
game = Session(drive, seed=SEED, data_dir=data)
start_again(game)
# That floor played to its end: the climb goes on, and a commander that reaches the top rank stands as a giant.
_, giant = play_on(game, steer=True)
run = game("roguelike")
check(giant and any(team["rank"] == 8 for team in run["teams"]), f"no commander climbed to a giant: {run['teams']}")
check(game("errors")["count"] == 0, "errors were logged")
game.close()
