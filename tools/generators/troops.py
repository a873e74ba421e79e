#!/usr/bin/env python3
"""Writes the troop content from the tables below: the stat, skill and knock tables under content/tables/troops and
content/tables/upgrades, the troop, commander and upgrade configs, and the English names and skill texts.

Edit the numbers here and run the script again; the files it writes are committed beside it. The knock tables are
spread from a small matrix of classes (KNOCK_* below) over every pair of commander and raider kind.
"""

import csv
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from troop_skills import BOSS_SKILLS, COMMANDER_SKILLS, SKILL_LADDER  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent / "art"))
from cast import CAST  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
TABLES = CONTENT / "tables"

CELL = 5 / 3  # metres of a battle cell

# ---------------------------------------------------------------------------------------------------------------------
# Commanders: class, rarity, name, and how each one leans away from its class (attack, health, defense, crit rate,
# attack speed, move speed).
COMMANDERS = [
    # id, class, rarity, name, (atk, hp, def, crit, atkspd, move)
    ("SwordA", "Sword", "Common", "Eirik", (1.0, 1.0, 1.0, 1.0, 1.0, 1.0)),
    ("SwordB", "Sword", "Legendary", "Sigrun", (1.0, 0.95, 0.95, 1.4, 1.05, 1.05)),
    ("SwordC", "Sword", "Epic", "Harald", (1.1, 1.0, 1.0, 1.0, 0.95, 0.97)),
    ("SwordD", "Sword", "Common", "Brenna", (0.95, 0.95, 1.0, 1.1, 1.1, 1.03)),
    ("ShieldA", "Shield", "Common", "Torvald", (1.0, 1.05, 1.0, 1.0, 1.0, 1.0)),
    ("ShieldB", "Shield", "Legendary", "Ingrid", (0.95, 1.15, 1.0, 1.0, 1.0, 1.0)),
    ("ShieldC", "Shield", "Epic", "Bjorn", (1.1, 1.0, 1.0, 1.0, 1.0, 0.97)),
    ("ShieldD", "Shield", "Common", "Halla", (1.0, 1.0, 1.08, 1.0, 1.0, 1.0)),
    ("SpearA", "Spear", "Common", "Leif", (1.05, 1.0, 1.0, 1.0, 1.0, 1.0)),
    ("SpearB", "Spear", "Common", "Astrid", (1.0, 1.0, 0.95, 1.1, 1.05, 1.05)),
    ("SpearC", "Spear", "Epic", "Ragna", (1.05, 1.0, 1.0, 1.1, 1.0, 1.0)),
    ("SpearD", "Spear", "Legendary", "Orm", (1.05, 1.05, 1.0, 1.2, 1.0, 1.0)),
    ("BowA", "Bow", "Common", "Freya", (1.0, 1.0, 1.0, 1.0, 1.0, 1.0)),
    ("BowB", "Bow", "Epic", "Kari", (1.08, 0.95, 1.0, 1.2, 0.95, 1.0)),
    ("BowC", "Bow", "Common", "Tove", (0.95, 1.0, 1.0, 1.0, 1.1, 1.0)),
    ("BowD", "Bow", "Legendary", "Ulf", (1.05, 1.0, 1.0, 1.2, 1.0, 1.0)),
    ("MageA", "Mage", "Legendary", "Solveig", (1.05, 1.0, 1.0, 1.0, 1.0, 1.0)),
    ("MageB", "Mage", "Epic", "Yrsa", (1.0, 1.0, 1.0, 1.1, 1.05, 1.0)),
    ("MageC", "Mage", "Common", "Hild", (0.95, 1.05, 1.05, 1.0, 1.0, 1.0)),
    ("MageD", "Mage", "Common", "Ivar", (1.0, 1.05, 1.0, 1.0, 1.0, 1.0)),
    ("SwordSA", "Sword", "Mythic", "Valka", (1.05, 1.0, 1.0, 1.3, 1.05, 1.05)),
    ("ShieldSA", "Shield", "Mythic", "Gunnar", (1.0, 1.1, 1.05, 1.0, 1.0, 1.0)),
    ("MageSA", "Mage", "Mythic", "Runa", (1.05, 1.0, 1.0, 1.2, 1.0, 1.0)),
]

RARITY_SCALE = {"Common": 1.0, "Epic": 1.15, "Legendary": 1.32, "Mythic": 1.5}

# The commander of each class at level 1, before rarity: attack, health, defense, crit rate, crit damage, damage
# resistance rate and amount, move speed, attack speed, accuracy, rage to cast. Rage comes at 10 a blow of the
# commander's, 5 a blow of a soldier's and 5 a blow taken: a team fills its meter in about five kills of militia at
# its own level, so every team casts in the first battle, and in a few seconds of a full fight later on.
COMMANDER_CLASS = {
    "Sword": dict(atk=62, hp=950, df=12, crit=0.10, critdmg=1.5, resrate=0.10, res=0.20, move=4.3, atkspd=1.0,
                  acc=1.0, rage=320),
    "Shield": dict(atk=42, hp=1500, df=26, crit=0.05, critdmg=1.3, resrate=0.25, res=0.30, move=3.7, atkspd=0.8,
                   acc=1.0, rage=300),
    "Spear": dict(atk=54, hp=1150, df=18, crit=0.08, critdmg=1.4, resrate=0.15, res=0.25, move=3.9, atkspd=0.9,
                  acc=1.0, rage=320),
    "Bow": dict(atk=56, hp=720, df=8, crit=0.12, critdmg=1.5, resrate=0.05, res=0.15, move=3.9, atkspd=0.8,
                acc=0.85, rage=300),
    "Mage": dict(atk=66, hp=680, df=7, crit=0.08, critdmg=1.4, resrate=0.05, res=0.15, move=3.6, atkspd=0.6,
                 acc=0.9, rage=280),
}

