"""The skills of the commanders and of the bosses: every value each skill reads, with its name and description.

A skill is a list of rows (key, is percent, values at levels 1 to 5). Its description names the values by row number,
{0} for the first row and so on, as the commander screens fill them; a percent row is shown times 100. Rows that a
description leaves out (switches, values the skill reads but never shows) stand last. Bosses read level 1 only.
A push_back_force is the speed in m/s that the push gives a troop, as in the knock tables.
"""


def ramp(first, last, step=0.01):
    """Five values from level 1 to level 5, evenly spaced and rounded to the step."""
    return [round(round((first + (last - first) * i / 4) / step) * step, 4) for i in range(5)]


def whole(first, last):
    return [int(round(first + (last - first) * i / 4)) for i in range(5)]


def same(value):
    return [value] * 5


def switch(from_level):
    """A switch that is on (1) from that skill level."""
    return [1 if level >= from_level else 0 for level in range(1, 6)]


def row(key, percent, values):
    return (key, percent, values)


# A tier that acts on nothing in battle still has a row, so that the commander screens know its levels.
# Each commander: its active skill, then its passive tiers (two, or three for the mythic ones), each as
# (name, description, rows).
COMMANDER_SKILLS = {
    "SwordA": [
        ("Sickle Attack",
         "Hurls a spinning sickle 20 m ahead: every raider within {0} cells of its flight takes {1}% of Attack "
         "and is knocked back.",
         [row("number_cell", False, ramp(2, 3, 0.5)), row("attack_scale", True, ramp(1.6, 2.6)),
          row("push_back_force", False, ramp(3, 4.5, 0.5))]),
        ("Last Stand",
         "Once a wave, when health falls to {0}%, critical chance rises by {1}% of itself for 10 s.",
         [row("health_bellow", True, ramp(0.3, 0.4)), row("crit_rate_bonus", True, ramp(0.5, 1.0))]),
        ("Bloodrush",
         "Each kill adds {0}% attack speed, up to {1}%, and the bonus lasts until {2} s pass after the last kill.",
         [row("attack_bonus", True, ramp(0.05, 0.08)), row("attack_bonus_max", True, ramp(0.2, 0.32)),
          row("buff_duration", False, ramp(6, 10, 0.5))]),
    ],
    "SwordB": [
        ("Sword Falls",
         "Dodges {0}% of blows for {1} s and sends a phantom sword that strikes the nearest raider twice, for {2}% "
         "of Attack each time.",
         [row("dodge_rate", True, ramp(0.3, 0.5)), row("dodge_duration", False, ramp(4, 6, 0.5)),
          row("attack_scale", True, ramp(2.0, 3.2))]),
        ("Keen Edge", "Critical damage is {0}% higher.",
         [row("crit_damage_bonus", True, ramp(0.15, 0.35))]),
        ("Fleet Foot", "Every dodged blow adds {0} rage.",
         [row("rage_point_bonus", False, whole(15, 30))]),
    ],
    "SwordC": [
        ("Manumit",
         "For {0} s the commander wields a giant blade and attacks {1}% faster; every swing strikes all raiders "
         "within {2} cells and knocks them back.",
         [row("duration", False, ramp(6, 9, 0.5)), row("attack_speed_bonus", True, ramp(0.2, 0.4)),
          row("number_cell", False, ramp(2, 3, 0.5)), row("push_back_force", False, ramp(3, 4.5, 0.5))]),
        ("Grudge",
         "Each critical hit taken adds {0}% Attack, up to {1} times; the stacks fade {2} s after the last.",
         [row("attack_bonus", True, ramp(0.06, 0.1)), row("max_stack", False, whole(3, 5)),
          row("duration", False, ramp(6, 10, 0.5))]),
        ("Feast", "Each kill heals {0}% of full health.",
         [row("bonus_rate", True, ramp(0.03, 0.06, 0.005))]),
    ],
    "SwordD": [
        ("Holy Sword",
         "Calls down a holy blade: raiders within {1} cells ahead take {0}% of Attack. Then attacks {2}% faster "
         "for {3} s.",
         [row("attack_scale", True, ramp(1.8, 2.8)), row("number_cell", False, ramp(2, 3, 0.5)),
          row("attack_speed_bonus", True, ramp(0.2, 0.35)), row("duration", False, ramp(5, 8, 0.5))]),
        ("First Blood",
         "Against raiders at {2}% health or more, normal attacks deal {0}% more damage and have {1}% more "
         "critical chance.",
         [row("attack_bonus", True, ramp(0.15, 0.3)), row("crit_rate_bonus", True, ramp(0.05, 0.12)),
          row("health_scale_threshold", True, same(0.7))]),
        ("Momentum",
         "Each kill adds {0}% attack speed, up to {1}%; the stacks fade {2} s after the last kill.",
         [row("attack_speed_bonus", True, ramp(0.05, 0.08)), row("attack_speed_bonus_max", True, ramp(0.2, 0.32)),
          row("duration", False, ramp(6, 10, 0.5))]),
    ],
    "SwordSA": [
        ("Wind Slash",
         "Looses a wind blade at the nearest raider within {0} cells beyond the commander's reach, dealing {1}% "
         "of Attack.",
         [row("number_cell", False, ramp(3, 5, 0.5)), row("attack_scale", True, ramp(3.0, 4.6))]),
        ("Twin Strike", "{0}% of blows strike a second time.",
         [row("attack_bonus_rate", True, ramp(0.15, 0.3))]),
        ("Disarm", "{0}% of blows cut the target's Attack by {1}% for {2} s.",
         [row("bonus_rate", True, ramp(0.2, 0.35)), row("attack_scale", True, ramp(0.15, 0.3)),
          row("duration", False, ramp(4, 6, 0.5))]),
        ("Gale Blade",
         "{0}% of blows send a wind blade {1} cells ahead that strikes each raider in its path for the commander's "
         "full Attack.",
         [row("attack_bonus_rate", True, ramp(0.1, 0.2)), row("number_cell", False, ramp(4, 6, 0.5))]),
    ],
    "ShieldA": [
        ("Punish",
         "Slams the shield forward: raiders within {3} cells take {0}% of Attack, are knocked back and stunned "
         "for {1} s. From skill level 3 the commander also heals by half the damage dealt.",
         [row("attack_scale", True, ramp(1.4, 2.2)), row("stun_duration", False, ramp(1.5, 2.5)),
          row("push_back_force", False, ramp(4, 5.5, 0.5)), row("number_cell", False, ramp(2, 3, 0.5)),
          row("has_bonus_1", False, switch(3))]),
        ("Iron Will",
         "Takes less damage as its health falls: the share of health lost divided by {0}, up to {1}% less.",
         [row("health_lost_devide", False, ramp(2.5, 1.5)), row("reduce_max", True, ramp(0.2, 0.35))]),
        ("Retaliate", "Strikes back at {0}% of the blows it takes, for {1}% of Attack.",
         [row("counter_attack_rate", True, ramp(0.15, 0.3)), row("attack_scale", True, ramp(0.8, 1.4))]),
    ],
    "ShieldB": [
        ("Barrier",
         "Heals every ally within {1} cells, the commander too, by {0}% of their health. From skill level 3 each "
         "of them also gets a shield that takes {4}% off the next {3} hits.",
         [row("bonus_health_rate", True, ramp(0.15, 0.3)), row("number_cell", False, ramp(4, 6, 0.5)),
          row("has_bonus_1", False, switch(3)), row("shield_time", False, whole(2, 4)),
          row("shield_percent", True, ramp(0.3, 0.5))]),
        ("Stout Heart", "Health is {0}% higher.",
         [row("bonus_health_rate", True, ramp(0.1, 0.25))]),
        ("Sidestep", "Dodges {0}% of blows.",
         [row("dodge_rate", True, ramp(0.08, 0.18))]),
    ],
    "ShieldC": [
        ("Giant",
         "Grows into a giant until the wave ends, with {1}% more Attack and {2}% more health. From skill level 3 "
         "the growth also stuns raiders within {5} cells for {4} s.",
         [row("giant_scale", False, ramp(1.4, 1.6)), row("buff_attack", True, ramp(0.2, 0.4)),
          row("buff_health", True, ramp(0.3, 0.6)), row("has_bonus_1", False, switch(3)),
          row("stun_duration", False, ramp(1.5, 2.5)), row("number_cell", False, ramp(3, 4, 0.5))]),
        ("Rebuke", "Stuns the attacker for {1} s after {0}% of the blows it takes.",
         [row("counter_attack_rate", True, ramp(0.1, 0.2)), row("stun_duration", False, ramp(1, 2))]),
        ("Bulwark", "Takes {0}% less damage.",
         [row("reduce_damage_rate", True, ramp(0.08, 0.18))]),
    ],
    "ShieldD": [
        ("Outbreak",
         "A shock wave runs 12 m ahead, {1} cells wide: every raider it meets takes {0}% of Attack and is pushed "
         "back.",
         [row("attack_scale", True, ramp(1.5, 2.4)), row("number_cell", False, ramp(2, 3, 0.5)),
          row("push_back_force", False, ramp(4, 6, 0.5)), row("has_bonus_1", False, same(0)),
          row("fly_back_rate", True, same(0))]),
        ("Mirror Shield", "Throws {1}% of the damage back at the attacker on {0}% of the blows it takes.",
         [row("deflect_rate", True, ramp(0.15, 0.3)), row("deflect_damage_percent", True, ramp(0.3, 0.6))]),
        ("Old Scars", "Battle-worn calm. This tier adds nothing in battle.",
         [row("bonus_rate", False, same(1))]),
    ],
    "ShieldSA": [
        ("Giant Shield",
         "Raises a dome {0} cells wide for {2} s: allies inside are shielded against {1}% of every hit. When it "
         "falls, the commander's blows add all the damage it stopped for {3} s.",
         [row("number_cell", False, ramp(5, 7, 0.5)), row("shield_percent", True, ramp(0.3, 0.5)),
          row("duration", False, ramp(6, 9, 0.5)), row("buff_duration", False, ramp(5, 8, 0.5))]),
        ("Battle Ready", "Starts every life with {0} rage.",
         [row("rage_point_bonus", False, whole(40, 100))]),
        ("Last Gift", "On death, heals the allies close by for {1}% of the commander's health.",
         [row("number_cell", False, ramp(3, 4, 0.5)), row("bonus_health_rate", True, ramp(0.2, 0.4))]),
        ("God Light",
         "Once a life, when health falls to {0}%, calls down a holy light: for {2} s, allies within {1} m gain "
         "rage twice as fast.",
         [row("health_scale_threshold", True, ramp(0.3, 0.4)), row("number_cell", False, ramp(8, 12, 0.5)),
          row("duration", False, ramp(6, 10, 0.5))]),
    ],
    "SpearA": [
        ("Dragon Tongue",
         "Thrusts the spear forward: raiders within {0} cells ahead take {1}% of Attack and are driven back.",
         [row("number_cell", False, ramp(3, 4, 0.5)), row("attack_scale", True, ramp(1.6, 2.6)),
          row("push_back_force", False, ramp(5, 7, 0.5))]),
        ("Impact Force",
         "Each kill adds {0}% Attack, up to {1}%, until {2} s pass without a kill.",
         [row("attack_bonus", True, ramp(0.05, 0.08)), row("attack_bonus_max", True, ramp(0.2, 0.32)),
          row("duration", False, ramp(6, 10, 0.5))]),
        ("Perseverance",
         "At {0}% health or less, moves and attacks {1}% faster and cannot be knocked about.",
         [row("health_scale_threshold", True, ramp(0.3, 0.4)), row("move_speed_bonus", True, ramp(0.15, 0.3))]),
    ],
    "SpearB": [
        ("Raid",
         "A spectral charge sweeps 20 m ahead: raiders within {0} cells of its path take {1}% of Attack, and {2}% "
         "of them are stunned for {3} s.",
         [row("number_cell", False, ramp(2, 3, 0.5)), row("attack_scale", True, ramp(1.5, 2.4)),
          row("stun_rate", True, ramp(0.3, 0.5)), row("stun_duration", False, ramp(1.5, 2.5))]),
        ("Follow Through", "{0}% of hits are followed by a strike for {1}% of Attack.",
         [row("attack_bonus_rate", True, ramp(0.1, 0.2)), row("attack_scale", True, ramp(0.5, 0.9))]),
        ("War Cry", "Casting Raid raises Attack by {0}% and health by {1}% for {2} s.",
         [row("attack_bonus_rate", True, ramp(0.15, 0.3)), row("health_bonus", True, ramp(0.15, 0.3)),
          row("duration", False, ramp(6, 10, 0.5))]),
    ],
    "SpearC": [
        ("Rage",
         "For {0} s the spear reaches {1} cells farther and strikes {2}% faster.",
         [row("duration", False, ramp(6, 9, 0.5)), row("number_cell", False, ramp(1.5, 2.5, 0.5)),
          row("attack_speed_bonus", True, ramp(0.25, 0.45))]),
        ("Blood Thirst", "While Rage lasts, heals by {0}% of the damage dealt.",
         [row("bonus_health_rate", True, ramp(0.15, 0.3))]),
        ("Hunter's Mark",
         "Each kill raises critical damage by {0}%, up to three times; the stacks fade {1} s after the last.",
         [row("crit_damage_bonus", True, ramp(0.1, 0.2)), row("duration", False, ramp(6, 10, 0.5))]),
    ],
    "SpearD": [
        ("Deep Sea Thunder",
         "Thunder rolls 20 m ahead along a band {1} cells wide: raiders take {0}% of Attack, and those who live "
         "strike {2}% softer for {3} s.",
         [row("attack_scale", True, ramp(1.8, 2.8)), row("number_cell", False, ramp(2, 3, 0.5)),
          row("reduce_attack", True, ramp(0.2, 0.35)), row("duration", False, ramp(5, 8, 0.5))]),
        ("Sea Wolf", "Critical chance is {0}% higher and critical damage {1}% higher.",
         [row("crit_rate_bonus", True, ramp(0.15, 0.3)), row("crit_damage_bonus", True, ramp(0.15, 0.3))]),
        ("Undertow",
         "Of the raiders who live through Deep Sea Thunder, {0}% take another {1}% of Attack and are stunned for "
         "{2} s.",
         [row("attack_bonus_rate", True, ramp(0.3, 0.5)), row("attack_scale", True, ramp(0.6, 1.0)),
          row("stun_duration", False, ramp(1, 2))]),
    ],
    "BowA": [
        ("Boom Rain",
         "For {0} s, shoots {1}% faster with {2}% more Attack, and every shot is a bomb that bursts over {3} "
         "cells and throws raiders back.",
         [row("duration", False, ramp(6, 9, 0.5)), row("attack_speed_bonus", True, ramp(0.2, 0.4)),
          row("attack_bonus", True, ramp(0.1, 0.3)), row("number_cell", False, ramp(2, 3, 0.5)),
          row("push_back_force", False, ramp(3, 4.5, 0.5))]),
        ("Spare Bomb", "{0}% of hits lob a bomb at the target a moment later.",
         [row("bonus_throw_rate", True, ramp(0.1, 0.2))]),
        ("Steady Hand", "Critical chance is {0}% higher.",
         [row("crit_damage_bonus", True, ramp(0.15, 0.35))]),
    ],
    "BowB": [
        ("Deadly Spear",
         "Hurls a spear that pierces every raider in its path for {0}% of Attack; {1}% of those hit bleed for "
         "{2} s. From skill level 3 the spear also stuns for {4} s.",
         [row("attack_scale", True, ramp(2.0, 3.2)), row("bleed_rate", True, ramp(0.4, 0.7)),
          row("bleed_duration", False, ramp(3, 5, 0.5)), row("has_bonus_1", False, switch(3)),
          row("stun_duration", False, ramp(1, 2))]),
        ("Eagle Eye", "Critical chance is {0}% higher.",
         [row("crit_rate_bonus", True, ramp(0.2, 0.4))]),
        ("Quiet Patience", "A hunter's calm. This tier adds nothing in battle.",
         [row("bonus_rate", False, same(1))]),
    ],
    "BowC": [
        ("Bullet Storm",
         "Fires {0} shots in quick succession at the nearest raider in reach, each for {1}% of Attack; {2}% of "
         "them knock it back.",
         [row("number_bullet", False, whole(5, 9)), row("attack_scale", True, ramp(0.8, 1.2)),
          row("push_back_rate", True, ramp(0.3, 0.5)), row("push_back_force", False, ramp(2.5, 3.5, 0.5))]),
        ("Sharp Eye", "{1}% of normal shots deal {0}% more damage.",
         [row("bonus_damage", True, ramp(0.5, 0.9)), row("bonus_rate", True, ramp(0.2, 0.3))]),
        ("Long Shot",
         "Shots at raiders more than {1} cells away deal {0}% more damage, but only while Sharp Eye is not yet "
         "learned.",
         [row("bonus_damage", True, ramp(0.15, 0.3)), row("number_cell", False, ramp(8, 6, 0.5))]),
    ],
    "BowD": [
        ("Firework",
         "Shoots a firework that never misses: the target and every raider within {1} cells of it take {0}% of "
         "Attack and burn for {2} s.",
         [row("attack_scale", True, ramp(1.6, 2.6)), row("number_cell", False, ramp(2, 3, 0.5)),
          row("burn_duration", False, ramp(3, 5, 0.5))]),
        ("Hot Streak",
         "Each kill raises critical chance by {0}% of itself, up to {1}%; the stacks fade {2} s after the last "
         "kill.",
         [row("crit_rate_bonus", True, ramp(0.05, 0.08)), row("crit_bonus_max", True, ramp(0.25, 0.4)),
          row("duration", False, ramp(6, 10, 0.5))]),
        ("Finisher", "Shots at raiders at {1}% health or less deal {0}% more damage.",
         [row("attack_scale", True, ramp(0.3, 0.6)), row("health_bellow", True, ramp(0.3, 0.4))]),
    ],
    "MageA": [
        ("Big Storm",
         "Sends a storm 20 m ahead: raiders within {0} cells of its path take {1}% of Attack, and every ally it "
         "passes is healed by {2}% of their health.",
         [row("number_cell", False, whole(2, 3)), row("attack_scale", True, ramp(1.6, 2.6)),
          row("health_bonus", True, ramp(0.08, 0.16))]),
        ("Storm Eye", "{0}% of storm hits are critical.",
         [row("crit_rate_bonus", True, ramp(0.15, 0.3))]),
        ("Brewing Storm", "{0}% of the raiders slain by the Big Storm raise a smaller storm.",
         [row("spawn_rate", True, ramp(0.3, 0.6)), row("storm_scale", False, same(1))]),
    ],
    "MageB": [
        ("Snake Attack",
         "A serpent glides 20 m ahead, biting raiders within {0} cells for {1}% of Attack; {2}% of the bites "
         "poison for {3} s.",
         [row("number_cell", False, ramp(2, 3, 0.5)), row("attack_scale", True, ramp(1.5, 2.4)),
          row("poision_rate", True, ramp(0.4, 0.7)), row("poision_duration", False, ramp(4, 6, 0.5))]),
        ("Venom", "{0}% of all hits, normal or skill, poison for {1} s.",
         [row("poision_rate", True, ramp(0.1, 0.2)), row("poision_duration", False, ramp(3, 5, 0.5))]),
        ("Double Fang", "Each bite of the Snake Attack strikes again for {0}% of Attack.",
         [row("attack_scale", True, ramp(0.4, 0.8))]),
    ],
    "MageC": [
        ("Snow Storm",
         "A blizzard bursts around the commander: raiders within {0} cells take {1}% of Attack and freeze for "
         "{2} s.",
         [row("number_cell", False, ramp(3, 4, 0.5)), row("attack_scale", True, ramp(1.4, 2.2)),
          row("stun_duration", False, ramp(1.5, 2.5))]),
        ("Deep Frost", "Snow Storm freezes for {0}% of its usual time.",
         [row("stun_scale", True, ramp(1.2, 1.5))]),
        ("Echo of Winter",
         "For {0} s after Snow Storm, {1}% of shots freeze their target for {2} s.",
         [row("duration", False, ramp(6, 10, 0.5)), row("stun_rate", True, ramp(0.2, 0.35)),
          row("stun_duration", False, ramp(1, 1.5, 0.1))]),
    ],
    "MageD": [
        ("Natural Power",
         "A wave of green rolls {1} cells ahead: raiders in it take {0}% of Attack, allies in it are healed by "
         "{2}% of their health.",
         [row("attack_scale", True, ramp(1.5, 2.4)), row("number_cell", False, ramp(3, 4, 0.5)),
          row("health_bonus", True, ramp(0.1, 0.2))]),
        ("Bark Skin", "Natural Power shields every ally it touches, taking {0}% off their next hit.",
         [row("shield_percent", True, ramp(0.4, 0.7))]),
        ("Overgrowth",
         "Natural Power also heals the commander by {0}% of health and raises Attack by {1}% for {2} s.",
         [row("bonus_health_rate", True, ramp(0.1, 0.2)), row("attack_bonus", True, ramp(0.15, 0.3)),
          row("duration", False, ramp(6, 10, 0.5))]),
    ],
    "MageSA": [
        ("Frost Attack",
         "A frost sickle sweeps 20 m ahead, {0} cells wide: raiders at its heart take {1}% of Attack, those at "
         "its edge {2}%, and all are slowed by {3}% for {4} s.",
         [row("number_cell", False, ramp(3, 4, 0.5)), row("attack_scale_max", True, ramp(2.4, 3.6)),
          row("attack_scale_min", True, ramp(1.2, 1.8)), row("slow_rate", True, ramp(0.3, 0.45)),
          row("duration", False, ramp(3, 5, 0.5)), row("push_back_force", False, ramp(2.5, 3.5, 0.5))]),
        ("Cold Focus",
         "Casting Frost Attack raises attack speed by {0}% and critical chance by {1}% for {2} s.",
         [row("attack_speed_bonus", True, ramp(0.2, 0.4)), row("crit_rate_bonus", True, ramp(0.2, 0.4)),
          row("duration", False, ramp(6, 10, 0.5))]),
        ("Frostbite",
         "Frost Attack freezes {0}% of the raiders above {2}% health for {1} s.",
         [row("stun_rate", True, ramp(0.25, 0.45)), row("duration", False, ramp(1, 2)),
          row("health_scale_threshold", True, same(0.5))]),
        ("Permafrost",
         "Once a life, when health falls to {0}%, frost bursts from the commander: every raider within {2} cells, "
         "bosses aside, takes {1}% of Attack and freezes for {3} s.",
         [row("health_scale_threshold", True, ramp(0.3, 0.4)), row("attack_scale", True, ramp(2.0, 3.0)),
          row("number_cell", False, ramp(4, 6, 0.5)), row("stun_duration", False, ramp(2, 3))]),
    ],
}

