"""A free player's first month, by taps: a new save with the tutorial on, followed as a new player follows it, then
day after day the campaign, the free summons, the daily gifts, quests, passes and shop, and each mode as it opens,
with the autoplayer for the battles and never a purchase. It fails on a logged error, a screen that cannot be left, a
feature that stays out of reach, and a day with nothing to do.

    month.py DRIVE [--days 30] [--table FILE] [--log FILE]

With --table it writes the day-by-day table: what the player owns, where each mode stands, what was spent and earned.
"""
import argparse
import datetime
import json
import os
import pathlib
import re
import shutil
import sys
import tempfile

from session import (HOMEWARD_WORDS, LEAVING_WORDS, DriveFailed, Session, at_home, find_button, last_word,
                     leave_to_home, negative_balances)
from taps import Taps

CATCHER = "Tutorial/tutFocusCatcher"   # laid over the control that the hand points at
NEXT = "Tutorial/tutAssistant"          # the dialogue box: a tap anywhere on it
SKIP = "Tutorial/tutCinematicSkip"
HOLE = "Tutorial/tutHole"
# What a draw, a claim or an unlock shows over the screen, closed by the player before going on.
POPUPS = ("Reward", "UnlockCommander", "UnlockedFeature", "OpenChest", "NoticeYes", "LevelUp", "RatingPrompt")
START = "2027-01-04T08:00:00Z"  # a Monday morning
GEM, COIN = 14, 15
BATTLE_SECONDS = 480
TEN_DRAW_GEMS = 900
EXPEDITION_SECONDS = 1500
# Reward ids the table follows beside gems and coins.
SCROLLS = 18
# The battle HUD's double speed, pressed as soon as a battle shows it unlocked.
DOUBLE_SPEED = "Battle/x2Press"

# The events that the calendar opens, by their main-menu button, with their windows' tabs in the order a player goes
# through them: the tab that pays points first, the one that spends them after.
EVENTS = (
    ("buttonEventNewbie", "EventNewbie", ("newbieTab0", "newbieTab1")),
    ("buttonEventStamina", "EventStamina", ("staminaTab1", "staminaTab2", "staminaTab0", "staminaTab3")),
    ("buttonRolling", "Rolling", (None,)),
    ("buttonBossRaid", "BossRaid", ("raidTab2", "raidTab0")),
    ("buttonEventHero", "EventHero", ("heroTab1", "heroTab2", "heroTab0", "heroTab3")),
    ("buttonEventHero2", "EventHero2", ("heroTab1", "heroTab2", "heroTab0", "heroTab3")),
    ("buttonHalloween", "Halloween", ("festivalTab3", "festivalTab1")),
    ("buttonChristmas", "Christmas", ("festivalTab3", "festivalTab1")),
)
# What an event gives for nothing, taken like a claim: a free draw, spin, offer or bundle.
FREE = ("buttonFree", "spinFree", "wheelFree", "offerFree", "bundleFree", "heroBundleFree0")
# Spins paid in the event's own currency, turned while it lasts; their turning is skipped.
SPINS = ("wheelSpin", "raidSpin")
# A hero event's draws by its summon scrolls, ten at a time first, pressed while the scrolls last.
EVENT_DRAWS = ("buttonKeyx10", "buttonKey")
SKIPS = ("spinSkip", "wheelSkip", "raidSkip")
# A track's reward, claimed by a tap once its points are reached; before that the tap shows what it holds.
STEP = "stepSlot"
# The daily shop's wares, each shown as its reward above its buy button; the hero shop's likewise, in its table's order.
WARE, BUY = "Shop/reward", "Shop/buttonBuy"
HERO_WARE, HERO_BUY = "HeroShop/reward", "HeroShop/buttonBuy"
# The lineup's five places, and the presses a commander's level-up takes at most in a day.
LINEUP_SLOTS = 5
MOST_LEVEL_UPS = 60
# A commander's rarity as its card's frame shows it (blue, purple, gold, red): only gold and red ones take stars.
EPIC, LEGENDARY, MYTHIC = 1, 2, 3
RARITY = {1100: LEGENDARY, 2100: LEGENDARY, 3300: LEGENDARY, 4300: LEGENDARY, 5000: LEGENDARY,
          101000: MYTHIC, 102000: MYTHIC, 105000: MYTHIC,
          1200: EPIC, 2200: EPIC, 3200: EPIC, 4100: EPIC, 5100: EPIC}
# The shards that a gold or red commander's stars cost, worth gems to a player who wants the stars.
STAR_SHARDS = ("HeroShard:Legendary", "HeroShard:Mythic")
DIFFICULTIES = ("Easy", "Normal", "Hard")
# A level lost this often in a day is left for another day, and another open level is played in its place.
MOST_LOSSES_A_DAY = 2