# A class's soldiers: their share of the commander's attack, health and defense ("a"), and their own other stats.
SOLDIER_CLASS = {
    "Sword": dict(factor=0.30, crit=0.06, critdmg=1.3, resrate=0.05, res=0.15, move=4.1, atkspd=1.0, acc=1.0),
    "Shield": dict(factor=0.30, crit=0.03, critdmg=1.2, resrate=0.20, res=0.30, move=3.5, atkspd=0.8, acc=1.0),
    "Spear": dict(factor=0.30, crit=0.05, critdmg=1.3, resrate=0.10, res=0.20, move=3.7, atkspd=0.85, acc=1.0),
    "Bow": dict(factor=0.28, crit=0.08, critdmg=1.4, resrate=0.0, res=0.0, move=3.7, atkspd=0.7, acc=0.8),
    "Mage": dict(factor=0.28, crit=0.05, critdmg=1.3, resrate=0.0, res=0.0, move=3.4, atkspd=0.55, acc=0.85),
}

# A class's kind config, shared by the commander and its soldiers: attack, chase and sight ranges, scan, how long it
# waits before its first blow, whether it runs at a target in line, the gathering stop chance, and the archer extras.
# Shields step out to a raider within their short chase, or a torch thrower that stands off a house a few metres from
# them would burn it down unopposed; spears hold their ground.
DEFENDER_KIND = {
    "Sword": dict(attack=1.8, chase=14, sight=18, scan="Melee", idle=(0.2, 0.5), inline=True, stop=0.75),
    "Shield": dict(attack=1.7, chase=7, sight=16, scan="Melee", idle=(0.5, 1.0), inline=True, stop=0.4),
    "Spear": dict(attack=2.6, chase=6, sight=16, scan="Melee", idle=(0.3, 0.7), inline=False, stop=0.4),
    "Bow": dict(attack=11, chase=4, sight=22, scan="Range", idle=(0.3, 0.8), inline=False, stop=0.3,
                arrow=18, climb=0.06),
    "Mage": dict(attack=9, chase=4, sight=20, scan="Range", idle=(0.5, 1.0), inline=False, stop=0.3,
                 arrow=12, climb=0.03),
}

# A team's one colour, its commander's: the portraits' dress, the troops' cloth, the card and the bars.
TEAM_COLOUR = {commander.id: commander.colour for commander in CAST}

