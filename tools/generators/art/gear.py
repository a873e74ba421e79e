"""The gear icons of AtlasItem: five classes, four slots and three sets, each a shape of its own in its set's
materials. A gear id is 7, the class, the slot and the set: 74103 is the Bow weapon of set 3."""

import math
from dataclasses import dataclass

from motifs import sun as sun_motif
from motifs import wing
from parts import *
from pen import *


@dataclass
class Materials:
    metal: tuple
    trim: tuple
    cloth: tuple
    jewel: tuple


SETS = {
    1: Materials(("#d5dce6", "#8d98ab"), WOOD, LEATHER, ("#c9d1dc", "#7d889c")),  # Harbour: wood, leather and iron
    2: Materials(("#a9d8ff", "#4f8fd6"), ("#ffffff", "#cfdff0"), ("#4fc9d6", "#1f8fa8"), ("#ffffff", "#c6d6ea")),  # Tideguard
    3: Materials(GOLD, ("#ff6b57", "#c23a30"), ("#e2493b", "#a52a26"), ("#ff5a7a", "#c21f45")),  # Sunforged
}
CLASSES = ["Sword", "Shield", "Spear", "Bow", "Mage"]
SLOTS = ["Weapon", "Armor", "Helm", "Boots"]


def diagonal(body, scale=1.12):
    return place(turn(body, 45), scale)


# ---- weapons ----

def shortsword(m):
    return diagonal(sword(m.metal, m.trim, m.cloth, length=0.82, width=1.35, guard_width=1.0), 1.18)


def cutlass(m):
    blade = "M52 84 Q40 46 60 10 Q86 30 78 84 Z"
    return diagonal(shaded(blade, m.metal, "M60 10 Q86 30 78 84 H66 Q72 40 60 10 Z") +
                    path("M36 84 H88 Q92 104 70 112 L66 100 Q80 96 78 92 H40 Z", m.trim[0]) +
                    rect(58, 92, 12, 22, 4, m.cloth[0]) + ball(64, 118, 7, m.trim))


def greatsword(m):
    return diagonal(sword(m.metal, m.trim, m.cloth, length=1.05, width=1.55, guard_width=1.45) +
                    ball(64, 90, 6, m.jewel), 1.1)


def buckler(m):
    return (ball(64, 64, 54, m.trim) + circle(64, 64, 40, m.metal[0], 5) + path(lower_half(64, 64, 40), m.metal[1], False) +
            circle(64, 64, 40, "none", 5) + ball(64, 64, 16, m.jewel) +
            "".join(circle(64 + 47 * math.cos(math.radians(a)), 64 + 47 * math.sin(math.radians(a)), 4, m.metal[0], 2.5)
                    for a in range(0, 360, 45)))


def kite_shield(m):
    return shield(m.cloth, m.metal, place(star(64, 64, 40, m.trim), 0.5, 64, 60))


def tower_shield(m):
    d = "M22 14 H106 V92 Q106 110 64 122 Q22 110 22 92 Z"
    return (shaded(d, m.metal, "M64 14 H106 V92 Q106 110 64 122 Z") +
            path("M34 26 H94 V88 Q94 102 64 110 Q34 102 34 88 Z", m.cloth[0], 4) +
            rect(58, 26, 12, 80, 3, m.trim[0], 4) + rect(34, 56, 60, 12, 3, m.trim[0], 4) +
            "".join(circle(x, y, 4, m.metal[0], 2.5) for x, y in ((28, 20), (100, 20), (28, 90), (100, 90))))


def spear_weapon(m):
    return diagonal(spear(m.metal, m.trim, m.jewel), 1.16)


def trident(m):
    head = ("M44 8 L52 26 V44 H60 V6 L64 0 L68 6 V44 H76 V26 L84 8 L88 26 V52 Q88 60 80 60 H48 Q40 60 40 52 V26 Z")
    return diagonal(rect(58, 56, 12, 66, 6, m.trim[0]) + shaded(head, m.metal, "M64 0 L68 6 V44 H76 V26 L84 8 L88 26 V52 Q88 60 80 60 H64 Z") +
                    ball(64, 62, 7, m.jewel), 1.12)


def glaive(m):
    blade = "M58 52 Q50 20 74 4 Q96 24 84 54 Z"
    return diagonal(rect(58, 48, 12, 74, 6, m.trim[0]) + shaded(blade, m.metal, "M74 4 Q96 24 84 54 H72 Q80 24 74 4 Z") +
                    rect(52, 50, 24, 10, 4, m.jewel[0]) + ball(64, 122, 6, m.metal), 1.14)


def shortbow(m):
    return diagonal(bow(m.trim, "#f4ead2", m.cloth), 1.0)


def recurve(m):
    limb = "M44 8 Q30 14 46 22 Q100 64 46 106 Q30 114 44 120"
    return diagonal(line("M44 12 V116", INK, 8) + line("M44 12 V116", "#f4ead2", 3) + line(limb, INK, 22) +
                    line(limb, m.trim[1], 11) + line(limb, m.trim[0], 5) + rect(66, 52, 16, 24, 5, m.cloth[0]) +
                    ball(44, 10, 6, m.metal) + ball(44, 118, 6, m.metal), 1.05)