COLUMNS = ("Day", "Account", "Campaign", "Normal/Hard won", "Heroes", "Lineup", "Research", "Gems", "Coins", "Tower",
           "Vault", "Forge", "Shrine", "Expedition", "Battles won/lost", "Claims", "Draws", "Bought", "Stars",
           "Events", "Event claims", "Gems spent", "Coins spent")


class Tally:
    """What one day held."""

    def __init__(self):
        self.won = 0
        self.lost = 0
        self.claims = 0
        self.draws = 0
        self.events = 0
        self.event_claims = 0
        self.bought = 0
        self.stars = 0
        self.ten_draws = 0
        self.swaps = 0
        self.research = 0
        self.spent = {GEM: 0, COIN: 0}

    def anything(self):
        return (self.won + self.lost + self.claims + self.draws + self.event_claims + self.bought + self.stars +
                self.swaps + self.research > 0)


def campaign_reached(progress):
    """The furthest level won, as chapter-level, with the hardest difficulty won there: "2-7 Easy"."""
    best = "none"
    for chapter in progress["_map"]["_campaigns"]:
        for island in chapter["_islands"]:
            won = [d["difficulty"] for d in island["dificultyProgress"] if d["isWin"]]
            if won:
                best = f"{chapter['id'] + 1}-{island['_index'] + 1} {('Easy', 'Normal', 'Hard')[max(won)]}"
    return best


def won_harder(progress):
    """How many levels have been won on Normal and on Hard."""
    islands = [island for chapter in progress["_map"]["_campaigns"] for island in chapter["_islands"]]
    return [sum(any(d["isWin"] and d["difficulty"] == difficulty for d in island["dificultyProgress"])
                for island in islands) for difficulty in (1, 2)]


def lineup(progress):
    """The lineup's levels in its order, each with its rarity's letter and its star key where it has one: "60C"."""
    formation = progress["_formation"]
    teams = {team["_id"]: team for team in formation["_teams"]}
    shown = []
    for team in (teams[i] for i in formation["playTeams"][formation["playTeamsSelect"]]["teams"]):
        star = f"*{team['star']}" if team.get("star") else ""
        shown.append(f"{team['_commanderLevel']}{'CELM'[rarity(team)]}{star}")
    return " ".join(shown)


def research_levels(progress):
    """The levels of research of every class, summed."""
    return sum(item["value"] for tree in progress["skillTree"]["skillTreeClass"] for item in tree["stats"]["items"])


def rarity(team):
    return RARITY.get(team["_commanderID"], 0)


def amount(progress, reward_id):
    for row in progress["_inventory"]["_inventoryUserDatas"]:
        if row["rewardId"] == reward_id:
            return sum(each["value"] for each in row["datas"])
    return 0


