"""The pictures of rewards, currencies and stats in AtlasCommon, and the icons of gear slots."""

from motifs import *
from parts import *
from pen import *

CHALK = ("#ffffff", "#cfe6ff")
SILVER = ("#f1f4f8", "#aeb9c9")
DIAMOND = ("#bff4ff", "#4fc3e8")
CRIMSON = ("#ff7b6b", "#c23a30")
VIOLET = ("#c7a2ff", "#7a45d6")
EMERALD = ("#7de3a0", "#2f9e5e")



def weapon_picture(tones=(STEEL, GOLD, LEATHER)):
    return turn(sword(*tones, width=1.3), 45)


def armor_picture(tones=(STEEL, GOLD, BLUE)):
    return armor(*tones)


def helm_picture(tones=(STEEL, GOLD, RED)):
    return helm(*tones)


def boots_picture(tones=(LEATHER, GOLD, IRON)):
    return boot(*tones)


SLOT_PICTURES = {"Weapon": weapon_picture, "Armor": armor_picture, "Helm": helm_picture, "Boots": boots_picture}


def blueprint_sheet():
    sheet = rect(10, 14, 108, 100, 10, "#3f86d6") + path("M10 98 H118 V104 Q118 114 108 114 H20 Q10 114 10 104 Z", "#2f6fb8", False)
    grid = line(" ".join(f"M{x} 18 V110" for x in range(26, 118, 16)) + " " + " ".join(f"M14 {y} H114" for y in range(30, 114, 16)),
                "#8cc4ff", 1.5, ' opacity="0.6"')
    return sheet + grid + rect(10, 14, 108, 100, 10, "none")


def blueprint(slot):
    return blueprint_sheet() + place(SLOT_PICTURES[slot]((CHALK, CHALK, CHALK)), 0.7)


def blueprint_any():
    """Blueprints of every slot: one sheet with a weapon and a helm on it."""
    chalk = (CHALK, CHALK, CHALK)
    return blueprint_sheet() + place(SLOT_PICTURES["Weapon"](chalk), 0.5, 44, 52) + place(SLOT_PICTURES["Helm"](chalk), 0.5, 84, 78)


def mystery(body, tones=VIOLET):
    """Something unknown: the picture dimmed in the reward's colour behind a question mark."""
    return disc(tones) + place(body, 0.78) + place(question_mark(GOLD[0]), 0.6, 66, 68)


def coin_with(tones, emblem, scale=0.5):
    return coin(tones, mark=False) + place(emblem, scale)


def scroll_of(tones, seal=RED):
    return (shaded("M30 22 H96 V104 H30 Z", tones, "M30 86 H96 V104 H30 Z") + rect(18, 10, 92, 18, 9, WOOD[0]) +
            rect(18, 98, 92, 18, 9, WOOD[0]) + ball(16, 19, 7, GOLD) + ball(112, 19, 7, GOLD) + ball(16, 107, 7, GOLD) +
            ball(112, 107, 7, GOLD) + place(star(64, 64, 40, GOLD), 0.55, 64, 58) + ball(64, 90, 11, seal))


def key_of(tones, gem_tones=None):
    body = (rect(52, 62, 18, 56, 7, tones[1]) + rect(66, 86, 20, 12, 4, tones[0]) + rect(66, 104, 16, 12, 4, tones[0]) +
            ball(61, 40, 30, tones) + circle(61, 40, 12, INK, outline=False))
    if gem_tones:
        body += place(gem(gem_tones), 0.28, 61, 40)
    return turn(body, 30)


def points_of(ground, emblem):
    return ball(64, 64, 52, ground) + circle(64, 64, 40, "none", 4) + place(emblem, 0.56)


def exp(tones):
    return (ball(64, 64, 52, tones) + circle(64, 64, 40, "none", 4) +
            glyph("M40 70 L64 46 L88 70", 14, GOLD) + glyph("M40 92 L64 68 L88 92", 14, GOLD))


