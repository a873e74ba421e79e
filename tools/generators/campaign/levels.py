#!/usr/bin/env python3
"""Writes the campaign's first curve: the wave tables of the four chapters (content/tables/levels/chapter_N.csv), the
level config that names them and the islands (config/Levels.json), the island names (config/IslandsOutsideConfig.json),
the rewards (config/CampaignConfig.json) and the health of each island's houses (its `houses:` line), from the raiders'
levels and crowds beside it (raider_levels.json, raider_crowds.json). Run by hand, `levels.py CONTENT`; the files it
writes are kept and may be tuned by hand afterwards. It reads each island's docks from its file, so that the waves name
every dock and no other."""

import json
import sys
from pathlib import Path

LEVELS = {1: 12, 2: 15, 3: 20, 4: 20}
DIFFICULTIES = ["Easy", "Normal", "Hard"]

NAMES = {
    1: ["Saltmere Landing", "Heron Hill", "Twin Sands", "Lantern Spit", "Roundhaven", "Watchfire Knoll",
        "Causeway Isles", "Stillwater Ring", "Longcliff", "Two Barrows", "Sunward Strand", "Fort Brannoc"],
    2: ["Amberholm", "Reedspit", "Crescent Cove", "Bramble Twins", "Hollowdale", "Marsh Lagoon", "Foxridge",
        "Harvest Mound", "Hook of Ems", "Copper Twins", "Five Hearths", "Rainstrand", "Mistwater", "Wide Bay",
        "Aldwyn's Marshfort"],
    3: ["Frostkeep", "Icespit", "Rime Crescent", "Snowfield Pair", "Wolfden Hills", "Frozen Mere", "Whiteridge",
        "Hoarfrost Keep", "Drift Hook", "Twin Floes", "Skarn Tableland", "Long Thaw", "Glacier Lagoon", "Bay of Bells",
        "Three Cairns", "Icewatch", "Sleet Isles", "Hall of Winds", "Crag Crescent", "Vael's Ice Fortress"],
    4: ["Ashkeep", "Cinder Spit", "Ember Crescent", "Blacksand Twins", "Smoke Hills", "Scorched Lagoon", "Emberridge",
        "Beacon Keep", "Ash Hook", "Twin Cinders", "Charred Tableland", "Long Ember Shore", "Sulphur Lagoon",
        "Bay of Embers", "Three Craters", "Ashwatch", "Kiln Isles", "Hall of Smoke", "Burnt Crescent",
        "Citadel of Cinders"],
}

# Each chapter's raiders by the level at which they first come, one new kind at a time; elites from the middle of the
# chapter, its boss at the end. Chapter 4 brings back the elites and bosses of the first three.
ROSTER = {
    1: [("S1_MilitiaA", 1), ("S1_ArcherA", 2), ("S1_InfantryA", 3), ("S1_InfantryB", 4), ("S1_BruteA", 5),
        ("S1_DualWielderA", 7), ("S1_ArcherB", 8), ("S1_MilitiaB", 9)],
    2: [("S2_InfantryA", 1), ("S2_ArcherA", 2), ("S2_MilitiaA", 3), ("S2_InfantryB", 4), ("S2_ArcherB", 6),
        ("S2_MilitiaB", 7), ("S2_BruteArcherA", 9), ("S2_InfantryC", 11)],
    3: [("S3_InfantryA", 1), ("S3_ArcherA", 2), ("S3_BruteArcherA", 4), ("S3_HuscarlA", 6), ("S3_ArcherB", 8),
        ("S3_InfantryB", 11), ("S3_ArcherC", 13), ("S3_BruteA", 15)],
    4: [("S4_AmbusherA", 1), ("S4_AmbusherB", 2), ("S4_AmbusherC", 4), ("S4_AmbusherD", 6), ("S4_AmbusherE", 8),
        ("S4_BruteA", 10), ("S4_CyclopRangeA", 12), ("S4_CyclopMeleeA", 14), ("S4_CyclopGuardianA", 16)],
}
ELITES = {1: ({6, 8, 10, 11}, ["E1_BruteA"]), 2: ({8, 10, 12, 13, 14}, ["E2_BruteArcherA"]),
          3: ({10, 12, 14, 16, 17, 18, 19}, ["E3_BruteA"]),
          4: ({11, 13, 15, 17, 18, 19}, ["E1_BruteA", "E2_BruteArcherA", "E3_BruteA"])}