class Month:
    def __init__(self, drive, log, tutorial=True, resume=None, day=0):
        """A new save, or (`resume`) a copy of the save of a month played to `day`, going on from that day."""
        self.data = tempfile.mkdtemp(prefix="month-")
        if resume:
            shutil.copytree(resume, self.data, dirs_exist_ok=True)
        self.start = (datetime.datetime.fromisoformat(START.replace("Z", "+00:00")) + datetime.timedelta(days=day))
        self.drive = drive
        self.log = log
        self.session = None
        self.strip = Taps(self)
        # What each of the daily shop's wares costs, as its price label reads, from the game's own shop table.
        content = pathlib.Path(drive).resolve().parent.parent / "share/ostrabay/content"
        shop = json.loads((content / "config/ShopConfig.json").read_text())
        self.prices = {ware["id"]: ware["spent"].split() for ware in shop["dailyShops"]}
        self.hero_prices = {int(key): ware["spent"].split() for key, ware in shop["heroShops"].items()}
        self.hero_rewards = {int(key): ware["rewards"][0] for key, ware in shop["heroShops"].items()}
        # The coins each commander level costs, to judge whether a new commander can be raised today.
        levels = json.loads((content / "config/Commander.json").read_text())["levelUps"]
        self.level_coins = {row["level"]: sum(int(r.split()[1]) for r in row["rewards"] if r.startswith("Coin "))
                            for row in levels.values()}
        # The chapters by the names that the campaign window shows.
        terms = (content / "terms/en/home.txt").read_text().splitlines()
        self.chapters = {value.strip(): int(key.split("_")[1]) for key, _, value in
                         (line.partition("=") for line in terms) if re.fullmatch(r"ui/chapter_\d+_name ", key)}
        self.losses = {}
        self.open(tutorial)

    # The conversation with the game.

    def open(self, tutorial=False):
        utc = self.start.strftime("%Y-%m-%dT%H:%M:%SZ")
        options = ["--utc", utc] + (["--tutorial"] if tutorial else [])
        self.session = Session(self.drive, seed=7, data_dir=self.data, log=self.log, options=options)
        self("until Home 60")

    def __call__(self, line):
        return self.session(line)

    def screen(self):
        return self("screen")

    def paths(self, screen=None):
        return [button["path"] for button in (screen or self.screen())["buttons"]]

    def windows(self):
        return self.screen()["windows"]

    def tap(self, path, wait=0.6):
        self(f"tap {path}")
        self(f"wait {wait}")

    def tap_if(self, path, wait=0.6):
        if path in self.paths():
            self.tap(path, wait)
            return True
        return False

    def progress(self):
        return self("progress")["progress"]

    def home(self):
        """Home, with nothing over it; a lesson that begins on the way is followed first."""
        for _ in range(4):
            if self("tutorial")["running"] or CATCHER in self.paths():
                self.follow_tutorial()
            try:
                leave_to_home(self.session, 10)
                return
            except DriveFailed:
                if CATCHER not in self.paths() and NEXT not in self.paths():
                    raise
        leave_to_home(self.session, 25)

    def close_popups(self, most=12):
        for _ in range(most):
            screen = self.screen()
            top = [w for w in screen["windows"] if w not in ("Noti", "Tutorial")]
            if not top or top[-1] not in POPUPS:
                return
            owned = [p for p in self.paths(screen) if p.startswith(top[-1] + "/")]
            closing = [p for p in owned if last_word(p.split("/")[1]) in ("close", "back", "claim", "ok", "no")]
            self.tap((closing or owned or ["Noti/none"])[0], 0.8)
        raise DriveFailed(f"a popup stays open: {self.windows()}")

    # A day as a player who never buys lives it.

    def live_day(self):
        tally = Tally()
        self.home()
        self.claims(tally)
        self.summon(tally)
        self.losses = {}
        self.rearrange_lineup(tally)
        self.level_up(tally)
        self.research(tally)
        # What the lineup and the research leave of the coins goes to the shops.
        self.hero_shop(tally)
        self.daily_shop(tally)
        self.campaign(tally)
        self.modes(tally)
        self.events(tally)
        self.claims(tally)
        return tally

    def next_day(self):
        self.home()
        self("clock +1d")
        self("wait 3")
        self.close_popups()
        self.home()

    def check_clean(self):
        errors = self("errors")
        if errors["count"]:
            raise DriveFailed(f"errors were logged: {errors}")
        below = negative_balances(self.progress())
        if below:
            raise DriveFailed(f"balances below zero: {below}")

    def row(self, day, tally):
        p = self.progress()
        teams = p["_formation"]["_teams"]
        dungeons = {d["dungeonType"]: d["_currentLevelIndex"] for d in p["dungeon"]["dungeons"]}
        return (day, p["account"]["level"] + 1, campaign_reached(p), "/".join(str(n) for n in won_harder(p)),
                len(teams), lineup(p), research_levels(p), amount(p, GEM), amount(p, COIN),
                p["tower"]["_currentLevelIndex"], dungeons.get(0, 0), dungeons.get(1, 0), dungeons.get(2, 0),
                p["_roguelike"]["_thFloor"], f"{tally.won}/{tally.lost}", tally.claims, tally.draws, tally.bought,
                tally.stars, tally.events, tally.event_claims, tally.spent[GEM], tally.spent[COIN])

    def wallet(self):
        p = self.progress()
        return {GEM: amount(p, GEM), COIN: amount(p, COIN)}

    def spend(self, tally, before):
        after = self.wallet()
        for kind in before:
            tally.spent[kind] += max(0, before[kind] - after[kind])

    def claim_all(self, window, tally, tabs=(), most=30):
        """Taps every claim button of the window (and of each tab), closing what each claim shows."""
        for tab in (None, *tabs):
            if tab and not self.tap_if(tab, 0.5):
                continue
            for _ in range(most):
                buttons = [path for path in self.paths() if path.startswith(window + "/") and
                           "claim" in path.split("/")[1].lower() and "claimed" not in path.split("/")[1].lower()]
                if not buttons:
                    break
                before = self.progress()
                self.tap(buttons[0], 0.8)
                self.close_popups()
                if self.progress() == before:
                    break
                tally.claims += 1

    def open_and_claim(self, button, window, tally, tabs=()):
        self.home()
        self.tap("Home/tab2", 1)
        self.home()
        if not self.tap_if(button, 1):
            return
        if window in self.windows():
            self.claim_all(window, tally, tabs)
        self.home()

    def claims(self, tally):
        self.open_and_claim("Home/buttonDailyLogin", "DailyLogin", tally,
                            tabs=("DailyLogin/loginTab1", "DailyLogin/loginTab2", "DailyLogin/loginTab3"))
        self.open_and_claim("Home/buttonIdleReward", "IdleReward", tally)
        self.open_and_claim("Home/buttonActiveReward", "ActiveReward", tally)
        self.open_and_claim("Home/buttonMapChest", "MapChest", tally)
        self.open_and_claim("Home/buttonBattlePass", "BattlePassWindow", tally)
        self.home()
        self.tap("Home/tab2", 1)
        self.home()
        self.tap("Home/buttonSetting", 0.5)
        if self.tap_if("Home/settingMenuMail", 1):
            self.claim_all("Mail", tally)
        self.home()

    def daily_shop(self, tally):
        """The day's wares priced in coins, each bought while the coins pay for it; gems are kept for the draws."""
        self.home()
        self.tap("Home/tab2", 1)
        self.home()
        self.tap("Home/currencyPlus", 1)
        if self.tap_if("Shop/shopTab1", 1):
            self.buy_wares(tally, WARE, BUY, lambda record, slot: self.prices[record["_shop"]["dailyShopIds"][slot]])
        self.home()

    def hero_shop(self, tally):
        """The hero shop beside the summons: its wares priced in coins, and the shards that star a gold or red
        commander priced in gems, where the gems leave a ten-draw."""
        self.home()
        self.tap("Home/tab0", 1)
        if self.tap_if("Home/buttonHeroShop", 1) and "HeroShop" in self.windows():
            self.buy_wares(tally, HERO_WARE, HERO_BUY, lambda record, slot: self.hero_prices[slot],
                           gems=lambda slot: self.hero_rewards[slot].startswith(STAR_SHARDS))
        self.home()

    def buy_wares(self, tally, ware_name, buy_name, price_of, gems=None):
        """Buys each ware shown whose price the wallet pays: in coins always, in gems where `gems` takes its slot and
        the gems leave a ten-draw; then scrolls the list on."""
        spent = set()
        for _ in range(3):
            for _ in range(12):
                record = self.progress()
                buttons = self.screen()["buttons"]
                wares = {b["path"]: b for b in buttons if b["path"].split("[")[0] == ware_name}
                buys = [b for b in buttons if b["path"].split("[")[0] == buy_name and b["path"] not in spent]
                chosen = None
                for buy in buys:
                    # The ware is the reward just above the button, in the order of its list.
                    ware = next((path for path, w in wares.items() if abs(w["x"] - buy["x"]) < 10 and
                                 0 < buy["y"] - w["y"] < 120), None)
                    if ware is None:
                        continue
                    slot = int(ware.split("[")[1][:-1]) if "[" in ware else 0
                    kind, price = price_of(record, slot)
                    if kind == "Coin" and int(price) <= amount(record, COIN):
                        chosen = buy["path"]
                        break
                    if (kind == "Gem" and gems and gems(slot) and
                            int(price) + TEN_DRAW_GEMS <= amount(record, GEM)):
                        chosen = buy["path"]
                        break
                if not chosen:
                    break
                before = self.wallet()
                self.tap(chosen, 0.8)
                self.close_popups()
                if self.progress()["_shop"] == record["_shop"]:
                    spent.add(chosen)
                else:
                    tally.bought += 1
                    self.spend(tally, before)
            self("drag 270 800 270 400")
            self("wait 0.6")

    def summon(self, tally, most=10):
        """Each summon page's free draw, its draws by the keys or scrolls held, ten at a time while they last, and its
        full bonus bar claimed; then a ten-draw of heroes whenever the gems allow."""
        for page in ("Home/buttonHeroGacha", "Home/buttonGearGacha"):
            for button in ("Home/buttonFree", "Home/buttonKeyx10", "Home/buttonKey", "Home/pityClaim",
                           "Home/buttonGemx10"):
                for _ in range(most):
                    self.home()
                    self.tap("Home/tab0", 1)
                    self.tap_if(page, 1)
                    before = self.wallet()
                    if button == "Home/buttonGemx10" and (page != "Home/buttonHeroGacha" or
                                                          before[GEM] < TEN_DRAW_GEMS or tally.ten_draws):
                        break
                    drawn = self.progress()
                    if not self.tap_if(button, 2):
                        break
                    self.close_popups()
                    self.home()
                    after = self.progress()
                    if after == drawn:
                        break
                    if after["gacha"] != drawn["gacha"]:
                        tally.draws += 1
                        tally.ten_draws += button == "Home/buttonGemx10"
                    else:
                        tally.claims += 1
                    self.spend(tally, before)

    def rearrange_lineup(self, tally):
        """A gold or red commander takes the place of the weakest of a lower rarity in the lineup, when the coins
        held would raise it to that one's level: the grid of those outside the lineup shows the rarest first."""
        for _ in range(LINEUP_SLOTS):
            record = self.progress()
            formation = record["_formation"]
            teams = {team["_id"]: team for team in formation["_teams"]}
            chosen = formation["playTeams"][formation["playTeamsSelect"]]["teams"]
            outside = sorted((team for team in formation["_teams"] if team["_id"] not in chosen),
                             key=lambda team: -rarity(team))
            if not outside or len(chosen) < LINEUP_SLOTS:
                return
            best = outside[0]
            slot = min(range(len(chosen)),
                       key=lambda i: (rarity(teams[chosen[i]]), teams[chosen[i]]["_commanderLevel"]))
            weakest = teams[chosen[slot]]
            raising = sum(self.level_coins.get(level, 0)
                          for level in range(best["_commanderLevel"], weakest["_commanderLevel"]))
            if rarity(best) <= rarity(weakest) or raising > amount(record, COIN):
                return
            self.heroes_page()
            if self.progress()["_formation"] != formation:
                continue  # the lesson that the page began changed the lineup: choose again from what it left
            self.tap("Home/buttonTeam", 1)
            self.tap(f"PickCommander/lineup{slot}", 0.6)
            self.tap("PickCommander/gridCell", 1.5)
            self.tap_if("PickCommander/buttonBack", 1)
            after = self.progress()["_formation"]
            now = after["playTeams"][after["playTeamsSelect"]]["teams"]
            if best["_id"] not in now or weakest["_id"] in now:
                raise DriveFailed(f"the lineup {chosen} did not take commander {best['_commanderID']} in place of "
                                  f"{weakest['_commanderID']}: {now}")
            tally.swaps += 1

    def research(self, tally, most=6):
        """The research of every class: each branch raised by "Upgrade all" while the sigils and coins pay, the
        branches in turn, since one beyond a tier waits for all of them to reach it."""
        self.home()
        self.tap("Home/tab3", 1)
        filters = [path for path in self.paths() if path.split("[")[0].startswith("Home/filter")]
        for tree in filters:
            self.tap(tree, 0.6)
            for _ in range(most):
                raised = 0
                for branch in [path for path in self.paths() if path.split("[")[0] == "Home/buttonClick"]:
                    if not self.tap_if(branch, 0.8) or "SkillTreeDetail" not in self.windows():
                        continue
                    raised += self.press_while("SkillTreeDetail/buttonQuickUpgrade", tally, 4)
                    self.tap_if("SkillTreeDetail/buttonClose", 0.6)
                tally.research += raised
                if not raised:
                    break
        self.home()

    def heroes_page(self):
        """The home screen's heroes page, free of the lesson that it may begin (changing the lineup, once five
        commanders are owned): the lesson is followed, and the page shown again."""
        for _ in range(3):
            self.home()
            self.tap("Home/tab1", 1.5)
            if not self("tutorial")["running"] and CATCHER not in self.paths():
                return
            self.follow_tutorial()
        raise DriveFailed(f"the heroes page stays under a lesson: {self('tutorial')}")

    def level_up(self, tally):
        """Coins into the lineup's commanders, the rarest first, while a level-up is pressable; then a star, where
        the commander has stars and its shards pay for one, and the levels that star opens."""
        formation = self.progress()["_formation"]
        teams = {team["_id"]: team for team in formation["_teams"]}
        chosen = formation["playTeams"][formation["playTeamsSelect"]]["teams"]
        for slot in sorted(range(len(chosen)), key=lambda i: -rarity(teams[chosen[i]])):
            self.heroes_page()
            if not self.tap_if(f"Home/lineup{slot}", 1):
                continue
            for _ in range(6):
                self.tap_if("CommanderDetail/tab0", 0.6)
                self.press_while("CommanderDetail/buttonLevelUp", tally, MOST_LEVEL_UPS)
                if not self.tap_if("CommanderDetail/tab1", 0.6):
                    break
                stars = self.press_while("CommanderDetail/buttonStarUp", tally, 1)
                tally.stars += stars
                if not stars:
                    break
        self.home()

    def press_while(self, button, tally, most=10):
        """Presses the button while it is there and changes the save; how many times it did."""
        for pressed in range(most):
            before = self.wallet()
            progress = self.progress()
            if not self.tap_if(button, 0.6):
                return pressed
            self.close_popups()
            if self.progress() == progress:
                return pressed
            self.spend(tally, before)
        return most

    def campaign(self, tally, most=12):
        """The levels a player who wants every star goes for: the story on Easy first, then the open levels of the
        harder difficulties, the earlier chapters first, each chosen in the campaign window; a level lost twice today
        waits for another day. With no such level open, the home screen's own offer."""
        locked = set()
        played = 0
        for _ in range(most):
            target = self.choose_level(locked)
            if target is None and played:
                return
            result = self.play_campaign_level(target=target)
            if result == "locked":
                locked.add(target)
                continue
            if result is None:
                return
            played += 1
            if result == "win":
                tally.won += 1
            else:
                tally.lost += 1
                self.losses[target] = self.losses.get(target, 0) + 1
            if target is None:
                # The home screen's offer shows that the campaign leads on; it is not played twice in a row.
                return

    def choose_level(self, locked):
        """The next level to play as (chapter, difficulty, index), or None for the home screen's offer: of each
        chapter and difficulty, the first level whose star of winning is not won yet and whose way there is won."""
        def won(island, difficulty):
            return any(d["isWin"] for d in island["dificultyProgress"] if d["difficulty"] >= difficulty)

        chapters = [sorted(chapter["_islands"], key=lambda island: island["_index"])
                    for chapter in sorted(self.progress()["_map"]["_campaigns"], key=lambda chapter: chapter["id"])]
        candidates = []
        for chapter, islands in enumerate(chapters):
            for difficulty in range(len(DIFFICULTIES)):
                index = next((i for i, island in enumerate(islands) if not any(
                    d["isWin"] for d in island["dificultyProgress"] if d["difficulty"] == difficulty)), None)
                if index is None:
                    continue
                if index > 0:
                    open_ = won(islands[index - 1], difficulty)
                elif difficulty > 0:
                    open_ = won(islands[0], difficulty - 1) and won(islands[-1], difficulty - 1)
                else:
                    open_ = chapter == 0 or won(chapters[chapter - 1][-1], 0)
                target = (chapter, difficulty, index)
                if open_ and target not in locked and self.losses.get(target, 0) < MOST_LOSSES_A_DAY:
                    candidates.append(target)
        # The story first; then the harder runs, an early chapter's Hard beside a later one's Normal.
        candidates.sort(key=lambda t: (t[1] > 0, t[0] + t[1], t[0]))
        return candidates[0] if candidates else None

    def pick_level(self, chapter, difficulty, index):
        """Chooses the level in the open campaign window by its arrows, difficulty and level row; whether its Start
        shows."""
        names = {number: name for name, number in self.chapters.items()}
        for _ in range(len(names) + 1):
            if names[chapter] in self.screen()["texts"]:
                break
            self.tap("CampaignWindow/buttonPrev", 0.5)
        self.tap(f"CampaignWindow/button{DIFFICULTIES[difficulty]}", 0.6)
        wanted = (DIFFICULTIES[difficulty], chapter + 1, index + 1)
        for _ in range(25):
            shown = next((m for m in (re.fullmatch(r"(Easy|Normal|Hard) (\d+) - (\d+)", text)
                                      for text in self.screen()["texts"]) if m), None)
            if shown is None:
                raise DriveFailed(f"the campaign window names no level: {self.screen()['texts']}")
            at = (shown[1], int(shown[2]), int(shown[3]))
            if at == wanted:
                return "CampaignWindow/buttonStart" in self.paths()
            # One card along the level row, the way to the wanted level.
            self("drag 370 340 170 340" if at[2] < wanted[2] else "drag 170 340 370 340")
            self("wait 0.8")
        raise DriveFailed(f"the campaign window did not reach {wanted}")

    def modes(self, tally):
        """The tower's next floor, each open dungeon's entries and an expedition floor, as far as each is open."""
        self.home()
        self.tap("Home/tab4", 1)
        for card, window, start in (("Home/towerCard", "Tower", "Tower/towerStart"),
                                    ("Home/dungeonCoinCard", "Dungeon", "Dungeon/dungeonEnter"),
                                    ("Home/dungeonBlueprintCard", "Dungeon", "Dungeon/dungeonEnter"),
                                    ("Home/dungeonSigilCard", "Dungeon", "Dungeon/dungeonEnter")):
            self.home()
            self.tap("Home/tab4", 1)
            if card not in self.paths():
                self("drag 270 800 270 300")
                self("wait 0.8")
            if not self.tap_if(card, 1) or window not in self.windows():
                continue
            if window == "Tower":
                self.claim_all("Tower", tally)
            if not self.tap_if(start, 1):
                continue
            shown = self.until_battle_or(("NoticeYes",), 30)
            if "Battle" in shown:
                result = self.fight()
                tally.won += result == "win"
                tally.lost += result != "win"
        self.expedition(tally)

    def expedition(self, tally):
        """One expedition floor a day, once the mode is open: its heroes and boons are picked by the autoplayer."""
        self.home()
        self.tap("Home/tab4", 1)
        for _ in range(3):
            if "Home/roguelikeCard" in self.paths():
                break
            self("drag 270 800 270 200")
            self("wait 0.8")
        if not self.tap_if("Home/roguelikeCard", 1) or not self.tap_if("RougelikeMenu/buttonStart", 1):
            return
        if not self.tap_if("RougelikeFloor/floorStart", 1):
            return
        shown = self.until_battle_or(("NoticeYes",), 60)
        if "Battle" not in shown:
            return
        result = self.fight(EXPEDITION_SECONDS)
        tally.won += result == "win"
        tally.lost += result != "win"

    def events(self, tally):
        """Each event that the strip shows: every tab's claims and free gifts, the spins its own currency pays for and
        the steps of its track that were reached."""
        for button, window, tabs in EVENTS:
            self.home()
            self.tap("Home/tab0", 0.5)
            self.tap("Home/tab2", 1)
            self.home()
            if not self.strip.seek(f"Home/{button}", 4):
                continue
            self.tap(f"Home/{button}", 1)
            self.close_popups()
            if window not in self.windows():
                continue
            tally.events += 1
            for tab in tabs:
                if tab and not self.tap_if(f"{window}/{tab}", 0.6):
                    continue
                tally.event_claims += self.play_event_tab(window)
        self.home()

    def play_event_tab(self, window, most=40):
        """Taps what the tab gives or its currency pays for, until nothing it shows changes the save; how many did."""
        done = 0
        spent = set()
        for _ in range(most):
            paths = [p for p in self.paths() if p.startswith(window + "/") and p not in spent]
            names = {p: p.split("/")[1].split("[")[0] for p in paths}
            claims = [p for p in paths if "claim" in names[p].lower() and "claimed" not in names[p].lower()]
            free = [p for p in paths if names[p] in FREE]
            spins = [p for p in paths if names[p] in SPINS + EVENT_DRAWS]
            steps = [p for p in paths if names[p] == STEP]
            chosen = (claims + free + spins + steps or [None])[0]
            if not chosen:
                break
            before = self.progress()
            texts = self.screen()["texts"]
            self.tap(chosen, 0.6)
            skip = next((p for p in self.paths() if p.split("/")[0] == window and last_word(p) == "skip"), None)
            if skip:
                self.tap(skip, 0.6)
            self.back_to(window, chosen)
            if self.progress() == before:
                spent.add(chosen)
                # A step not yet reached shows what it holds until a press elsewhere.
                if names[chosen] == STEP and len(self.screen()["texts"]) > len(texts):
                    self("key Escape")
                    self("wait 0.5")
            else:
                done += 1
                if names[chosen] not in SPINS + EVENT_DRAWS:
                    spent.add(chosen)
        return done

    def back_to(self, window, after):
        """Closes what a tap in `window` opened over it (a draw's cards, a reward), by its own leaving buttons."""
        for _ in range(8):
            self.close_popups()
            screen = self.screen()
            shown = [w for w in screen["windows"] if w not in ("Noti", "Tutorial")]
            if shown and shown[-1] == window:
                return
            if window not in shown:
                raise DriveFailed(f"{after} left {window} for {shown}")
            button = find_button(screen, LEAVING_WORDS)
            if button:
                self(f"tap {button[0]} {button[1]}")
            else:
                self("key Escape")
            self("wait 1")
        raise DriveFailed(f"{after} left {window} covered: {self.windows()}")

    # Battles.

    def until_battle_or(self, windows, seconds=60):
        for _ in range(int(seconds * 2)):
            shown = self.windows()
            if "Battle" in shown or set(windows) & set(shown):
                return shown
            self("wait 0.5")
        raise DriveFailed(f"no battle began: {self.windows()}")

    def fight(self, seconds=BATTLE_SECONDS):
        """Plays the battle on with the autoplayer, at double speed once that is unlocked, and leaves its end window
        for home; the result."""
        for _ in range(6):
            # The HUD comes in a moment after the battle.
            screen = self.screen()
            if DOUBLE_SPEED in self.paths(screen):
                if "x1" in screen["texts"]:
                    self.tap(DOUBLE_SPEED, 0.1)
                break
            self("wait 0.5")
        result = self(f"autoplay {seconds}")["result"]
        for _ in range(40):
            screen = self.screen()
            if "Win" in screen["windows"] or "Lose" in screen["windows"]:
                break
            self("wait 0.5")
        self("wait 2")
        self.close_popups()
        # The end window's way back: home, or the mode's own window.
        ends = [p for p in self.paths() if p.split("/")[0] in ("Win", "Lose") and "Return" in p]
        if ends:
            self.tap(ends[0], 2)
        return result

    def play_campaign_level(self, follow=True, target=None):
        """The home screen's next level, or the `target` (chapter, difficulty, index) chosen in the campaign window;
        None when it cannot start (no energy), "locked" when the target cannot be played. Inside a lesson (`follow`
        false) the way home leaves what the lesson shows to the lesson."""
        go_home = self.home if follow else lambda: leave_to_home(self.session, 25)
        go_home()
        self.tap("Home/tab2", 1)
        # What the page shows on its own as it comes (an offer, the day's gifts) is closed first.
        go_home()
        if not self.tap_if("Home/buttonBattle", 1):
            if follow:
                raise DriveFailed(f"the home screen offers no battle: {self.screen()}")
            return None
        if target is not None and not self.pick_level(*target):
            return "locked"
        if "CampaignWindow/buttonStart" not in self.paths():
            if follow:
                raise DriveFailed(f"the campaign offers no level to play: {self.screen()}")
            return None
        self.tap("CampaignWindow/buttonStart", 1)
        shown = self.until_battle_or(("BuyEnergyWindow", "NoticeYes"))
        if "Battle" not in shown:
            if follow and "BuyEnergyWindow" not in shown:
                raise DriveFailed(f"the campaign's level did not start: {self.screen()}")
            return None
        return self.fight()

    # The tutorial, followed as a player follows it.

    def follow_tutorial(self, most=900):
        """Taps what the hand points at, reads what is said, plays the guided battles with the autoplayer and closes
        what a lesson shows, until no lesson runs and the home screen is free."""
        idle = 0
        for _ in range(most):
            screen = self.screen()
            paths = self.paths(screen)
            texts = screen["texts"]
            running = self("tutorial")["running"]
            if os.environ.get("MONTH_TRACE"):
                print(running, screen["windows"], paths[:6], file=sys.stderr)
            if SKIP in paths:
                self.tap(SKIP)
            elif "Drag to look around the island" in texts and CATCHER not in paths and NEXT not in paths:
                self("drag 150 500 400 520")
                self("wait 0.5")
            elif "Pinch to zoom in and out" in texts and CATCHER not in paths and NEXT not in paths:
                self("wheel 3")
                self("wheel -3")
                self("wait 0.5")
            elif NEXT in paths:
                self.tap(NEXT, 0.2)
            elif CATCHER in paths:
                self.tap(CATCHER, 0.6)
            elif HOLE in paths:
                self.tap(HOLE, 0.6)
            elif "Battle" in screen["windows"] and not {"Win", "Lose"} & set(screen["windows"]):
                self(f"autoplay 60")
            elif any(w in POPUPS for w in screen["windows"]):
                self.close_popups()
            elif "Win" in screen["windows"] and "Win/buttonReturn" in paths:
                self.tap("Win/buttonReturn", 2)
            elif "Lose" in screen["windows"] and "Lose/buttonReturn" in paths and not running:
                self.tap("Lose/buttonReturn", 2)
            elif not running and at_home(screen):
                return
            elif idle >= 6 and at_home(screen):
                # Nothing is pointed at: on to the next battle, where the lessons lead.
                self.play_campaign_level(follow=False)
            elif idle >= 6:
                # Nothing is pointed at over this screen: back towards home, as a player goes.
                button = find_button(screen, HOMEWARD_WORDS + LEAVING_WORDS)
                if button:
                    self(f"tap {button[0]} {button[1]}")
                else:
                    self("key Escape")
                self("wait 1")
            else:
                idle += 1
                self("wait 0.5")
                continue
            idle = 0
        raise DriveFailed(f"the tutorial did not end in {most} steps: {self('tutorial')}")