# ---------------------------------------------------------------------------------------------------------------------
# Raiders: class, attack, health, defense, crit rate, move speed, attack speed, accuracy, rage (bosses), torch damage,
# attack range, and for the brutes the radius of their area blow. A house holds 150 and the torch damage does not grow
# with level: five militia burn one down in about 20 s, a cyclops alone in well under half a minute. A boss gains rage from every blow a whole team lands
# on it, so its meter is long.
R = dict  # shorthand for the rows below
RAIDERS = {
    # Chapter 1: light raiders, one brute, the first elite and boss.
    "S1_MilitiaA": R(cls="Militia", atk=20, hp=110, df=2, crit=0.05, move=3.5, spd=0.8, house=4),
    "S1_MilitiaB": R(cls="Militia", atk=23, hp=130, df=2, crit=0.05, move=3.6, spd=0.85, house=4),
    "S1_ArcherA": R(cls="Archer", atk=18, hp=80, df=1, crit=0.08, move=3.4, spd=0.55, acc=0.75, house=3, range=10),
    "S1_ArcherB": R(cls="Archer", atk=20, hp=90, df=1, crit=0.08, move=3.5, spd=0.6, acc=0.78, house=3, range=11),
    "S1_InfantryA": R(cls="Infantry", atk=25, hp=170, df=3, crit=0.06, move=3.3, spd=0.8, house=5),
    "S1_InfantryB": R(cls="Infantry", atk=27, hp=190, df=4, crit=0.06, move=3.3, spd=0.8, house=5),
    "S1_BruteA": R(cls="Brute", atk=30, hp=300, df=5, crit=0.05, move=2.9, spd=0.55, house=8, aoe=1.4),
    "S1_DualWielderA": R(cls="DualWielder", atk=22, hp=160, df=3, crit=0.10, move=4.3, spd=1.3, house=5),
    "E1_BruteA": R(cls="Brute", atk=48, hp=1800, df=10, crit=0.08, move=3.0, spd=0.6, house=15, aoe=1.6, rage=700),
    "B1_DualWielderA": R(cls="DualWielder", atk=65, hp=2400, df=12, crit=0.12, move=4.0, spd=1.2, house=15,
                         rage=900),
    # Chapter 2: heavier infantry, spear throwers, brute archers.
    "S2_MilitiaA": R(cls="Militia", atk=24, hp=135, df=2, crit=0.05, move=3.6, spd=0.85, house=5),
    "S2_MilitiaB": R(cls="Militia", atk=27, hp=155, df=3, crit=0.05, move=3.6, spd=0.85, house=6),
    "S2_InfantryA": R(cls="Infantry", atk=30, hp=205, df=4, crit=0.06, move=3.4, spd=0.8, house=6),
    "S2_InfantryB": R(cls="Infantry", atk=32, hp=225, df=4, crit=0.07, move=3.4, spd=0.8, house=6),
    "S2_InfantryC": R(cls="Infantry", atk=34, hp=245, df=5, crit=0.07, move=3.4, spd=0.85, house=6),
    "S2_ArcherA": R(cls="Archer", atk=24, hp=100, df=2, crit=0.08, move=3.5, spd=0.5, acc=0.8, house=4, range=9),
    "S2_ArcherB": R(cls="Archer", atk=23, hp=95, df=2, crit=0.1, move=3.5, spd=0.6, acc=0.8, house=4, range=12),
    "S2_BruteArcherA": R(cls="BruteArcher", atk=36, hp=420, df=6, crit=0.06, move=3.0, spd=0.45, acc=0.85,
                         house=9, range=10),
    "E2_BruteArcherA": R(cls="BruteArcher", atk=62, hp=2100, df=11, crit=0.08, move=3.0, spd=0.5, acc=0.9, house=16,
                         range=11, rage=700),
    "B2_BruteArcherA": R(cls="BruteArcher", atk=86, hp=2700, df=13, crit=0.1, move=3.0, spd=0.5, acc=0.9, house=17,
                         range=12, rage=900),
    # Chapter 3: huscarls, axe throwers, heavy brutes.
    "S3_InfantryA": R(cls="Infantry", atk=35, hp=240, df=4, crit=0.07, move=3.5, spd=0.85, house=7),
    "S3_InfantryB": R(cls="Infantry", atk=38, hp=265, df=5, crit=0.07, move=3.5, spd=0.85, house=7),
    "S3_HuscarlA": R(cls="Huscarl", atk=44, hp=330, df=7, crit=0.08, move=3.4, spd=0.85, house=8),
    "S3_ArcherA": R(cls="Archer", atk=32, hp=130, df=2, crit=0.08, move=3.6, spd=0.5, acc=0.8, house=5, range=9),
    "S3_ArcherB": R(cls="Archer", atk=29, hp=120, df=2, crit=0.1, move=3.6, spd=0.6, acc=0.82, house=5, range=11),
    "S3_ArcherC": R(cls="Archer", atk=32, hp=135, df=2, crit=0.12, move=3.6, spd=0.6, acc=0.85, house=5, range=12),
    "S3_BruteArcherA": R(cls="BruteArcher", atk=44, hp=500, df=6, crit=0.07, move=3.1, spd=0.45, acc=0.85,
                         house=10, range=10),
    "S3_BruteA": R(cls="Brute", atk=46, hp=450, df=6, crit=0.06, move=3.0, spd=0.55, house=11, aoe=1.6),
    "E3_BruteA": R(cls="Brute", atk=76, hp=2600, df=12, crit=0.1, move=3.1, spd=0.6, house=18, aoe=1.8, rage=700),
    "B3_BruteA": R(cls="Brute", atk=84, hp=5000, df=14, crit=0.1, move=3.1, spd=0.6, house=20, aoe=2.0, rage=900),
    # Chapter 4: ambushers with mines and bombs, the exploding brute, the cyclopes and their guardian.
    "S4_AmbusherA": R(cls="Ambusher", atk=150, hp=145, df=3, crit=0.08, move=3.9, spd=0.45, acc=0.8, house=6,
                      range=8),
    "S4_AmbusherB": R(cls="Ambusher", atk=144, hp=150, df=3, crit=0.08, move=3.9, spd=0.4, acc=0.8, house=6,
                      range=8),
    "S4_AmbusherC": R(cls="Ambusher", atk=39, hp=190, df=3, crit=0.08, move=3.9, spd=0.45, acc=0.8, house=6,
                      range=9),
    "S4_AmbusherD": R(cls="Ambusher", atk=39, hp=190, df=3, crit=0.08, move=3.9, spd=0.45, acc=0.8, house=6,
                      range=9),
    # Its bomb stuns for 3 s, so it throws more slowly than that and hits harder: a faster thrower, or two of them
    # together, would hold a team stunned for good.
    "S4_AmbusherE": R(cls="Ambusher", atk=70, hp=205, df=3, crit=0.08, move=3.9, spd=0.2, acc=0.8, house=6,
                      range=9),
    "S4_BruteA": R(cls="Brute", atk=54, hp=520, df=6, crit=0.06, move=3.0, spd=0.55, house=12, aoe=1.6),
    "S4_CyclopRangeA": R(cls="CyclopRange", atk=112, hp=280, df=9, crit=0.05, move=2.8, spd=0.4, acc=0.9, house=22,
                         range=10),
    "S4_CyclopMeleeA": R(cls="CyclopMelee", atk=144, hp=320, df=10, crit=0.05, move=2.8, spd=0.45, house=25,
                         aoe=1.8),
    "S4_CyclopGuardianA": R(cls="CyclopGuardian", atk=80, hp=700, df=9, crit=0.08, move=3.8, spd=0.8, house=8),
    # The dungeons.
    "SD_InfantryA": R(cls="Infantry", atk=35, hp=240, df=4, crit=0.07, move=3.5, spd=0.85, house=7),
    "SD_ArcherA": R(cls="Archer", atk=29, hp=120, df=2, crit=0.1, move=3.6, spd=0.6, acc=0.82, house=5, range=11),
    "SD_InfantryB": R(cls="Infantry", atk=40, hp=280, df=5, crit=0.07, move=3.5, spd=0.85, house=8),
    "SD_ArcherB": R(cls="Archer", atk=31, hp=130, df=2, crit=0.1, move=3.6, spd=0.6, acc=0.82, house=5, range=11),
    "SD_ArcherC": R(cls="Archer", atk=32, hp=135, df=2, crit=0.12, move=3.6, spd=0.6, acc=0.85, house=5, range=12),
    "SD_BruteA": R(cls="Brute", atk=46, hp=450, df=6, crit=0.06, move=3.0, spd=0.55, house=11, aoe=1.6),
    "SD_ArcherD": R(cls="Archer", atk=33, hp=140, df=2, crit=0.12, move=3.6, spd=0.6, acc=0.85, house=5, range=12),
    "SD_BruteArcherA": R(cls="BruteArcher", atk=44, hp=500, df=6, crit=0.07, move=3.1, spd=0.45, acc=0.85,
                         house=10, range=10),
    "BD_BruteA": R(cls="Brute", atk=82, hp=4200, df=13, crit=0.1, move=3.1, spd=0.6, house=20, aoe=1.8, rage=900),
    "BD_BruteB": R(cls="Brute", atk=80, hp=4400, df=13, crit=0.1, move=3.1, spd=0.6, house=20, aoe=1.8, rage=900),
    "BD_BruteC": R(cls="Brute", atk=88, hp=4600, df=14, crit=0.1, move=3.1, spd=0.6, house=20, aoe=2.0, rage=900),
}