BOSSES = {1: ["B1_DualWielderA"], 2: ["B2_BruteArcherA"], 3: ["B3_BruteA"],
          4: ["B1_DualWielderA", "B2_BruteArcherA", "B3_BruteA"]}

HEADER = ["Level", "Difficulty", "Allow Play Time", "Wave", "Delay Time", "Wait Other Team Time", "Boat Path",
          "Boat Speed", "Attacker ID", "Attacker Level", "Quantity"]


def docks_of(content, chapter, level):
    text = (content / "islands" / f"{chapter}-{level}.txt").read_text()
    return text.split("map:", 1)[1].count("~D")


def progress(chapter, level):
    """The level's place in the whole campaign, from 0."""
    return sum(LEVELS[c] for c in range(1, chapter)) + level - 1


# The level of the ordinary raiders of each level, by chapter and difficulty (elites and bosses: `leader_level`). It is
# what the difficulty curve is tuned by: tools/tuning/calibrate.py sets it from what the lineup was measured to need,
# and it may be edited by hand.
RAIDER_LEVELS = json.loads((Path(__file__).resolve().parent / "raider_levels.json").read_text())


CONTENT = Path(__file__).resolve().parents[3] / "content"
# The raider table's highest level: a raider above it fights as one at it.
ATTACKER_LEVELS = CONTENT / "tables/upgrades/attacker_level.csv"
RAIDER_TOP = max(int(line.split(",")[0]) for line in ATTACKER_LEVELS.read_text().splitlines()[1:] if line.strip())


def raider_level(chapter, level, difficulty):
    return RAIDER_LEVELS[str(chapter)][DIFFICULTIES[difficulty]][level - 1]


# The share of the budget below that each level's ordinary raiders fill, by chapter and difficulty: calibrate.py lowers
# it where the battle at the lowest lineup that wins runs long, and it may be edited by hand.
RAIDER_CROWDS = json.loads((Path(__file__).resolve().parent / "raider_crowds.json").read_text())


def crowd(chapter, level, difficulty):
    return RAIDER_CROWDS[str(chapter)][DIFFICULTIES[difficulty]][level - 1]


def leads(chapter, level, kind):
    """Whether `kind` comes as the level's elite or boss."""
    if kind in BOSSES[chapter] and level == LEVELS[chapter]:
        return True
    elite_levels, elites = ELITES[chapter]
    return level in elite_levels and elites[level % len(elites)] == kind


def leader_level(chapter, level, difficulty, kind):
    """An elite comes one level above the level's ordinary raiders and a boss two; the last chapter's elites and bosses
    return at least one level above the highest that they had before on the same difficulty, within the table."""
    own = min(RAIDER_TOP, raider_level(chapter, level, difficulty) + (2 if kind.startswith("B") else 1))
    if chapter < 4:
        return own
    before = [leader_level(c, n, difficulty, kind) for c in range(1, 4) for n in range(1, LEVELS[c] + 1)
              if leads(c, n, kind)]
    return min(RAIDER_TOP, max([own] + [top + 1 for top in before]))


def house_health(chapter, level):
    """A torch burns as hard at 4-20 as at 1-1, so the houses hold more the further the level lies; the first lessons
    keep the plain 150."""
    p = progress(chapter, level)
    return 150 if p < 3 else round((150 + 9 * p) / 10) * 10


def write_house_health(content, chapter, level):
    # The line keeps its place among the island's others; an island without one gets it before its map.
    path = content / "islands" / f"{chapter}-{level}.txt"
    lines, line = path.read_text().splitlines(), f"houses: {house_health(chapter, level)}"
    found = [index for index, text in enumerate(lines) if text.startswith("houses:")]
    if found:
        lines[found[0]] = line
    else:
        lines.insert(lines.index("map:"), line)
    path.write_text("\n".join(lines) + "\n")


