#!/usr/bin/env python3
"""Writes the gear data: content/tables/gear/*.csv (pieces, stats by slot, growth per level, grade rates, set bonuses,
slot prices), content/config/Gears.json and GearUpgrade.json (merge and unmerge recipes, enhance prices to level
100), the pieces' names in content/terms/en/gear.txt and their pictures in content/art/AtlasItem/.

A piece's id is 7, its class (1 Sword to 5 Mage), its slot (0 Weapon to 3 Boots) and its set (01 to 03): 74103 is
the archers' armour of the third set."""

import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CLASSES = ["Sword", "Shield", "Spear", "Bow", "Mage"]
SLOTS = ["Weapon", "Armor", "Helm", "Boots"]
SETS = [  # id, name, colour, trim
    ("wolf", "Wolf", "#8c9bb0", "#e6ebf2"),
    ("tide", "Tide", "#3f8fc4", "#bfe6ff"),
    ("ember", "Ember", "#d0602e", "#ffd27a"),
]
WEAPON_NAMES = {"Sword": "Blade", "Shield": "Bulwark", "Spear": "Pike", "Bow": "Longbow", "Mage": "Staff"}
ARMOR_NAMES = {"Sword": "Hauberk", "Shield": "Plate", "Spear": "Brigandine", "Bow": "Jerkin", "Mage": "Robe"}
HELM_NAMES = {"Sword": "Helm", "Shield": "Greathelm", "Spear": "Sallet", "Bow": "Hood", "Mage": "Hat"}
BOOTS_NAMES = {"Sword": "Boots", "Shield": "Sabatons", "Spear": "Greaves", "Bow": "Treads", "Mage": "Sandals"}
SLOT_NAMES = [WEAPON_NAMES, ARMOR_NAMES, HELM_NAMES, BOOTS_NAMES]

GRADES = ["Common_0", "Great_0", "Rare_0", "Epic_0", "Epic_1", "Epic_2", "Legendary_0", "Legendary_1", "Legendary_2",
          "Legendary_3", "Mythic_0", "Mythic_1", "Mythic_2", "Mythic_3", "Mythic_4"]
MAX_LEVEL = 100

# Stat: (main by slot, sub by slot); a main above 0 makes it the slot's main stat, a sub above 0 lets the slot roll it.
# Percent stats are fractions, 1 % written 0.01, as the game reads them.
STATS = {
    "Attack": ((12, 0, 0, 0), (0, 3, 3, 3)),
    "Attack_Percent": ((0, 0, 0, 0), (0, 0.02, 0.02, 0.02)),
    "Defense": ((0, 0, 0, 6), (2, 0, 2, 0)),
    "Defense_Percent": ((0, 0, 0, 0), (0.02, 0.02, 0.02, 0)),
    "Health": ((0, 80, 0, 0), (20, 0, 0, 20)),
    "Health_Percent": ((0, 0, 0.05, 0), (0.02, 0.02, 0, 0.02)),
    "CritRate": ((0, 0, 0, 0), (0.01, 0.01, 0.01, 0.01)),
    "CritDamage": ((0, 0, 0, 0), (0.03, 0, 0.03, 0.03)),
    "DamageResistanceRate": ((0, 0, 0, 0), (0, 0.01, 0.01, 0.01)),
    "DamageResistance": ((0, 0, 0, 0), (0.01, 0.01, 0, 0.01)),
}
# What one level of the slot adds, as a share of the base value.
LEVEL_GROWTH = 0.08


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def gear_id(class_index, slot_index, set_index):
    return f"7{class_index + 1}{slot_index}{set_index + 1:02d}"


def pieces():
    for c, kind in enumerate(CLASSES):
        for s, slot in enumerate(SLOTS):
            for n, gear_set in enumerate(SETS):
                yield gear_id(c, s, n), kind, slot, s, gear_set


