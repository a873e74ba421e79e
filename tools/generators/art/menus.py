"""Chests, tab icons, star ranks, the skill tree's and the main menu's pictures."""

from frames import CLASS_COLOURS, tile
from motifs import *
from parts import *
from pen import *
from rewards import gift_box, stat

CHESTS = {
    "wood": (WOOD, IRON),
    "silver": (("#7d8fb0", "#55627f"), ("#eef2f7", "#a9b6ca")),
    "gold": (("#d9574a", "#a3362c"), GOLD),
    "royal": (("#8a5ad6", "#5b3598"), GOLD),
}


def chests():
    files = {}
    for name, (wood, metal) in CHESTS.items():
        jewel = name == "royal"
        for state, open_lid in (("closed", False), ("open", True)):
            body = chest(wood, metal, open_lid=open_lid, glow=open_lid)
            if jewel:
                body += place(gem(PINK), 0.22, 64, 100)
            files[f"{name}_{state}"] = icon(body)
    return files


def skill_tree_tab():
    return (line("M64 100 V64 M64 64 L34 36 M64 64 L94 36", INK, 14) + line("M64 100 V64 M64 64 L34 36 M64 64 L94 36", WOOD[0], 6) +
            ball(34, 34, 16, GREEN) + ball(94, 34, 16, BLUE) + ball(64, 64, 16, RED) + ball(64, 104, 16, GOLD))


def tabs():
    pictures = {
        "shop": lambda: gem(),
        "commander": lambda: helm(STEEL, GOLD, RED),
        "campaign": lambda: place(turn(sword(width=1.4), 45), 1.1),
        "skill_tree": skill_tree_tab,
        "mode": lambda: rect(22, 12, 12, 108, 6, WOOD[0]) + shaded("M34 18 Q64 8 96 22 L84 44 L104 66 Q72 54 34 64 Z", RED, "M34 46 Q70 40 92 54 L104 66 Q72 54 34 64 Z"),
        "inventory": lambda: place(bag_picture(), 1.0),
    }
    return {name: icon(draw()) for name, draw in pictures.items()}


def bag_picture():
    bag = "M30 44 Q18 60 18 88 Q18 116 50 116 H78 Q110 116 110 88 Q110 60 98 44 Z"
    return (line("M46 44 Q46 12 64 12 Q82 12 82 44", INK, 18) + line("M46 44 Q46 12 64 12 Q82 12 82 44", LEATHER[1], 7) +
            shaded(bag, LEATHER, "M18 88 Q18 116 50 116 H78 Q110 116 110 88 Z") + rect(24, 40, 80, 14, 6, LEATHER[1]) + ball(64, 76, 9, GOLD))


def ranks():
    grey = ("#a3abbb", "#6f7889")
    files = {}
    for filled in range(4):
        body = ""
        for i, (x, y, r) in enumerate(((40, 46, 30), (110, 36, 36), (180, 46, 30))):
            body += star(x, y, r, GOLD if i < filled else grey)
        files[f"rank_{filled}"] = document(220, 84, body)
    return files


BRANCH_STATS = ["attack", "health", "defense", "critdamage", "critrate", "damageresistance"]
CLASS_EMBLEMS = {
    "sword": lambda: turn(sword(width=1.4), 45), "shield": lambda: shield(BLUE, STEEL), "spear": lambda: turn(spear(), 45),
    "bow": lambda: turn(bow(), 45), "mage": lambda: turn(staff(), 30),
}


def skill_tree():
    files = {}
    for name in BRANCH_STATS:
        files[f"icon_nhanh_{name}"] = icon(ball(64, 64, 56, NAVY) + circle(64, 64, 44, "none", 4) + place(stat(name), 0.7))
    for name, draw in CLASS_EMBLEMS.items():
        tones = CLASS_COLOURS[name]
        files[f"icon_skill_tree_passive_{name}"] = icon(
            path(polygon(star_points(64, 64, 60, 48, 8)), tones[1]) + ball(64, 64, 44, (tones[0], tones[1])) + place(draw(), 0.62))
        files[f"troop_size_{name}"] = icon(troop_size(draw, tones))
    return files


def troop_size(draw, tones):
    """A class's squad: three of its emblems side by side."""
    body = ""
    for x, y, s in ((36, 70, 0.5), (92, 70, 0.5), (64, 58, 0.6)):
        body += place(ball(64, 64, 56, (tones[0], tones[1])) + place(draw(), 0.7), s, x, y)
    return body + place(glyph("M30 64 H98 M64 30 V98", 20), 0.3, 100, 104)