# What a battle holds, in ordinary raiders: at the lowest lineup that wins, the teams take some 10 s a raider and a
# wave some 20 s more for the boats' run in and the landing, and a battle lasts one to four minutes. The further the
# level and the harder, the more come; their level carries the rest of the climb. An elite or a boss takes the place
# of several, for its health.
RAIDERS_FIRST, RAIDERS_LAST = 8, 16
RAIDERS_PER_DIFFICULTY = 2
ELITE_SHARE, BOSS_SHARE = 4, 6
# A cyclops carries half as much health again as the later ambushers and twice the first two's, hits as hard as the
# first two and burns houses while it is fought, so it takes the place of two in a crew.
CYCLOPS_SHARE = 2
FEWEST_RAIDERS = 5


def is_cyclops(kind):
    return kind.startswith("S4_Cyclop")


def share_of(kind):
    """How many ordinary raiders one raider of an ordinary kind stands for."""
    return CYCLOPS_SHARE if is_cyclops(kind) else 1


def raider_budget(chapter, level, difficulty):
    p = progress(chapter, level)
    last = progress(4, LEVELS[4])
    return round(RAIDERS_FIRST + (RAIDERS_LAST - RAIDERS_FIRST) * p / last) + RAIDERS_PER_DIFFICULTY * difficulty


def boat_speed(chapter, level):
    """The first lessons sail in slowly, so that a new player sees the boats come."""
    return 4.5 if chapter == 1 and level <= 3 else 5.5 + 0.25 * chapter