# The bosses' and elites' skills (level 1 only); S1_InfantryA and S1_DualWielderA cast skills with fixed values.
BOSS_SKILLS = {
    "E1_BruteA": [row("number_cell", False, 3), row("attack_scale", True, 1.8), row("push_back_force", False, 5)],
    "B1_DualWielderA": [row("scan_range", False, 12), row("number_cell", False, 4), row("stun_duration", False, 1.5),
                        row("attack_scale", True, 2.0), row("push_back_force", False, 4)],
    "E2_BruteArcherA": [row("number_cell", False, 3), row("attack_scale", True, 1.8),
                        row("push_back_force", False, 4)],
    "B2_BruteArcherA": [row("number_cell", False, 4), row("attack_scale", True, 2.2), row("push_back_force", False, 4),
                        row("stun_duration", False, 2)],
    "E3_BruteA": [row("attack_speed_bonus", True, 0.4), row("crit_rate_bonus", True, 0.5), row("duration", False, 8)],
    "B3_BruteA": [row("attack_speed_bonus", True, 0.5), row("crit_rate_bonus", True, 0.6), row("duration", False, 10),
                  row("push_back_force", False, 3.5)],
    "BD_BruteA": [row("attack_scale", True, 2.2), row("number_cell", False, 4), row("stun_duration", False, 2)],
    "BD_BruteB": [row("number_cell", False, 2), row("attack_speed_bonus", True, 0.5), row("duration", False, 8)],
    "BD_BruteC": [row("attack_scale", True, 2.0), row("number_cell", False, 3), row("number_cell_lenght", False, 6),
                  row("burn_rate", True, 0.6), row("burn_duration", False, 4)],
}

# Commander levels at which each skill gains its levels 1 to 4: the active skill, then passive tiers 1 to 3.
# Both the hero rarity table and the commander config's skill rows are written from this one ladder.
SKILL_LADDER = {
    ("Active", 1): [1, 12, 25, 40],
    ("Passive", 1): [5, 18, 32, 50],
    ("Passive", 2): [10, 24, 40, 60],
    ("Passive", 3): [15, 30, 50, 75],
}