FEATURES = {
    "dailylogin": lambda: place(calendar_picture(), 1.0), "dailyquest": lambda: scroll_picture(),
    "weeklyquest": lambda: place(calendar_picture(BLUE), 1.0), "achievement": lambda: trophy_picture(),
    "battlepass": lambda: place(star(64, 64, 50), 1.0) + place(ticket_picture(), 0.5, 90, 94),
    "eventnewbie": lambda: place(gift_picture(GREEN), 1.0), "eventhero": lambda: helm(GOLD, RED, PURPLE),
    "idlereward": lambda: chest(WOOD, GOLD, True, True), "privilegepack": lambda: place(crown_picture(), 1.0),
    "skilltree": skill_tree_tab, "modegame": lambda: place(turn(sword(width=1.4), 40), 1.0) + place(turn(sword(STEEL, RED, LEATHER, width=1.4), -40), 1.0),
    "dungeoncoin": lambda: place(dungeon_picture(), 0.9) + place(coin(), 0.4, 98, 98),
    "dungeonblueprints": lambda: place(dungeon_picture(), 0.9) + place(rect(10, 14, 108, 100, 10, "#3f86d6"), 0.4, 98, 98),
    "dungeonsigil": lambda: place(dungeon_picture(), 0.9) + place(rune(), 0.4, 98, 98),
    "tower": lambda: tower_picture(), "shop": lambda: gem(), "activereward": lambda: place(gift_picture(ORANGE), 1.0),
    "featurelocktutorial": lambda: place(book_picture(), 1.0), "heroshop": lambda: helm(STEEL, GOLD, BLUE) + place(coin(), 0.4, 100, 100),
    "bossraid": lambda: place(boss_picture(), 1.0), "ranking": lambda: place(medal_picture(), 1.0),
    "community": lambda: place(team_picture(), 1.0), "halloween": lambda: pumpkin(), "rolling": lambda: dice(),
    "eventstamina": lambda: lightning(), "rougelike": lambda: place(wheel(), 1.0), "christmas": lambda: bell(),
}


def main_menu():
    files = {f"icon_unlock_{name}": icon(draw()) for name, draw in FEATURES.items()}
    files["icon_unlock_eventhero2"] = icon(helm(("#bff4ff", "#4fc3e8"), GOLD, PINK))
    difficulty = {"Easy": (GREEN, 1), "Normal": (ORANGE, 2), "Hard": (RED, 3)}
    for name, (tones, skulls) in difficulty.items():
        body = ball(64, 64, 56, tones) + circle(64, 64, 44, "none", 4)
        spots = {1: [(64, 64, 0.62)], 2: [(46, 64, 0.44), (82, 64, 0.44)], 3: [(40, 72, 0.38), (88, 72, 0.38), (64, 44, 0.42)]}[skulls]
        for x, y, s in spots:
            body += place(skull_picture(), s, x, y)
        files[f"LevelDifficulty_{name}"] = icon(body)
    return files


def skull_picture():
    d = "M64 12 Q110 12 110 56 Q110 76 94 84 V104 Q94 112 86 112 H42 Q34 112 34 104 V84 Q18 76 18 56 Q18 12 64 12 Z"
    return (shaded(d, WHITE, "M90 20 Q110 30 110 56 Q110 76 94 84 V104 Q94 112 86 112 H76 Q96 80 90 20 Z") +
            ellipse(44, 60, 13, 14, INK, False) + ellipse(84, 60, 13, 14, INK, False) + path("M64 72 L72 86 H56 Z", INK, False))


def calendar_picture(top=RED):
    return (shaded("M12 24 H116 V108 Q116 116 108 116 H20 Q12 116 12 108 Z", WHITE, "M12 100 H116 V108 Q116 116 108 116 H20 Q12 116 12 108 Z") +
            path("M12 24 H116 V48 H12 Z", top[0]) + rect(34, 10, 10, 26, 5, IRON[0]) + rect(84, 10, 10, 26, 5, IRON[0]) +
            place(star(64, 64, 40, GOLD), 0.6, 64, 82))


def scroll_picture():
    return (shaded("M30 22 H96 V104 H30 Z", PARCHMENT, "M30 86 H96 V104 H30 Z") + line("M42 44 H84 M42 58 H84 M42 72 H72", PARCHMENT[1], 6) +
            rect(18, 10, 92, 18, 9, WOOD[0]) + rect(18, 98, 92, 18, 9, WOOD[0]))


def trophy_picture():
    cup = "M28 14 H100 V40 Q100 78 64 84 Q28 78 28 40 Z"
    return (line("M30 28 H16 Q12 58 40 62 M98 28 H112 Q116 58 88 62", INK, 16) + line("M30 28 H16 Q12 58 40 62 M98 28 H112 Q116 58 88 62", GOLD[1], 6) +
            shaded(cup, GOLD, "M64 14 H100 V40 Q100 78 64 84 Z") + rect(56, 82, 16, 16, 2, GOLD[1]) +
            shaded("M32 98 H96 V116 H32 Z", WOOD, "M32 108 H96 V116 H32 Z") + star(64, 44, 18, WHITE))


def ticket_picture():
    shape = "M12 32 H116 V54 Q106 56 106 64 Q106 72 116 74 V96 H12 V74 Q22 72 22 64 Q22 56 12 54 Z"
    return shaded(shape, ORANGE, "M12 80 H116 V96 H12 Z")


