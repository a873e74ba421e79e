#!/usr/bin/env python3
"""Writes the skill tree's prices and texts: content/config/SkillTreeConfigAsset.json (one cost row per branch level,
the reset price and the start gift) and content/terms/en/skilltree.txt (each class's passive name and description).

Every row costs sigils and coins. Sigils come from the start gift and the idle chest (config/IdleRewardConfigAsset.json
pays some each hour in every tier), coins from nearly everything; the reset is paid in gems, which the login week,
the quests and the campaign pay. The content check's "skill tree" rule holds these promises."""

import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ROWS = 50  # The highest branch level; five passive levels of ten.
RESET_PRICE = "Gem 100"
START_GIFT = "Sigil 40"


def row_price(level):
    """Sigils and coins to raise a branch from `level` to the next."""
    return 1 + level // 5, int(round(250 * 1.06 ** level, -1))


# Each class's passive: its name, and a description whose {n} follow the argument list of the skill tree model.
PASSIVES = {
    "Sword": ("Whirling Steel",
              "Sword troops strike a second blow {0} of the time. Each further Sword commander in the lineup adds {1}."),
    "Shield": ("Arrow Wall",
               "Shield troops take {0} less damage from archers. Each further Shield commander in the lineup adds {1}."),
    "Spear": ("Armour Breaker",
              "Spear hits have a {0} chance to cut the target's defence by {1} for {2} s. Each further Spear commander "
              "in the lineup adds {3} chance."),
    "Bow": ("High Ground",
            "Bow troops deal {0} more damage to foes below them. Each further Bow commander in the lineup adds {1}."),
    "Mage": ("Deep Focus",
             "Mage skills deal {0} more damage and their effects last {1} longer. Each further Mage commander in the "
             "lineup adds {2} damage and {3} duration."),
}


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def config():
    upgrades = []
    for level in range(ROWS):
        sigils, coins = row_price(level)
        upgrades.append({"id": level, "items": [f"Sigil {sigils}", f"Coin {coins}"]})
    asset = {"spentReset": RESET_PRICE, "sigilStart": START_GIFT, "upgrades": upgrades}
    write(ROOT / "content" / "config" / "SkillTreeConfigAsset.json", json.dumps(asset, indent=1) + "\n")


def terms():
    lines = ["# The skill tree: each class's passive, and the texts of its windows.", ""]
    for kind, (name, description) in PASSIVES.items():
        lines.append(f"skill_tree/skill_tree_passive_{kind.lower()}_name = {name}")
        lines.append(f"skill_tree/skill_tree_passive_{kind.lower()}_desc = {description}")
    lines += [
        "",
        "skill_tree/title = Research",
        "skill_tree/passive = Passive skill",
        "skill_tree/passive_levels = What each passive level gives",
        "skill_tree/bonus = Research bonus",
        "skill_tree/reset = Reset",
        "skill_tree/reset_title = Reset research",
        "skill_tree/reset_text = Every level of this class goes back to 0, and everything paid for them comes back.",
        "skill_tree/upgrade = Upgrade",
        "skill_tree/quick_upgrade = Upgrade all",
        "skill_tree/now = Now",
        "skill_tree/next = Next",
        "skill_tree/level = Level",
        "skill_tree/no = No",
    ]
    write(ROOT / "content" / "terms" / "en" / "skilltree.txt", "\n".join(lines) + "\n")


def main():
    config()
    terms()


if __name__ == "__main__":
    main()
