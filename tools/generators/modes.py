#!/usr/bin/env python3
"""Writes the content of the tower and the dungeons (docs/events.md): their wave pools, reward curves, milestones and
shop. Run `modes.py CONTENT` after changing a table here; the islands are kept as ordinary island files."""

import json
import sys
from pathlib import Path

# Pools of waves. Every level draws one pool of its kind at random: a boss pool every 25th level, a special pool (an
# elite's) every other 5th, a normal one otherwise; the raiders' level is the level's number, and their strength grows
# with it by the mode's cycle (tools/generators/troops.py). A wave is a list of boats (kind, quantity), at most as many
# as the island has docks, the first leaving at once and each next one `BOAT_GAP` seconds later.
BOAT_GAP = 3.0
BOAT_SPEEDS = [6.0, 6.25, 6.5, 6.0]

TOWER = {
    "Normal": [
        [[("S2_MilitiaA", 2), ("S2_InfantryA", 2)], [("S2_ArcherA", 2), ("S2_InfantryA", 2), ("S2_MilitiaA", 2)],
         [("S2_InfantryB", 3), ("S2_ArcherA", 2), ("S2_MilitiaB", 2)]],
        [[("S2_InfantryA", 2), ("S2_ArcherB", 2)], [("S2_MilitiaB", 3), ("S2_InfantryB", 2)],
         [("S2_InfantryC", 2), ("S2_ArcherB", 2), ("S2_MilitiaA", 3)]],
        [[("S2_MilitiaB", 3)], [("S2_InfantryA", 2), ("S2_ArcherA", 2), ("S2_InfantryB", 2)],
         [("S2_BruteArcherA", 1), ("S2_InfantryC", 2), ("S2_ArcherB", 2), ("S2_MilitiaB", 2)]],
        [[("S2_ArcherA", 2), ("S2_MilitiaA", 2)], [("S2_InfantryC", 2), ("S2_MilitiaB", 2)],
         [("S2_InfantryB", 2), ("S2_BruteArcherA", 1), ("S2_ArcherA", 2), ("S2_InfantryA", 2)]],
    ],
    "Special": [
        [[("S2_InfantryA", 2), ("S2_MilitiaA", 2)], [("S2_ArcherB", 2), ("S2_InfantryB", 2)],
         [("E2_BruteArcherA", 1), ("S2_MilitiaB", 2), ("S2_InfantryC", 2)]],
        [[("S2_MilitiaB", 2), ("S2_ArcherA", 2)], [("S2_InfantryC", 2), ("S2_MilitiaA", 2)],
         [("S2_InfantryB", 2), ("E2_BruteArcherA", 1), ("S2_ArcherB", 2)]],
    ],
    "Boss": [
        [[("S2_MilitiaA", 2), ("S2_InfantryA", 2)], [("S2_InfantryA", 2), ("S2_ArcherA", 2)],
         [("E2_BruteArcherA", 1), ("S2_MilitiaB", 2)]],
    ],
}

DUNGEON = {
    "Normal": [
        [[("SD_InfantryA", 2), ("SD_ArcherA", 2)], [("SD_InfantryA", 2), ("SD_ArcherB", 2), ("SD_InfantryB", 2)],
         [("SD_InfantryB", 3), ("SD_ArcherA", 2), ("SD_ArcherC", 2)]],
        [[("SD_InfantryB", 2), ("SD_ArcherB", 2)], [("SD_InfantryA", 3), ("SD_ArcherC", 2)],
         [("SD_BruteA", 1), ("SD_InfantryB", 2), ("SD_ArcherD", 2)]],
        [[("SD_ArcherA", 2), ("SD_InfantryA", 2)], [("SD_InfantryB", 2), ("SD_ArcherB", 2), ("SD_ArcherA", 2)],
         [("SD_BruteArcherA", 1), ("SD_InfantryA", 3), ("SD_ArcherC", 2)]],
    ],
    "Special": [
        [[("SD_InfantryA", 2), ("SD_ArcherA", 2)], [("SD_InfantryB", 2), ("SD_ArcherB", 2)],
         [("BD_BruteA", 1), ("SD_InfantryB", 2), ("SD_ArcherC", 2)]],
        [[("SD_InfantryB", 2), ("SD_ArcherB", 2)], [("SD_ArcherC", 2), ("SD_InfantryA", 2)],
         [("BD_BruteB", 1), ("SD_InfantryA", 2), ("SD_ArcherD", 2)]],
    ],
    "Boss": [
        [[("SD_InfantryA", 2), ("SD_ArcherB", 2)], [("SD_ArcherC", 2), ("SD_InfantryA", 2)],
         [("BD_BruteA", 1), ("SD_InfantryB", 2)]],
    ],
}