def gift_picture(tones):
    return gift_box(tones, GOLD)


def crown_picture():
    return (shaded("M14 40 L40 64 L64 24 L88 64 L114 40 L104 100 H24 Z", GOLD, "M20 84 H108 L104 100 H24 Z") +
            ball(64, 84, 9, PINK) + ball(38, 86, 7, BLUE) + ball(90, 86, 7, GREEN))


def dungeon_picture():
    return (shaded("M8 116 Q8 20 64 14 Q120 20 120 116 Z", IRON, "M92 20 Q120 30 120 116 H92 Z") +
            path("M30 116 V72 Q30 40 64 40 Q98 40 98 72 V116 Z", INK) + line("M44 48 V116 M64 40 V116 M84 48 V116 M30 72 H98 M30 94 H98", IRON[1], 6))


def tower_picture():
    return (shaded("M30 40 H98 L92 116 H36 Z", STEEL, "M72 40 H98 L92 116 H72 Z") +
            shaded("M22 14 H38 V24 H54 V14 H74 V24 H90 V14 H106 V44 H22 Z", STEEL, "M90 14 H106 V44 H90 Z") +
            path("M50 116 V92 Q64 74 78 92 V116 Z", WOOD[1]))


def book_picture():
    return (shaded("M24 14 H100 Q108 14 108 22 V112 H32 Q20 112 20 100 V18 Q20 14 24 14 Z", GREEN, "M20 100 Q20 112 32 112 H108 V98 H30 Z") +
            path("M26 96 H106 V108 H32 Q26 108 26 102 Z", PARCHMENT[0]) + place(glyph("M30 66 L54 90 L100 38", 24, WHITE), 0.5, 66, 52))


def boss_picture():
    return (shaded("M24 40 Q6 22 12 4 Q26 20 40 24 Z", ORANGE, "M24 40 Q10 24 12 4 Q16 24 26 30 Z") +
            shaded("M104 40 Q122 22 116 4 Q102 20 88 24 Z", ORANGE, "M104 40 Q118 24 116 4 Q112 24 102 30 Z") + skull_picture())


def medal_picture():
    return path("M38 8 H60 L74 58 H52 Z", BLUE[0]) + path("M90 8 H68 L54 58 H76 Z", RED[0]) + ball(64, 82, 34, GOLD) + star(64, 84, 20, ORANGE)


def team_picture():
    def bust(cx, cy, s, tones):
        return place(shaded("M20 122 Q20 78 64 78 Q108 78 108 122 Z", tones, "M64 78 Q108 78 108 122 H64 Z") + ball(64, 46, 28, SKIN), s, cx, cy)
    return bust(34, 70, 0.62, GREEN) + bust(94, 70, 0.62, RED) + bust(64, 62, 0.82, BLUE)


def game_modes():
    """AtlasGameMode: one picture of each battle mode, named after its ModeID, and the dungeons' level grounds."""
    story = place(boat_picture(), 0.9) + place(wave(), 0.45, 96, 100)
    return {"Onboard": icon(place(book_picture(), 1.0)), "Story": icon(story), "Tower": icon(tower_picture()),
            "Dungeon": icon(place(dungeon_picture(), 1.0)),
            "Roguelike": icon(place(dice(), 0.8) + place(skull_picture(), 0.45, 94, 94)), **dungeon_levels()}


# The grounds of a dungeon's level cells in the colour of what it pays (light, dark and lip): the level chosen lit,
# the others in dim stone. A door's arch is cut faintly into each.
DUNGEON_LEVEL_TONES = {
    "Coin": (("#ffd54a", "#f5a623", "#b06a10"), ("#8f8068", "#625646", "#3d352b")),
    "Blueprint": (("#8fdc5a", "#4fb33f", "#2f7d2a"), ("#6b8470", "#4a5d4e", "#2e3a31")),
    "Sigil": (("#c197f7", "#8a4fe0", "#5b2fa3"), ("#7c6e94", "#554a6a", "#352d45")),
}


def dungeon_levels():
    files = {}
    for kind, (lit, dim) in DUNGEON_LEVEL_TONES.items():
        for suffix, tones in (("", dim), ("Selected", lit)):
            defs, body = tile(tones)
            body += path("M40 146 V86 Q40 44 80 44 Q120 44 120 86 V146 Z", tones[2], False, ' opacity="0.3"')
            files[f"DungeonLevel{kind}{suffix}"] = document(160, 160, body, defs)
    return files


def boat_picture():
    return (shaded("M10 70 H118 L100 104 H28 Z", WOOD, "M10 70 H118 L112 82 H16 Z") + line("M64 16 V72", WOOD[1], 8) +
            shaded("M68 20 Q100 40 68 64 Z", WHITE, "M68 48 Q88 52 68 64 Z") + shaded("M60 24 Q30 44 60 64 Z", RED, "M60 50 Q40 54 60 64 Z"))