# The whole roster's attack and health against the size of the campaign's waves: a lineup at the raiders' level
# should hold a chapter-1 level.
RAIDER_ATTACK = 0.75
RAIDER_HEALTH = 0.85
# Every troop's attack, against every troop's health: how fast a fight goes, whoever wins it. At 1 a lineup that only
# just holds a level fights on for five to eight minutes. Rage comes by the blow, so the meters shorten by as much,
# and a battle holds as many skills as it would at 1.
FIGHT_PACE = 1.5

BOSSES = {"E1_BruteA", "B1_DualWielderA", "E2_BruteArcherA", "B2_BruteArcherA", "E3_BruteA", "B3_BruteA",
          "BD_BruteA", "BD_BruteB", "BD_BruteC"}

# How each raider class scans and fights: scan type, melee reach (ranged kinds take their row's range), chase and
# sight, the chance to stop before a wall of spears, how fast it leaves its boat.
RAIDER_CLASS = {
    "Militia": dict(scan="Melee", reach=1.7, chase=10, sight=16, block=0.8, depart=(6, 8)),
    "Infantry": dict(scan="Melee", reach=1.8, chase=10, sight=16, block=0.6, depart=(6, 8)),
    "Huscarl": dict(scan="Melee", reach=1.9, chase=12, sight=18, block=0.4, depart=(6, 8)),
    "DualWielder": dict(scan="MeleeCombative", reach=1.8, chase=14, sight=18, block=0.3, depart=(7, 9)),
    "Brute": dict(scan="MeleeCombative", reach=2.1, chase=10, sight=16, block=0.15, depart=(5, 6)),
    "Archer": dict(scan="Range", chase=4, sight=18, block=0.7, depart=(6, 8)),
    "BruteArcher": dict(scan="Range", chase=4, sight=18, block=0.3, depart=(5, 6)),
    "Ambusher": dict(scan="Range", chase=4, sight=16, block=0.5, depart=(7, 9)),
    "CyclopRange": dict(scan="Range", chase=0, sight=16, block=0.0, depart=(4, 5)),
    "CyclopMelee": dict(scan="MeleeCombative", reach=2.4, chase=0, sight=16, block=0.0, depart=(4, 5)),
    "CyclopGuardian": dict(scan="MeleeCombative", reach=2.0, chase=12, sight=18, block=0.2, depart=(6, 8)),
}

# ---------------------------------------------------------------------------------------------------------------------
# Knocks of normal hits: (speed, stun seconds, fly angle) of a normal hit, then of a critical or killing one. The
# speed, in m/s, is what the blow gives a troop of BODY_MASS; the tables hold the impulse, so heavier kinds move less.
# Each table below is read as (hitting class, hit class); the kinds of a class share its entry. Spears and mages knock
# hardest (spears hold a ramp, mages break crowds), swords knock a little but chase, shields barely move under arrows.
# The battle cuts knocks on bosses and commanders further.
BODY_MASS = 70  # kg, of every troop but the brutes and bosses
KNOCK_DEFENDER_TO_RAIDER = {
    # the hitting class: (normal, crit) knock on an ordinary raider
    "Sword": ((0, 0, 0), (3.5, 0, 20)),
    "Shield": ((0, 0, 0), (4, 0.4, 0)),
    "Spear": ((2.5, 0, 0), (5, 0, 25)),
    "Bow": ((0, 0, 0), (3, 0, 15)),
    "Mage": ((2, 0, 15), (5.5, 0, 35)),
}
# How much of that knock a raider class takes.
RAIDER_WEIGHT = {"Militia": 1.0, "Infantry": 0.9, "Huscarl": 0.7, "DualWielder": 0.9, "Archer": 1.1,
                 "Ambusher": 1.1, "BruteArcher": 0.6, "Brute": 0.5, "CyclopRange": 0.3, "CyclopMelee": 0.3,
                 "CyclopGuardian": 0.6}