def write_table(path, rows):
    with open(path, "w") as table:
        table.write("| " + " | ".join(COLUMNS) + " |\n|" + "---|" * len(COLUMNS) + "\n")
        for row in rows:
            table.write("| " + " | ".join(str(cell) for cell in row) + " |\n")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("drive")
    parser.add_argument("--days", type=int, default=30)
    parser.add_argument("--table", help="where the day-by-day table goes, rewritten after each day")
    parser.add_argument("--log", default=tempfile.mktemp(prefix="month-", suffix=".log"))
    parser.add_argument("--resume", help="a month's save folder, played on from the day given by --from-day")
    parser.add_argument("--from-day", type=int, default=0)
    options = parser.parse_args()
    month = Month(options.drive, options.log, tutorial=True, resume=options.resume, day=options.from_day)
    try:
        rows = []
        if not options.resume:
            month.follow_tutorial()
            rows.append(month.row(0, Tally()))
        for day in range(options.from_day + 1, options.days + 1):
            tally = month.live_day()
            rows.append(month.row(day, tally))
            print(" | ".join(str(cell) for cell in rows[-1]), flush=True)
            if options.table:
                write_table(options.table, rows)
            if not tally.anything():
                raise DriveFailed(f"day {day} had nothing to do")
            month.check_clean()
            month.next_day()
    except DriveFailed as failure:
        sys.exit(f"{failure}")
    print(f"{options.days} days passed, 0 failed")