def level_boats(chapter, level, difficulty, docks, crowd_share):
    """The level's boats in order, each [wave, kind, quantity], with `crowd_share` of its budget."""
    count = LEVELS[chapter]
    kinds = [kind for kind, first in ROSTER[chapter] if first <= level]
    newest = max(ROSTER[chapter], key=lambda entry: entry[1] if entry[1] <= level else -1)[0]
    # Three waves; Hard brings a fourth in the second half of a chapter, and in the first three lessons.
    waves = 3 + (1 if difficulty == 2 and (level > count // 2 or (chapter == 1 and level <= 3)) else 0)
    boss_level = level == count
    elite_level = level in ELITES[chapter][0]
    boats = []  # (wave, kind, quantity), the quantities of ordinary crews set below
    for wave in range(1, waves + 1):
        size = min(docks, 1 + (wave + difficulty + (3 * level) // count) // 3)
        if chapter == 1 and level <= 2:
            size = min(size, wave)
        cyclopes = 0
        for boat in range(size):
            # The newest kind leads the level's waves; the others take turns. A wave brings one cyclops at most: its
            # place in a second boat goes to the next kind that is none.
            turn = (boat * 5 + wave * 3 + level) % len(kinds)
            kind = newest if (boat + wave) % 3 == 0 or len(kinds) == 1 else kinds[turn]
            if is_cyclops(kind) and cyclopes:
                kind = next(kinds[(turn + step) % len(kinds)] for step in range(len(kinds))
                            if not is_cyclops(kinds[(turn + step) % len(kinds)]))
            cyclopes += is_cyclops(kind)
            boats.append([wave, kind, 0])
        if elite_level and wave == (waves + 1) // 2 + (1 if waves > 2 else 0):
            elites = ELITES[chapter][1]
            boats.append([wave, elites[level % len(elites)], 1 + (1 if difficulty == 2 else 0)])
        if boss_level and wave == waves:
            # The last chapter's bosses return stronger than they were (`leader_level`), one boat of each.
            for boss in BOSSES[chapter]:
                boats.append([wave, boss, 1])
    share_crews(boats, chapter, level, difficulty, crowd_share)
    return boats, waves


def level_rows(chapter, level, difficulty, docks):
    boats, waves = level_boats(chapter, level, difficulty, docks, crowd(chapter, level, difficulty))
    level_of = raider_level(chapter, level, difficulty)
    speed = boat_speed(chapter, level)
    allow = min(240, 60 + 30 * waves + 4 * len(boats))
    rows = []
    previous_wave = 0
    for index, (wave, kind, quantity) in enumerate(boats):
        first = wave != previous_wave
        previous_wave = wave
        delay = 1.0 if first else 3.0 + (index * 7 % 5)
        wait = 2.0 if kind.startswith(("E", "B")) else 0.0
        level_here = leader_level(chapter, level, difficulty, kind) if kind.startswith(("E", "B")) else level_of
        path = index % docks
        rows.append([level, DIFFICULTIES[difficulty], allow, wave, delay, wait, path,
                     round(speed + (index % 3) * 0.25, 2), kind, level_here, quantity])
    return rows


def boat_share(kind):
    """How many ordinary raiders one raider of a boat of `kind` stands for."""
    return BOSS_SHARE if kind.startswith("B") else ELITE_SHARE if kind.startswith("E") else share_of(kind)


def crowd_weight(chapter, level, difficulty, crowd_share, content=CONTENT):
    """What all of the level's raiders stand for, in ordinary raiders, with `crowd_share` of its budget."""
    boats, _ = level_boats(chapter, level, difficulty, docks_of(content, chapter, level), crowd_share)
    return sum(quantity * boat_share(kind) for _, kind, quantity in boats)


def leave_boats_out(crews, budget):
    """Where the crews, one raider a boat, would still bring more than `budget`, the wave with the most ordinary boats
    (the earlier of two) leaves its last one out, until they fit or each wave keeps one."""
    while sum(share_of(boat[1]) for boat in crews) > budget:
        waves = {}
        for boat in crews:
            waves.setdefault(boat[0], []).append(boat)
        fullest = max(waves.values(), key=lambda wave: (len(wave), -wave[0][0]))
        if len(fullest) == 1:
            return crews
        crews = [boat for boat in crews if boat is not fullest[-1]]
    return crews


def share_crews(boats, chapter, level, difficulty, crowd_share):
    """Shares the level's raiders among its ordinary boats, the later waves getting more, 1 to 12 a boat; boats that
    the crowd leaves without a raider stay at home."""
    if chapter == 1 and level <= 3 and difficulty <= 1:
        # The first lessons: four raiders a boat, five in the last wave, enough for every team to fill its meter. On
        # Normal the same crowds come, stronger, so that the lessons played again ask more than the start lineup.
        for boat in boats:
            boat[2] = 4 + (1 if boat[0] >= 3 else 0)
        return
    crews = [boat for boat in boats if not boat[1].startswith(("E", "B"))]
    leaders = sum(boat[2] * boat_share(boat[1]) for boat in boats if boat[1].startswith(("E", "B")))
    # The crowd is a share of the budget or, where the boats at one raider each already bring more, of what they bring.
    least = sum(share_of(boat[1]) for boat in crews)
    ordinary = max(raider_budget(chapter, level, difficulty) - leaders, least) * crowd_share
    budget = max(FEWEST_RAIDERS, round(ordinary))
    kept = leave_boats_out(crews, budget)
    boats[:] = [boat for boat in boats if any(boat is crew for crew in kept) or boat[1].startswith(("E", "B"))]
    crews = kept
    weights = [boat[0] + 1 for boat in crews]
    given = 0
    for index, boat in enumerate(crews):
        # What the boats so far should carry between them, rounded, less what they were given.
        share = round(budget * sum(weights[:index + 1]) / sum(weights)) - given
        boat[2] = max(1, min(12, round(share / share_of(boat[1]))))
        given += boat[2] * share_of(boat[1])


def item(kind, amount):
    return f"{kind} {int(amount)}"


# The Easy lineup that the curve aims at, by the level's place in the campaign: EASY_CLIMB commander levels for every
# level played, from level 1 at 1-1.
EASY_CLIMB = 0.7
LINEUP = 3  # commanders in the start lineup


def level_up_prices(content):
    """The coins that each commander level costs to leave, by level."""
    ups = json.loads((content / "config" / "Commander.json").read_text())["levelUps"]
    prices = {}
    for entry in ups.values():
        items = dict(reward.rsplit(" ", 1) for reward in entry["rewards"])
        prices[entry["level"]] = int(items.get("Coin", 0))
    return prices


def lineup_coins(prices, p):
    """What raising the whole lineup over the commander levels that the aim climbs at place `p` costs, the price
    taken between the two levels it lies on."""
    aim = 1 + EASY_CLIMB * p
    low = int(aim)
    price = prices.get(low, 0) + (prices.get(low + 1, prices.get(low, 0)) - prices.get(low, 0)) * (aim - low)
    return LINEUP * EASY_CLIMB * price


def rewards(chapter, level, difficulty, prices):
    p = progress(chapter, level)
    scale = [1, 1.6, 2.4][difficulty]
    # Lineups grow dearer with every level, so a win pays more the further it lies. The first win pays at least half
    # as much again as the commander levels that the next Easy level asks for, so that a level or two of the curve
    # read high is paid from what was saved; replays keep the plainer curve.
    coins = round((300 + 90 * p + 4 * p * p) * scale / 10) * 10
    first_coins = max(coins, round(1.5 * lineup_coins(prices, p) * scale / 10) * 10)
    gems = round((10 + p // 2) * scale)
    first = [item("Coin", first_coins), item("Gem", gems)]
    if chapter == 1 and level <= 2 and difficulty == 0:
        # Enough for the first commander's second level.
        first = [item("Coin", 600), item("ExpCommander", 10), item("Gem", 20)]
    elif level % 3 == 0:
        first.append(item("ExpCommander", 5 + p // 4))
    chance = {"reward": item("GachaKey:SilverKey", 1), "rate": 25 if level % 4 == 0 else 0}
    if level == LEVELS[chapter]:
        chance = {"reward": item("GachaKey:GoldKey", 1), "rate": 50}
    return {
        "chapter": chapter - 1, "difficulty": DIFFICULTIES[difficulty], "level": level - 1,
        "levelId": NAMES[chapter][level - 1],
        "firstRewardWin": first,
        "rewardWin": [item("Coin", coins // 3)],
        "rewardLost": [],
        "firstWinCommanderCard": 5 + p // 6 + difficulty,
        "winCommanderCard": 1 + difficulty,
        "RateReward": chance,
        "rewardRequipment": [item("Gem", 5 + gems // 2), item("Coin", coins // 2), item("Gem", 10 + gems)],
    }


def chests(chapter):
    difficultys = {}
    for difficulty, name in enumerate(DIFFICULTIES):
        scale = [1, 2, 3][difficulty] * chapter
        difficultys[name] = {"difficulty": name, "rewards": [
            item("Gem", 30 * scale), item("GachaKey:SilverKey", 1 + difficulty), item("Gem", 80 * scale)]}
    return {"chapterId": chapter - 1, "difficultys": difficultys}


def main():
    content = Path(sys.argv[1])
    tables = content / "tables" / "levels"
    tables.mkdir(parents=True, exist_ok=True)
    chapters, names, islands = [], {}, []
    prices = level_up_prices(content)
    for chapter, count in LEVELS.items():
        lines = [",".join(HEADER)]
        for difficulty in range(3):
            for level in range(1, count + 1):
                docks = docks_of(content, chapter, level)
                if difficulty == 0:
                    write_house_health(content, chapter, level)
                for row in level_rows(chapter, level, difficulty, docks):
                    lines.append(",".join(str(cell) for cell in row))
        (tables / f"chapter_{chapter}.csv").write_text("\n".join(lines) + "\n")
        islands.append({"islandARs": [f"islands/{chapter}-{level}" for level in range(1, count + 1)]})
        for level in range(1, count + 1):
            names[NAMES[chapter][level - 1]] = {"boatPathCount": docks_of(content, chapter, level),
                                                "assetReferenceGUID": f"islands/{chapter}-{level}"}
        chapters.append({"chapterId": chapter - 1,
                         **{key: [rewards(chapter, level, d, prices) for level in range(1, count + 1)]
                            for d, key in enumerate(["easyLevel", "normalLevel", "hardLevel"])}})
    config = content / "config"
    levels = json.loads((config / "Levels.json").read_text()) if (config / "Levels.json").exists() else {}
    levels["chapterIslandARs"] = islands
    levels["chaptersTextAssets"] = [f"levels/chapter_{chapter}" for chapter in LEVELS]
    (config / "Levels.json").write_text(json.dumps(levels, indent=2) + "\n")
    # The islands of the other modes, written elsewhere, are kept after the campaign's.
    outside = config / "IslandsOutsideConfig.json"
    kept = json.loads(outside.read_text())["islands"] if outside.exists() else {}
    names.update({name: island for name, island in kept.items() if name not in names})
    outside.write_text(json.dumps({"islands": names}, indent=2) + "\n")
    campaign = {"chapters": chapters, "mapChest": {str(c - 1): chests(c) for c in LEVELS}}
    (config / "CampaignConfig.json").write_text(json.dumps(campaign, indent=2) + "\n")


if __name__ == "__main__":
    main()