def shard_of(tones, emblem=None):
    body = shard(tones)
    if emblem:
        body += place(emblem, 0.38, 60, 62)
    return body


def stat(name):
    """The small pictures of troop stats."""
    pictures = {
        "factor": lambda: sparkle(),
        "attack": lambda: turn(sword(width=1.4), 45),
        "health": lambda: place(path("M64 112 Q14 78 14 44 Q14 16 40 16 Q56 16 64 34 Q72 16 88 16 Q114 16 114 44 Q114 78 64 112 Z", RED[0]) + shine("M28 38 Q30 26 42 26 Q34 32 34 44 Z"), 1),
        "defense": lambda: shield(BLUE, STEEL),
        "critrate": lambda: eye(("#ffb0a0", "#e2493b")),
        "critdamage": lambda: burst(),
        "damageresistancerate": lambda: shield(GREEN, STEEL, place(drop(WHITE), 0.4, 64, 62)),
        "damageresistance": lambda: shield(PURPLE, STEEL, place(star(64, 64, 40, WHITE), 0.5, 64, 62)),
        "movespeed": lambda: boot() + line("M8 40 H28 M4 60 H24 M8 80 H26", INK, 6),
        "attackspeed": lambda: turn(sword(width=1.3), 45) + place(wind(), 0.5, 36, 92),
        "range": lambda: arrow(),
        "accuracy": lambda: target_board(),
        "ragepoint": lambda: flame(("#ffd54a", "#e2352b")),
        "attackhouse": lambda: place(house_burning(), 1),
        "streng": lambda: place(fist(ORANGE), 1),
        "level": lambda: ball(64, 64, 52, BLUE) + place(star(64, 64, 40, GOLD), 0.7),
    }
    return pictures[name]()


def target_board():
    return (ball(64, 64, 52, RED) + circle(64, 64, 38, "#ffffff") + circle(64, 64, 24, RED[0]) + circle(64, 64, 10, "#ffffff"))


def house_burning():
    return (shaded("M22 62 H106 V112 H22 Z", PARCHMENT, "M82 62 H106 V112 H82 Z") +
            shaded("M10 66 L40 24 H88 L118 66 Z", RED, "M64 24 H88 L118 66 H64 Z") + rect(70, 80, 24, 32, 5, WOOD[1]) +
            place(flame(), 0.5, 44, 36))