HEADER = "Pool Type,Pool Level,Wave,Delay Time,Wait Other Team Time,Boat Path,Boat Speed,Attacker ID,Quantity"


def pool_rows(pools):
    rows = [HEADER]
    for kind, plans in pools.items():
        for number, plan in enumerate(plans, 1):
            for wave, boats in enumerate(plan, 1):
                for index, (attacker, quantity) in enumerate(boats):
                    rows.append(f"{kind},{number},{wave},{1 + BOAT_GAP * index:.1f},0.0,0,"
                                f"{BOAT_SPEEDS[index % len(BOAT_SPEEDS)]},{attacker},{quantity}")
    return "\n".join(rows) + "\n"


def curve(start, rank0, rank1, unlock):
    return {"amountStart": start, "amountRank0": rank0, "amountRank1": rank1, "levelUnlockRank1": unlock}


# Twelve milestones, one every five levels (a multiple of six, so that past them the last six repeat in step).
MILESTONES = ["Gem 50", "TowerCoin 150", "Coin 20000", "Blueprints:Any 10", "GachaKey:GoldKey 1", "Gem 120",
              "Gem 80", "TowerCoin 250", "Coin 40000", "Blueprints:Any 20", "GachaKey:GoldKey 2", "Gem 200"]

TOWER_SHOP = [("TowerCoin 200", ["Gem 60"], 3), ("TowerCoin 150", ["Coin 30000"], 5),
              ("TowerCoin 120", ["Blueprints:Any 5"], 5), ("TowerCoin 300", ["GachaKey:GoldKey 1"], 2),
              ("TowerCoin 80", ["Revive 1"], 3), ("TowerCoin 250", ["Sigil 40"], 3)]


def tower_config():
    return {
        "rewards": [{"id": i, "point": 5 * i + 4, "rewards": [reward]} for i, reward in enumerate(MILESTONES)],
        # The daily reward goes by tier (the cleared levels over 5), the win rewards by level.
        "coinDailyReward": curve(5000, 1500, 1000, 10),
        "tokenDailyReward": curve(2, 1, 1, 10),
        "towerCoinDailyReward": curve(40, 10, 5, 10),
        "winCoinReward": curve(1500, 120, 80, 50),
        "winExpHeroReward": curve(300, 40, 30, 50),
        "winTowerCoinReward": "TowerCoin 10",
        "winTowerCoinSpecialReward": "TowerCoin 40",
        "towerShops": [{"id": i, "spent": spent, "rewards": rewards, "profit": 0, "limit": limit,
                        "bundleResetType": "Week"} for i, (spent, rewards, limit) in enumerate(TOWER_SHOP)],
    }


def dungeon_config():
    return {"DungeonRewards": [
        dict(curve(12000, 2500, 2000, 20), dungeonType="Coin"),
        dict(curve(6, 1, 1, 20), dungeonType="Blueprint"),
        dict(curve(20, 5, 4, 20), dungeonType="Sigil"),
    ]}


def main():
    content = Path(sys.argv[1])
    (content / "tables/levels/tower.csv").write_text(pool_rows(TOWER))
    (content / "tables/levels/dungeon.csv").write_text(pool_rows(DUNGEON))
    for name, config in (("TowerConfigAsset", tower_config()), ("DungeonConfigAsset", dungeon_config())):
        (content / f"config/{name}.json").write_text(json.dumps(config, indent=1) + "\n")


if __name__ == "__main__":
    main()