def tables():
    folder = ROOT / "content" / "tables" / "gear"
    rows = ["Gear ID,Set ID,Class,Type"]
    rows += [f"{gid},{gear_set[0]},{kind},{slot}" for gid, kind, slot, _, gear_set in pieces()]
    # The merge material's row: it stands for materials in recipes and never drops as gear.
    rows.append("gear_material_id,,Sword,Weapon")
    write(folder / "items.csv", "\n".join(rows) + "\n")

    head = "Stat," + ",".join(f"Main {s}" for s in SLOTS) + "," + ",".join(f"Sub {s}" for s in SLOTS)
    base = [head] + [f"{stat},{','.join(map(str, main))},{','.join(map(str, sub))}" for stat, (main, sub) in
                     STATS.items()]
    write(folder / "base_stat.csv", "\n".join(base) + "\n")

    head = "Stat Change," + ",".join(f"Main {s} Change" for s in SLOTS) + "," + \
        ",".join(f"Sub {s} Change" for s in SLOTS)
    growth = [head]
    for stat, (main, sub) in STATS.items():
        cells = [round(v * LEVEL_GROWTH, 4) for v in main] + [round(v * LEVEL_GROWTH / 2, 4) for v in sub]
        growth.append(f"{stat},{','.join(map(str, cells))}")
    write(folder / "level_stat.csv", "\n".join(growth) + "\n")

    rates = ["Rarity,Rate Main,Rate Sub,Upgrade Rate Main,Upgrade Rate Sub"]
    for index, grade in enumerate(GRADES):
        rate = round(1 + 0.35 * index, 2)
        rates.append(f"{grade},{rate},{round(1 + 0.25 * index, 2)},{round(1 + 0.1 * index, 2)},"
                     f"{round(1 + 0.05 * index, 2)}")
    write(folder / "rarity_rate.csv", "\n".join(rates) + "\n")

    # Two pieces of a set give a flat stat, four a share of the class's signature stat.
    two = {"Sword": ("Attack", "false", 40), "Shield": ("Health", "false", 400), "Spear": ("Attack", "false", 35),
           "Bow": ("CritRate", "true", 0.05), "Mage": ("Attack", "false", 45)}
    four = {"wolf": ("Health", 0.12), "tide": ("Defense", 0.15), "ember": ("Attack", 0.12)}
    bonus = ["Defender Class ID,Set ID,Number Same Gear,Stat ID,Is Percent,Stat Value"]
    for kind in CLASSES:
        for set_id, _, _, _ in SETS:
            stat, percent, value = two[kind]
            bonus.append(f"{kind},{set_id},2,{stat},{percent},{value}")
            stat4, value4 = four[set_id]
            bonus.append(f"{kind},{set_id},4,{stat4},true,{value4}")
    write(folder / "set_bonus.csv", "\n".join(bonus) + "\n")

    slots = ["Level,Gold Cost,Blueprint Cost"]
    slots += [f"{level},{price(level)[0]},{price(level)[1]}" for level in range(1, MAX_LEVEL + 1)]
    write(folder / "slot_cost.csv", "\n".join(slots) + "\n")


def price(level):
    """Coins and blueprints to raise a slot from `level` to the next."""
    return int(round(100 * 1.045 ** (level - 1), -1)), 1 + level // 5


MERGES = [  # inputs, same gear needed, output
    (["Common_0"] * 3, True, "Great_0"), (["Great_0"] * 3, True, "Rare_0"), (["Rare_0"] * 3, True, "Epic_0"),
    (["Epic_0", "Epic_0"], False, "Epic_1"), (["Epic_1", "Epic_0"], False, "Epic_2"),
    (["Epic_2", "Epic_2"], False, "Legendary_0"), (["Legendary_0", "Epic_2"], False, "Legendary_1"),
    (["Legendary_1", "Epic_2"], False, "Legendary_2"), (["Legendary_2", "Epic_2"], False, "Legendary_3"),
    (["Legendary_3", "Legendary_3"], False, "Mythic_0"), (["Mythic_0", "Legendary_3"], False, "Mythic_1"),
    (["Mythic_1", "Legendary_3"], False, "Mythic_2"), (["Mythic_2", "Legendary_3"], False, "Mythic_3"),
    (["Mythic_3", "Mythic_3"], False, "Mythic_4"),
]


def configs():
    units = [{"_inputs": inputs, "_inputNeedToSame": same, "_output": output} for inputs, same, output in MERGES]
    unmerge = []
    for inputs, same, output in MERGES:
        if not same:
            # Breaking a merged piece gives back the first input and the others as materials of their grade.
            unmerge.append({"_input": output, "_outputGear": inputs[0], "_outputMaterial": inputs[1],
                            "_outputMaterialQuantity": len(inputs) - 1})
    gears = {
        "_mergeConfig": {"_units": units},
        "_unmergeConfig": {"_units": unmerge},
        "_gearItemTextAsset": "gear/items",
        "_slotUpgradeCostTextAsset": "gear/slot_cost",
        "_gearBaseStatTextAsset": "gear/base_stat",
        "_gearLevelUpTextAsset": "gear/level_stat",
        "_rarityBaseRateTextAsset": "gear/rarity_rate",
        "_gearSameSetBonusTextAsset": "gear/set_bonus",
    }
    write(ROOT / "content" / "config" / "Gears.json", json.dumps(gears, indent=2) + "\n")
    upgrades = {str(level): {"level": level, "rewards": [
        {"rewardType": "Coin", "rewardId": 0, "quantity": price(level)[0], "value": 0, "idString": ""},
        {"rewardType": "Blueprints", "rewardId": 0, "quantity": price(level)[1], "value": 0, "idString": ""}]}
        for level in range(1, MAX_LEVEL + 1)}
    write(ROOT / "content" / "config" / "GearUpgrade.json", json.dumps({"gearUpgrades": upgrades}, indent=1) + "\n")