def pictures():
    """Every AtlasCommon picture by name."""
    p = {
        "None": lambda: disc(("#b8c0cc", "#8e98aa")) + place(question_mark("#e8ecf2"), 0.75),
        "Item": lambda: place(gift_box(PURPLE, GOLD), 1),
        "Gem": lambda: gem(),
        "Coin": lambda: coin(),
        "Energy": lambda: bolt(),
        "Token": lambda: coin_with(BLUE, star(64, 64, 40, WHITE)),
        "Sigil": lambda: rune(),
        "DungeonKey": lambda: key_of(IRON, ("#ff7b6b", "#c23a30")),
        "RemoveAds": lambda: place(video_slashed(), 1),
        "GearMaterial": lambda: place(ore(), 1),
        "BattlePassPoint": lambda: points_of(GOLD, star(64, 64, 40, WHITE)),
        "Random": lambda: mystery(gift_box(VIOLET, GOLD)),
        "RandomCommander": lambda: mystery(bust_silhouette(), NAVY),
        "RandomCommanderCard": lambda: mystery(card_back(), BLUE),
        "TowerCoin": lambda: coin_with(SILVER, tower_small()),
        "VipCoin": lambda: coin_with(VIOLET, crown_small()),
        "ItemSelect": lambda: place(gift_box(GREEN, GOLD), 0.9, 60, 66) + place(glyph("M30 66 L54 90 L100 38", 24, GOLD), 0.5, 96, 32),
        "Revive": lambda: place(path("M64 112 Q14 78 14 44 Q14 16 40 16 Q56 16 64 34 Q72 16 88 16 Q114 16 114 44 Q114 78 64 112 Z", RED[0]), 1) + place(glyph("M64 30 V98 M30 64 H98", 22, GREEN), 0.55, 64, 58),
        "IAP": lambda: place(gem(PINK), 0.6, 40, 80) + place(gem(BLUE), 0.6, 88, 80) + place(gem(("#b4f08a", "#4fb33f")), 0.66, 64, 44),
        "HeroExchangeShard": lambda: shard_of(("#ffe08a", "#f5a623"), place(glyph("M26 44 H98 M80 26 L100 44 L80 62 M102 86 H30 M48 68 L28 86 L48 104", 14), 1)),
        "WheelTicket": lambda: ticket_of(BLUE, wheel()),
        "Bat": lambda: bat(),
        "Pumpkin": lambda: pumpkin(),
        "Rolling": lambda: dice(),
        "StaminaTicket": lambda: ticket_of(GREEN, lightning()),
        "RougelikeCoin": lambda: coin_with(CRIMSON, skull_small()),
        "ChristmasCandy": lambda: candy(),
        "ChristmasBells": lambda: bell(),
        "Exp-Account": lambda: exp(BLUE),
        "Exp-Commander": lambda: exp(PURPLE),
    }
    for slot in SLOT_PICTURES:
        p[f"Blueprints_{slot}"] = lambda slot=slot: blueprint(slot)
        p[f"Random_{slot}"] = lambda slot=slot: mystery(SLOT_PICTURES[slot](), ORANGE)
        p[f"icon_gear_{slot.lower()}"] = lambda slot=slot: SLOT_PICTURES[slot]()
    p["Blueprints_Any"] = blueprint_any
    p["Random_Gear"] = lambda: mystery(place(SLOT_PICTURES["Weapon"](), 0.6, 44, 48) + place(SLOT_PICTURES["Helm"](), 0.6, 84, 84), ORANGE)

    keys = {
        "SilverKey": lambda: key_of(SILVER),
        "GoldKey": lambda: key_of(GOLD),
        "DiamondKey": lambda: key_of(DIAMOND, PINK),
        "SummonSroll": lambda: scroll_of(PARCHMENT, BLUE),
        "PremiumSummonSroll": lambda: scroll_of(("#ffe9a8", "#f0c24a"), RED),
        "CommonSummonSroll": lambda: scroll_of(("#e6ebf2", "#b3bfd0"), GREEN),
        "EventSummonSroll": lambda: scroll_of(("#ffd6e8", "#f08cb8"), PURPLE),
        "EventSummonSroll2": lambda: scroll_of(("#d2f5ff", "#86cfe8"), ORANGE),
    }
    for name, draw in keys.items():
        p[f"GachaKey-{name}"] = draw

    process = {
        "DailyQuest": lambda: points_of(GREEN, star(64, 64, 40, WHITE)),
        "WeeklyQuest": lambda: points_of(BLUE, star(64, 64, 40, GOLD)),
        "EventStamina": lambda: points_of(ORANGE, lightning(WHITE)),
        "EventStaminaGacha": lambda: points_of(TEAL, lightning(GOLD)),
        "EventHalloweenGacha": lambda: points_of(NIGHT, pumpkin()),
        "EventHalloweenVipCoin": lambda: points_of(PUMPKIN, bat()),
        "EventChristmasGacha": lambda: points_of(RED, bell()),
        "EventChristmasVipCoin": lambda: points_of(EMERALD, candy()),
    }
    for name, draw in process.items():
        p[f"{name}Point"] = draw

    classes = {"sword": lambda: turn(sword(width=1.3), 45), "shield": lambda: shield(), "spear": lambda: turn(spear(), 45),
               "bow": lambda: turn(bow(), 45), "mage": lambda: turn(staff(), 30)}
    for name, draw in classes.items():
        p[f"hero_class_shard_{name}"] = lambda draw=draw: shard_of(VIOLET, draw())
    hero_rarities = {"common": ("#d7dde7", "#8e98aa"), "epic": VIOLET, "legendary": ("#ffe08a", "#f5a623"),
                     "mythic": CRIMSON, "ascended": DIAMOND}
    for name, tones in hero_rarities.items():
        p[f"hero_shard_{name}"] = lambda tones=tones: shard_of(tones, star(64, 64, 40, WHITE))
    for name in ("factor", "attack", "health", "defense", "critrate", "critdamage", "damageresistancerate",
                 "damageresistance", "movespeed", "attackspeed", "range", "accuracy", "ragepoint", "attackhouse",
                 "streng", "level"):
        p[f"icon_stat_{name}"] = lambda name=name: stat(name)
    return p