COMMANDER_KNOCK_SCALE = 1.5  # a commander's own blows

KNOCK_RAIDER_TO_DEFENDER = {
    # the hitting raider class: (normal, crit) knock on a soldier of a middle class. Normal blows knock no one but a
    # cyclops's: a push on every blow would keep a team from ever striking back, and push it into the sea.
    "Militia": ((0, 0, 0), (2.5, 0, 0)),
    "Infantry": ((0, 0, 0), (3, 0, 15)),
    "Huscarl": ((0, 0, 0), (4, 0.3, 15)),
    "DualWielder": ((0, 0, 0), (3, 0, 0)),
    "Archer": ((0, 0, 0), (1.5, 0, 0)),
    "Ambusher": ((0, 0, 0), (2, 0, 0)),
    "BruteArcher": ((0, 0, 0), (4, 0, 20)),
    "Brute": ((0, 0, 0), (4, 0, 25)),
    "CyclopRange": ((0, 0, 0), (2, 0, 0)),
    "CyclopMelee": ((1.5, 0, 0), (6, 0, 35)),
    "CyclopGuardian": ((0, 0, 0), (5, 0.3, 20)),
}
# How much of a raider's knock each defender class takes; shields shrug off arrows entirely.
DEFENDER_WEIGHT = {"Sword": 1.0, "Shield": 0.5, "Spear": 0.8, "Bow": 1.2, "Mage": 1.2}
RANGED_RAIDERS = {"Archer", "Ambusher", "BruteArcher", "CyclopRange"}
BOSS_KNOCK_SCALE = 1.4  # a boss's blows
# The raiders of the first three islands knock gently: a new player's commanders fight at the beach edge, and a blow
# that sends a commander into the shallows ends its team.
GENTLE_RAIDERS = {"S1_MilitiaA", "S1_ArcherA", "S1_InfantryA"}
GENTLE_KNOCK_SCALE = 0.3


def knock(entry, scale):
    """A knock of the matrix, weighed; a weight of 0 takes the knock away."""
    force, stun, fly = entry
    if scale == 0:
        return (0, 0, 0)
    return (round(force * scale * BODY_MASS), stun, fly if force > 0 else 0)


# ---------------------------------------------------------------------------------------------------------------------
# Levels: per-level bonus fractions of attack, health and defense, by segments of levels.
COMMANDER_LEVELS = [(10, 0.06, 0.06, 0.05), (30, 0.07, 0.07, 0.06), (60, 0.08, 0.08, 0.07), (100, 0.09, 0.09, 0.08)]
# Raiders grow a little slower than commanders, defense slowest of all: a soldier deals a share of its commander's
# attack, and armour that outgrew it would make soldiers useless.
RAIDER_LEVELS = [(10, 0.05, 0.055, 0.03), (30, 0.06, 0.065, 0.035), (60, 0.07, 0.075, 0.04), (100, 0.075, 0.08, 0.045),
                 (200, 0.08, 0.085, 0.05)]
# One cycle of raider multipliers in the endless modes (each cycle adds the last minus the first).
TOWER_CYCLE = [round(3 + 0.15 * i, 2) for i in range(10)]
DUNGEON_CYCLE = [round(1 + 0.06 * i, 2) for i in range(10)]
# The expedition's floors grow 5 % a floor while they gain waves (to 20 at floor 11), then 1 % a floor, so that a floor
# of 20 waves stays within reach of a new save's teams.
ROGUELIKE_CYCLE = [round(1 + 0.05 * i, 2) for i in range(10)] + [round(1.45 + 0.01 * i, 2) for i in range(10)]
# Skill tree branches (attack, health, defense, crit damage, crit rate, damage resistance) per branch level.
SKILL_TREE = [(10, [0.02, 0.02, 0.02, 0.02, 0.02, 0.02]), (30, [0.015, 0.015, 0.015, 0.015, 0.015, 0.015]),
              (50, [0.01, 0.01, 0.01, 0.01, 0.01, 0.01])]

# The class passive tree of the battle: base, per extra commander of the class, per tree level above 1.
PASSIVE_TREE = {
    "Sword": [("sword_combo_rate_base", 0.1, True), ("sword_combo_rate_bonus_per_commander", 0.03, True),
              ("sword_combo_rate_bonus_per_level", 0.01, True)],
    "Shield": [("shield_reduce_range_attack_base", 0.4, True),
               ("shield_reduce_range_attack_bonus_per_commander", 0.05, True),
               ("shield_reduce_range_attack_bonus_per_level", 0.01, True)],
    "Spear": [("spear_reduce_def_rate_base", 0.15, True), ("spear_reduce_def_rate_bonus_per_commander", 0.03, True),
              ("spear_reduce_def_rate_bonus_per_level", 0.01, True), ("spear_reduce_def_percent", 0.3, True),
              ("spear_reduce_def_duration", 4, False)],
    "Bow": [("bow_higher_bonus_damage_base", 0.25, True), ("bow_higher_bonus_damage_bonus_per_commander", 0.05, True),
            ("bow_higher_bonus_damage_bonus_per_level", 0.01, True)],
    "Mage": [("mage_skill_damage_buff_base", 0.15, True), ("mage_skill_damage_buff_bonus_per_commander", 0.05, True),
             ("mage_skill_damage_buff_bonus_per_level", 0.01, True),
             ("mage_effect_duration_buff_base", 0.15, True),
             ("mage_effect_duration_buff_bonus_per_commander", 0.05, True),
             ("mage_effect_duration_buff_bonus_per_level", 0.01, True)],
}