def terms():
    lines = ["# The names of the gear pieces, by id.", ""]
    for gid, kind, _, s, gear_set in pieces():
        lines.append(f"item/name_gear_{gid} = {gear_set[1]} {SLOT_NAMES[s][kind]}")
    write(ROOT / "content" / "terms" / "en" / "gear.txt", "\n".join(lines) + "\n")


OUTLINE = 'stroke="#1d2438" stroke-width="6" stroke-linejoin="round"'


def weapon(kind, colour, trim):
    if kind == "Sword":
        return (f'<path d="M120 20 L138 38 L70 106 L52 88 Z" fill="{trim}" {OUTLINE}/>'
                f'<path d="M40 76 L80 116" stroke="{colour}" stroke-width="16" stroke-linecap="round"/>'
                f'<path d="M46 110 L26 130" stroke="#6b3f1f" stroke-width="12" stroke-linecap="round"/>')
    if kind == "Shield":
        return (f'<path d="M32 30 L128 30 L128 80 Q128 120 80 138 Q32 120 32 80 Z" fill="{colour}" {OUTLINE}/>'
                f'<path d="M80 40 L80 126 M42 70 L118 70" stroke="{trim}" stroke-width="10"/>')
    if kind == "Spear":
        return (f'<path d="M36 132 L112 56" stroke="#8a5a2b" stroke-width="12" stroke-linecap="round"/>'
                f'<path d="M104 32 L136 24 L128 56 L108 64 L96 52 Z" fill="{trim}" {OUTLINE}/>'
                f'<circle cx="98" cy="70" r="8" fill="{colour}" {OUTLINE}/>')
    if kind == "Bow":
        return (f'<path d="M48 22 Q140 40 138 112" fill="none" stroke="{colour}" stroke-width="14" '
                f'stroke-linecap="round"/><path d="M48 22 L138 112" stroke="{trim}" stroke-width="4"/>'
                f'<path d="M40 122 L112 50 M104 46 L118 44 L116 58" stroke="#1d2438" stroke-width="6" fill="none"/>')
    return (f'<path d="M44 136 L100 54" stroke="#6b3f1f" stroke-width="12" stroke-linecap="round"/>'
            f'<circle cx="108" cy="42" r="22" fill="{colour}" {OUTLINE}/>'
            f'<circle cx="102" cy="36" r="8" fill="{trim}"/>')


def armour(colour, trim):
    return (f'<path d="M40 40 L64 26 Q80 40 96 26 L120 40 L128 84 L110 84 L110 134 L50 134 L50 84 L32 84 Z" '
            f'fill="{colour}" {OUTLINE}/><path d="M64 28 Q80 56 96 28" fill="none" stroke="{trim}" stroke-width="8"/>'
            f'<path d="M50 104 L110 104" stroke="{trim}" stroke-width="8"/>')


def helm(colour, trim):
    return (f'<path d="M32 104 Q32 32 80 30 Q128 32 128 104 L108 104 L108 84 L52 84 L52 104 Z" fill="{colour}" '
            f'{OUTLINE}/><path d="M80 30 L80 84" stroke="{trim}" stroke-width="10"/>'
            f'<path d="M24 110 L136 110" stroke="{trim}" stroke-width="10" stroke-linecap="round"/>')


def boots(colour, trim):
    return (f'<path d="M46 24 L82 24 L82 100 L128 112 L128 134 L40 134 Z" fill="{colour}" {OUTLINE}/>'
            f'<path d="M46 50 L82 50" stroke="{trim}" stroke-width="8"/>'
            f'<path d="M40 124 L128 124" stroke="#1d2438" stroke-width="6"/>')


def pictures():
    folder = ROOT / "content" / "art" / "AtlasItem"
    for gid, kind, _, s, (_, _, colour, trim) in pieces():
        body = [weapon(kind, colour, trim), armour(colour, trim), helm(colour, trim), boots(colour, trim)][s]
        write(folder / f"{gid}.svg",
              f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 160">{body}</svg>\n')


def main():
    tables()
    configs()
    terms()
    pictures()


if __name__ == "__main__":
    main()