def gift_box(tones, ribbon):
    return (shaded("M18 54 H110 V112 H18 Z", tones, "M64 54 H110 V112 H64 Z") +
            shaded("M10 36 H118 V58 H10 Z", tones, "M64 36 H118 V58 H64 Z") + rect(54, 36, 20, 76, 0, ribbon[0]) +
            shaded("M64 36 Q34 6 28 22 Q24 36 64 36 Z", ribbon, "M64 36 Q40 30 28 22 Q24 36 64 36 Z") +
            shaded("M64 36 Q94 6 100 22 Q104 36 64 36 Z", ribbon, "M64 36 Q88 30 100 22 Q104 36 64 36 Z"))


def video_slashed():
    return (rect(12, 30, 78, 68, 16, PURPLE[0]) + path("M90 56 L116 40 V88 L90 72 Z", PURPLE[1]) +
            path("M40 48 L66 64 L40 80 Z", "#ffffff") + line("M16 112 L112 16", INK, 22) + line("M16 112 L112 16", RED[0], 10))


def ore():
    return (shaded("M14 100 L30 52 L60 36 L96 44 L116 84 L98 112 H30 Z", IRON, "M14 100 L116 84 L98 112 H30 Z") +
            place(gem(("#8ff0ff", "#2fb0e0")), 0.34, 50, 64) + place(gem(("#ffb3d1", "#e04a92")), 0.28, 84, 70) +
            place(gem(GOLD), 0.24, 64, 92))


def bust_silhouette():
    return (shaded("M20 122 Q20 78 64 78 Q108 78 108 122 Z", NAVY, "M64 78 Q108 78 108 122 H64 Z") + ball(64, 46, 28, NAVY))


def card_back():
    return turn(rect(28, 14, 72, 100, 12, BLUE[1]) + rect(38, 24, 52, 80, 8, BLUE[0]) + place(star(64, 64, 40, GOLD), 0.5), -10)


def tower_small():
    return (shaded("M34 40 H94 L88 116 H40 Z", SILVER, "M70 40 H94 L88 116 H70 Z") +
            shaded("M26 14 H42 V24 H56 V14 H72 V24 H86 V14 H102 V44 H26 Z", SILVER, "M86 14 H102 V44 H86 Z") +
            path("M52 116 V92 Q64 76 76 92 V116 Z", INK, False))


def crown_small():
    return (shaded("M14 40 L40 64 L64 24 L88 64 L114 40 L104 100 H24 Z", GOLD, "M20 84 H108 L104 100 H24 Z") +
            ball(64, 82, 9, PINK))


def skull_small():
    skull = "M64 12 Q110 12 110 56 Q110 76 94 84 V104 Q94 112 86 112 H42 Q34 112 34 104 V84 Q18 76 18 56 Q18 12 64 12 Z"
    return (path(skull, "#ffffff") + ellipse(44, 60, 13, 14, INK, False) + ellipse(84, 60, 13, 14, INK, False) +
            path("M64 72 L72 86 H56 Z", INK, False))


def ticket_of(tones, emblem):
    shape = "M12 32 H116 V54 Q106 56 106 64 Q106 72 116 74 V96 H12 V74 Q22 72 22 64 Q22 56 12 54 Z"
    return turn(shaded(shape, tones, "M12 80 H116 V96 H12 Z") + line("M84 36 V92", INK, 4, ' stroke-dasharray="6 6"') +
                place(emblem, 0.38, 50, 64), -20)