# Star steps: key, level cap, rarity shards and class shards for the next star. Common and Epic commanders stay at
# star 0, whose cap is theirs for good.
STARS = [(0, 60, 10, 5), (1, 63, 15, 8), (2, 66, 20, 10), (3, 69, 25, 12), (4, 72, 30, 15), (5, 75, 40, 20),
         (11, 78, 50, 25), (12, 80, 60, 30), (13, 82, 70, 35), (14, 84, 80, 40), (15, 86, 100, 50),
         (21, 88, 120, 60), (22, 90, 140, 70), (23, 92, 160, 80), (24, 94, 180, 90), (25, 96, 200, 100),
         (31, 100, 0, 0)]
MAX_LEVEL = 100


def level_price(level):
    """Cards of the commander and coins to go from this level to the next."""
    cards = 1 + level // 5
    coins = int(round(150 * level ** 1.35 / 10) * 10)
    return cards, coins


# ---------------------------------------------------------------------------------------------------------------------


def fmt(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float):
        text = f"{value:.4f}".rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    return str(value)


def write_csv(path, header, rows):
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "w", newline="") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(header)
        for row in rows:
            writer.writerow([fmt(cell) for cell in row])


def write_json(path, data):
    path.write_text(json.dumps(data, indent=2) + "\n")


STAT_HEADER = ["Name", "a", "ATK", "ATK House", "HP", "DEF", "Crit rate", "Crit Dmg", "Dmg Res rate", "Dmg Res",
               "MoveSpd", "AtkSpd", "Range", "Accuracy", "RagePoint"]


def commander_stats(cls, rarity, lean):
    base, scale = COMMANDER_CLASS[cls], RARITY_SCALE[rarity]
    atk, hp, df, crit, spd, move = lean
    return dict(atk=round(base["atk"] * scale * atk * FIGHT_PACE, 1), hp=round(base["hp"] * scale * hp),
                df=round(base["df"] * scale * df, 1), crit=round(base["crit"] * crit, 3), critdmg=base["critdmg"],
                resrate=base["resrate"], res=base["res"], move=round(base["move"] * move, 2),
                atkspd=round(base["atkspd"] * spd, 2), acc=base["acc"], rage=round(base["rage"] / FIGHT_PACE))


def stat_tables():
    commanders, soldiers = [], []
    for cid, cls, rarity, _, lean in COMMANDERS:
        s = commander_stats(cls, rarity, lean)
        reach = DEFENDER_KIND[cls]["attack"]
        commanders.append([cid, 1.0, s["atk"], 0.0, s["hp"], s["df"], s["crit"], s["critdmg"], s["resrate"],
                           s["res"], s["move"], s["atkspd"], reach, s["acc"], s["rage"]])
        t = SOLDIER_CLASS[cls]
        # A soldier's attack, health and defense are its share of its commander's: written out for the reader.
        f = t["factor"]
        soldiers.append([cid, f, round(s["atk"] * f, 1), 0.0, round(s["hp"] * f), round(s["df"] * f, 1), t["crit"],
                         t["critdmg"], t["resrate"], t["res"], t["move"], t["atkspd"], reach, t["acc"], 0])
    raiders = []
    for aid, r in RAIDERS.items():
        reach = r.get("range", RAIDER_CLASS[r["cls"]].get("reach", 1.8))
        critdmg = 1.5 if aid in BOSSES else 1.3
        res = (0.2, 0.3) if aid in BOSSES else (0.0, 0.0)
        raiders.append([aid, 1.0, round(r["atk"] * RAIDER_ATTACK * FIGHT_PACE, 1), r["house"], round(r["hp"] * RAIDER_HEALTH),
                        r["df"], r["crit"], critdmg, res[0], res[1],
                        r["move"], r["spd"], reach, r.get("acc", 1.0), round(r.get("rage", 0) / FIGHT_PACE)])
    write_csv(TABLES / "troops/commander_stat.csv", STAT_HEADER, commanders)
    write_csv(TABLES / "troops/soldier_stat.csv", STAT_HEADER, soldiers)
    write_csv(TABLES / "troops/attacker_stat.csv", STAT_HEADER, raiders)


def skill_value(key, value):
    """Skill pushes are written as the speed they give, like the knocks, and stored as the impulse."""
    return float(value * BODY_MASS if key == "push_back_force" else value)


SKILL_HEADER = ["Commander ID", "Attacker ID", "Skill Type", "Skill Index (ThSkill)", "Key", "Is Percent", "Level 1",
                "Level 2", "Level 3", "Level 4", "Level 5"]