def winged_bow(m):
    return diagonal(place(wing(m.metal), 0.5, 84, 30) + place(wing(m.metal), 0.5, 84, 98) +
                    bow(m.trim, "#f4ead2", m.cloth) + ball(76, 64, 8, m.jewel), 1.0)


def crook(m):
    hook = "M58 120 V40 Q58 10 80 10 Q104 12 102 36 Q100 52 84 50"
    return diagonal(line(hook, INK, 22) + line(hook, m.trim[1], 12) + line(hook, m.trim[0], 5) +
                    rect(52, 64, 12, 12, 4, m.cloth[0]) + ball(84, 50, 7, m.jewel), 1.05)


def pearl_staff(m):
    return diagonal(staff(m.trim, m.jewel, m.metal), 1.1)


def sun_sceptre(m):
    return diagonal(rect(58, 56, 12, 60, 6, m.trim[0]) + rect(50, 52, 28, 12, 5, m.metal[0]) +
                    ball(64, 118, 7, m.metal) + place(sun_motif(m.metal), 0.46, 64, 30) + ball(64, 30, 9, m.jewel), 1.08)


# ---- armour ----

def hauberk(m):
    shirt = "M30 16 H98 L122 48 L104 62 L98 52 V112 H30 V52 L24 62 L6 48 Z"
    rings = "".join(circle(x, y, 4.5, "none", False, f' stroke="{m.metal[1]}" stroke-width="3"')
                    for y in range(30, 108, 12) for x in range(40 + (y // 12 % 2) * 6, 94, 12))
    return (shaded(shirt, m.metal, "M64 16 H98 L122 48 L104 62 L98 52 V112 H64 Z") + rings + path(shirt, "none") +
            path("M48 16 Q64 34 80 16 Z", m.cloth[0]) + rect(30, 76, 68, 12, 4, m.trim[0]))


def cuirass(m):
    return armor(m.metal, m.trim, m.cloth) + ball(64, 54, 8, m.jewel)


def scale_vest(m):
    vest = "M34 14 L54 20 Q64 30 74 20 L94 14 L104 40 V110 H24 V40 Z"
    scales = "".join(path(f"M{x - 8} {y} Q{x} {y + 14} {x + 8} {y}", m.metal[0 if (x + y) % 3 else 1], 2.5)
                     for y in range(36, 106, 12) for x in range(34 + (y // 12 % 2) * 8, 100, 16))
    return shaded(vest, m.cloth, "M64 24 L74 20 L94 14 L104 40 V110 H64 Z") + scales + path(vest, "none") + rect(24, 96, 80, 14, 4, m.trim[0])


def jerkin(m):
    coat = "M30 14 L52 18 L64 40 L76 18 L98 14 L112 46 L100 54 V112 H28 V54 L16 46 Z"
    return (shaded(coat, m.cloth, "M64 40 L76 18 L98 14 L112 46 L100 54 V112 H64 Z") +
            line("M64 40 V112", INK, 5) + line("M56 52 L72 60 M72 52 L56 60 M56 68 L72 76 M72 68 L56 76", m.trim[0], 4) +
            rect(28, 86, 72, 12, 4, m.metal[1]) + rect(56, 84, 16, 16, 3, m.metal[0]))


def robe(m):
    gown = "M40 12 H88 L100 40 L110 116 H18 L28 40 Z"
    return (shaded(gown, m.cloth, "M64 12 H88 L100 40 L110 116 H64 Z") +
            path("M40 12 L64 52 L88 12 Z", m.trim[0]) + rect(26, 62, 76, 12, 5, m.metal[0]) + ball(64, 68, 8, m.jewel) +
            line("M50 80 L44 112 M78 80 L84 112", m.cloth[1], 5))


# ---- helms ----

def nasal_helm(m):
    return (shaded("M16 88 V62 A48 48 0 0 1 112 62 V88 Z", m.metal, "M64 14 A48 48 0 0 1 112 62 V88 H64 Z") +
            rect(10, 80, 108, 16, 7, m.trim[0]) + shaded("M56 80 H72 V118 Q64 124 56 118 Z", m.metal, "M64 80 H72 V118 Q64 122 64 118 Z") +
            ball(64, 20, 7, m.jewel) + shine("M28 60 A36 36 0 0 1 50 26 L52 36 A28 28 0 0 0 36 62 Z"))


def great_helm(m):
    return helm(m.metal, m.trim) + ball(64, 94, 6, m.jewel)


def crested_helm(m):
    return (shaded("M64 30 Q60 0 92 4 Q122 10 118 44 Q100 30 84 40 Z", m.cloth, "M84 40 Q100 30 118 44 Q120 22 104 12 Z") +
            shaded("M18 90 V66 A46 46 0 0 1 110 66 V90 L96 112 H84 V84 H44 V112 H32 Z", m.metal, "M64 20 A46 46 0 0 1 110 66 V90 L96 112 H84 V84 H64 Z") +
            rect(14, 62, 100, 14, 6, m.trim[0]) + ball(64, 69, 6, m.jewel))


def feathered_cap(m):
    return (shaded("M100 60 Q110 20 122 6 Q126 40 108 66 Z", ("#ffffff", "#c9d3e3"), "M108 66 Q120 40 122 6 Q126 40 108 66 Z") +
            shaded("M14 84 Q18 34 64 30 Q108 34 112 84 Z", m.cloth, "M64 30 Q108 34 112 84 H64 Z") +
            path("M6 84 H122 Q124 100 110 100 H18 Q4 100 6 84 Z", m.trim[0]) + rect(24, 70, 80, 12, 4, m.metal[0]) + ball(96, 76, 7, m.jewel))


def pointed_hat(m):
    return (ellipse(64, 100, 58, 16, m.cloth[1]) +
            shaded("M24 100 Q44 60 60 8 Q70 34 100 28 Q82 50 104 100 Z", m.cloth, "M60 8 Q70 34 100 28 Q82 50 104 100 H64 Z") +
            path("M26 92 Q64 104 102 92 L104 100 Q64 112 24 100 Z", m.trim[0]) + star(58, 56, 12, m.metal))


# ---- boots ----

def plain_boots(m):
    return boot(m.cloth, m.trim, m.metal)


def sabatons(m):
    shape = "M34 14 H78 V66 L102 80 Q114 86 112 100 V106 H28 Q28 92 32 80 Z"
    plates = line("M36 34 H76 M36 52 H76 M60 74 L74 86 M78 72 L92 84", m.metal[1], 5)
    return (shaded(shape, m.metal, "M56 14 H78 V66 L102 80 Q114 86 112 100 V106 H56 Z") + plates + rect(24, 104, 92, 12, 5, m.trim[1]) +
            ball(50, 62, 7, m.jewel) + shine("M40 20 H48 V76 L40 84 Z"))


def greaves(m):
    guard = "M36 10 H84 Q92 50 82 96 H38 Q28 50 36 10 Z"
    return (boot(m.cloth, m.trim, m.metal) + shaded(guard, m.metal, "M60 10 H84 Q92 50 82 96 H60 Z") +
            line("M60 18 V88", m.metal[1], 4) + ball(60, 52, 8, m.jewel))


def cuffed_boots(m):
    return (boot(m.cloth, m.trim, m.metal) + shaded("M22 12 H90 L84 44 H28 Z", m.trim, "M22 32 H88 L84 44 H28 Z") +
            "".join(circle(x, 28, 4, m.metal[0], 2.5) for x in (36, 56, 76)))


def slippers(m):
    shape = "M14 96 Q12 70 40 66 H80 Q104 64 112 46 Q124 58 116 80 Q108 104 80 106 H24 Q14 106 14 96 Z"
    return (shaded(shape, m.cloth, "M14 92 H116 Q108 104 80 106 H24 Q14 106 14 96 Z") +
            path("M30 66 Q56 54 84 66 Q60 80 30 66 Z", m.trim[0]) + ball(112, 46, 8, m.jewel) +
            rect(12, 100, 84, 10, 4, m.metal[1]))


WEAPONS = {"Sword": (shortsword, cutlass, greatsword), "Shield": (buckler, kite_shield, tower_shield),
           "Spear": (spear_weapon, trident, glaive), "Bow": (shortbow, recurve, winged_bow),
           "Mage": (crook, pearl_staff, sun_sceptre)}
ARMOR = {"Sword": hauberk, "Shield": cuirass, "Spear": scale_vest, "Bow": jerkin, "Mage": robe}
HELMS = {"Sword": nasal_helm, "Shield": great_helm, "Spear": crested_helm, "Bow": feathered_cap, "Mage": pointed_hat}
BOOTS = {"Sword": plain_boots, "Shield": sabatons, "Spear": greaves, "Bow": cuffed_boots, "Mage": slippers}


def gear_id(class_name, slot, set_number):
    return f"7{CLASSES.index(class_name) + 1}{SLOTS.index(slot) + 1}{set_number:02d}"


def drawing(class_name, slot, set_number):
    m = SETS[set_number]
    if slot == "Weapon":
        return WEAPONS[class_name][set_number - 1](m)
    return {"Armor": ARMOR, "Helm": HELMS, "Boots": BOOTS}[slot][class_name](m)


def material():
    """What a gear kept only for merging shows: a stack of ingots with a spark."""
    ingot = "M20 0 H76 L90 26 H6 Z"
    body = ""
    for x, y, tones in ((14, 78, STEEL), (50, 78, GOLD), (32, 50, ("#a9d8ff", "#4f8fd6"))):
        body += group(shaded(ingot, tones, "M8 20 H88 L90 26 H6 Z"), f"translate({x} {y})")
    return body + place(path(polygon(star_points(64, 64, 60, 18, 4)), "#fff7c2"), 0.4, 100, 30)


def atlas():
    files = {}
    for class_name in CLASSES:
        for slot in SLOTS:
            for set_number in SETS:
                files[gear_id(class_name, slot, set_number)] = icon(drawing(class_name, slot, set_number))
    files["gear_material_id"] = icon(material())
    return files