def skill_tables():
    rows = []
    for cid, skills in COMMANDER_SKILLS.items():
        for index, (_, _, keys) in enumerate(skills):
            kind, tier = ("Active", 1) if index == 0 else ("Passive", index)
            for key, percent, values in keys:
                rows.append([cid, "", kind, tier, key, percent, *[skill_value(key, v) for v in values]])
    write_csv(TABLES / "troops/commander_skill.csv", SKILL_HEADER, rows)
    rows = []
    for aid, keys in BOSS_SKILLS.items():
        for key, percent, value in keys:
            rows.append(["", aid, "Active", 1, key, percent, skill_value(key, value), 0.0, 0.0, 0.0, 0.0])
    write_csv(TABLES / "troops/boss_skill.csv", SKILL_HEADER, rows)
    rows = [[cls, key, value, percent] for cls, keys in PASSIVE_TREE.items() for key, value, percent in keys]
    write_csv(TABLES / "troops/passive_tree.csv", ["Defender Class ID", "Key", "Value", "Is Percent"], rows)
    rows = [[kind, tier, level + 1, at] for (kind, tier), ats in SKILL_LADDER.items() for level, at in enumerate(ats)]
    write_csv(TABLES / "troops/skill_level.csv", ["Skill Type", "Skill Index (ThSkill)", "Skill Level",
                                                   "Commander Level"], rows)


KNOCK_HEADER = ["From Defender ID", "To Attacker ID", "From Attacker ID", "To Defender ID", "Normal: Force",
                "Normal: Stun Duration", "Normal: Fly Alpha", "Crit & Last Hit: Force",
                "Crit & Last Hit: Stun Duration", "Crit & Last Hit: Fly Alpha"]


def knock_tables():
    classes = {cid: cls for cid, cls, *_ in COMMANDERS}
    for name, scale in (("commander", COMMANDER_KNOCK_SCALE), ("soldier", 1.0)):
        rows = []
        for cid, cls in classes.items():
            normal, crit = KNOCK_DEFENDER_TO_RAIDER[cls]
            for aid, r in RAIDERS.items():
                weight = RAIDER_WEIGHT[r["cls"]] * scale
                rows.append([cid, aid, "", "", *knock(normal, weight), *knock(crit, weight)])
        write_csv(TABLES / f"troops/knock_{name}_to_raider.csv", KNOCK_HEADER, rows)
    for name in ("commander", "soldier"):
        rows = []
        for aid, r in RAIDERS.items():
            normal, crit = KNOCK_RAIDER_TO_DEFENDER[r["cls"]]
            for cid, cls in classes.items():
                weight = DEFENDER_WEIGHT[cls] * (BOSS_KNOCK_SCALE if aid in BOSSES else 1.0)
                if aid in GENTLE_RAIDERS:
                    weight *= GENTLE_KNOCK_SCALE
                if cls == "Shield" and r["cls"] in RANGED_RAIDERS:
                    weight = 0
                rows.append(["", "", aid, cid, *knock(normal, weight), *knock(crit, weight)])
        write_csv(TABLES / f"troops/knock_raider_to_{name}.csv", KNOCK_HEADER, rows)


def upgrade_tables():
    header = ["Upper Level", "Attack Add Percent", "Health Add Percent", "Defense Add Percent"]
    write_csv(TABLES / "upgrades/commander_level.csv", header, COMMANDER_LEVELS)
    write_csv(TABLES / "upgrades/attacker_level.csv", header, RAIDER_LEVELS)
    for name, cycle in (("tower", TOWER_CYCLE), ("dungeon", DUNGEON_CYCLE), ("roguelike", ROGUELIKE_CYCLE)):
        write_csv(TABLES / f"upgrades/{name}_level.csv", ["Level Base", "Stat Add Percent"],
                  [[i + 1, value] for i, value in enumerate(cycle)])
    write_json(CONTENT / "config/UpgradesV2.json", {
        "_skillTree": {"_units": [{"_upperLevel": upper, "_branchPercentValues": values}
                                  for upper, values in SKILL_TREE]},
        "_commanderUpgradeTA": "upgrades/commander_level",
        "_attackerUpgradeTA": "upgrades/attacker_level",
        "_towerLevelTA": "upgrades/tower_level",
        "_dungeonLevelTA": "upgrades/dungeon_level",
        "_roguelikeLevelTA": "upgrades/roguelike_level",
    })


def anims(move):
    """The run plays at its authored pace at 4 m/s; faster kinds stride quicker."""
    return {"anims": {"Run": {"speed": round(move / 4, 2)}}}


HIT = {"_template": "effects/Hit", "_centerOnTroop": True}


def troops_config():
    commanders = {}
    for cid, cls, rarity, _, lean in COMMANDERS:
        kind, s = DEFENDER_KIND[cls], commander_stats(cls, rarity, lean)
        stat = {
            "_classify": {"_sideID": "Defense", "_defenderID": cls, "_commanderID": cid},
            "attackNormalHitVFX": HIT,
            "troopAttackNormalHitVFX": HIT,
            "_range": {"_attack": kind["attack"], "_chase": kind["chase"], "_sight": kind["sight"]},
            "_move": {"_walkThreshold": 1.2, "_idleThreshold": 0.1},
            "angularSpeedRange": [480, 900],
            "_commanderExtraStat": {"_color": TEAM_COLOUR[cid] + "ff"},
            "_extraAI": {
                "_scanType": kind["scan"],
                "_defender": {"_runToTargetWhenInLine": kind["inline"], "_idleAttackDelay": list(kind["idle"]),
                              "_stopWhenGatheringRate": kind["stop"], "_stopWhenGatheringMinTime": 1.5},
            },
        }
        if "arrow" in kind:
            stat["_archerExtraStat"] = {"arrowSpeed": kind["arrow"], "rangeIncreasePerMeter": kind["climb"]}
            stat["_extraAI"].update({"_attackDelay": 0.2, "_backwardDuringAttackDelay": True, "_backwardSpeed": 3,
                                     "_backwardHunterRange": 4})
        commanders[cid] = {"stat": stat, "animation": anims(s["move"]),
                           "animationTroop": anims(SOLDIER_CLASS[cls]["move"])}
    attackers = {}
    for aid, r in RAIDERS.items():
        c = RAIDER_CLASS[r["cls"]]
        stat = {
            "_classify": {"_sideID": "Attack", "_attackerClassID": r["cls"], "_attackerID": aid},
            "attackNormalHitVFX": HIT,
            "_range": {"_attack": r.get("range", c.get("reach")), "_chase": c["chase"], "_sight": c["sight"]},
            "_move": {"_walkThreshold": 1.2, "_idleThreshold": 0.1},
            "departSpeed": list(c["depart"]),
            "_extraAI": {
                "_scanType": c["scan"],
                "_attacker": {"_stopWhenEnemyBlockRate": c["block"], "_stopWhenEnemyBlockDistance": [4, 8],
                              "_stopWhenEnemyBlockRedecide": 2},
            },
        }
        if "aoe" in r:
            stat["attackNormalAoeRange"] = r["aoe"]
            stat["attackNormalAoeVFX"] = {"_template": "effects/Hit"}
        if "range" in r:
            stat["_archerExtraStat"] = {"arrowSpeed": 15, "rangeIncreasePerMeter": 0.03}
        attackers[aid] = {"stat": stat, "animation": anims(r["move"])}
    write_json(CONTENT / "config/Troops.json", {
        "attackers": attackers,
        "commanders": commanders,
        "rarityConfig": {"_skillLevelTextAsset": "troops/skill_level"},
        "_commanderStatTA": "troops/commander_stat",
        "_troopStatTA": "troops/soldier_stat",
        "_attackerStatTA": "troops/attacker_stat",
        "_commanderSkillTA": "troops/commander_skill",
        "_bossSkillTA": "troops/boss_skill",
        "_battlePassiveSkillTreeTA": "troops/passive_tree",
        "_commander2AttackerNAE_TA": "troops/knock_commander_to_raider",
        "_defender2AttackerNAE_TA": "troops/knock_soldier_to_raider",
        "_attacker2CommanderNAE_TA": "troops/knock_raider_to_commander",
        "_attacker2DefenderNAE_TA": "troops/knock_raider_to_soldier",
    })


def commander_config():
    level_ups = {}
    for level in range(0, MAX_LEVEL):
        cards, coins = level_price(max(level, 1))
        level_ups[str(level)] = {"level": level, "rewards": [f"CommanderCard {cards}", f"Coin {coins}"]}
    skills = [{"skillType": kind, "index": tier, "heroLevel": at}
              for (kind, tier), ats in SKILL_LADDER.items() for at in ats]
    stars = {str(key): {"rankStar": key // 10, "countStar": key % 10, "key": key, "levelMax": cap,
                        "heroShard": shards, "heroClassShard": class_shards}
             for key, cap, shards, class_shards in STARS}
    write_json(CONTENT / "config/Commander.json", {"levelUps": level_ups, "skillConfigs": skills,
                                                    "starConfigs": stars})


def terms():
    lines = ["# Commander names, and the names and descriptions of their skills. {0}, {1}... are the skill's values",
             "# in the order of its rows in the skill table.", ""]
    for cid, _, _, name, _ in COMMANDERS:
        lines.append(f"commander/commander_{cid.lower()}_name = {name}")
    for cid, skills in COMMANDER_SKILLS.items():
        lines.append("")
        for index, (name, description, keys) in enumerate(skills):
            kind, number = ("active", 1) if index == 0 else ("passive", index)
            used = {int(part.split("}")[0]) for part in description.split("{")[1:]}
            if max(used, default=-1) >= len(keys):
                raise SystemExit(f"{cid} {name}: the description names a value the skill does not have")
            stem = f"commander/{cid.lower()}_skill_{kind}_{number}"
            lines.append(f"{stem}_name = {name}")
            lines.append(f"{stem}_desc = {description}")
    (CONTENT / "terms/en/troops.txt").write_text("\n".join(lines) + "\n")


def check():
    for cid, skills in COMMANDER_SKILLS.items():
        rarity = next(r for c, _, r, _, _ in COMMANDERS if c == cid)
        passives = 3 if rarity == "Mythic" else 2
        assert len(skills) == 1 + passives, cid
    assert {c for c, *_ in COMMANDERS} == set(COMMANDER_SKILLS)


def main():
    check()
    stat_tables()
    skill_tables()
    knock_tables()
    upgrade_tables()
    troops_config()
    commander_config()
    terms()


if __name__ == "__main__":
    main()
