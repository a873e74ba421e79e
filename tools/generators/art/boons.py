"""The icons of the run's passive boons, AtlasRoguelike/icon_skill_{1..21}: what a boon raises, and a small sign of
how, on a blue tile for a common boon and a purple one for an epic; the frames of the eight run ranks,
rank_frame_{1..8}, which warm from grey to gold and gain a star each, and of the three boon rarities,
rarity_frame_{normal,great,jackpot}; the run's chests, chest_{elite,in_wave,exchange}: gold for an elite's, wood
for a wave's, the jewelled one for an exchange's; and the four exchanges, icon_exchange_{0..3}, each the raiders'
gain on a red tile: a faster blow, a stronger boss, quicker feet and the main house's loss; and the shine behind a
card of a rarer boon, effect_{great,jackpot}: a ring of gold rays for a Great one, red and gold rays strewn with
sparks for a Jackpot."""

import math

from motifs import *
from parts import *
from pen import *
from frames import tile as frame_tile
from menus import chests
from skills import heart_up, tile

COMMON, EPIC, THREAT = "#2f8fdc", "#8a4fe0", "#d64535"
UP = "M64 98 V36 M40 58 L64 34 L88 58"
DOWN = "M64 30 V92 M40 70 L64 94 L88 70"
HEART = "M64 112 Q14 78 14 44 Q14 16 40 16 Q56 16 64 34 Q72 16 88 16 Q114 16 114 44 Q114 78 64 112 Z"


def blade():
    return turn(sword(width=1.4), 45)


def heart():
    return path(HEART, RED[0]) + shine("M28 38 Q30 26 42 26 Q34 32 34 44 Z")


def sign(main, badge, arrow=None):
    """A main picture with a badge in its lower right and, if given, an arrow in its upper right."""
    body = place(main(), 0.8, 56, 64) + place(badge(), 0.44, 96, 96)
    if arrow:
        body += place(glyph(arrow[0], 18, arrow[1]), 0.46, 98, 32)
    return body


BOONS = [
    (COMMON, lambda: sign(blade, heart)),
    (COMMON, lambda: sign(blade, lambda: "", (UP, GREEN))),
    (COMMON, lambda: sign(blade, heart, (UP, GREEN))),
    (COMMON, lambda: sign(blade, lambda: skull_face())),
    (EPIC, lambda: sign(lambda: ball(64, 64, 52, RED) + circle(64, 64, 36, "#ffffff") + circle(64, 64, 18, RED[0]), lambda: skull_face())),
    (COMMON, lambda: sign(blade, dice)),
    (EPIC, lambda: sign(lambda: place(star(64, 64, 40), 0.6, 40, 40) + place(star(64, 64, 40), 0.5, 88, 52) + place(star(64, 64, 40), 0.5, 56, 92), lambda: hourglass_small())),
    (EPIC, lambda: sign(blade, heart, (DOWN, RED))),
    (EPIC, lambda: sign(heart, wave, (UP, GREEN))),
    (EPIC, lambda: sign(heart, blade, (UP, GREEN))),
    (COMMON, lambda: sign(lambda: shield(BLUE, STEEL), lambda: flag_small())),
    (COMMON, lambda: heart_up()),
    (COMMON, lambda: sign(lambda: shield(IRON, STEEL) + line("M30 30 L98 98", INK, 12) + line("M30 30 L98 98", "#ffffff", 5), dice)),
    (COMMON, lambda: sign(flame, lambda: boot())),
    (COMMON, lambda: sign(flame, lambda: "", (DOWN, RED))),
    (EPIC, lambda: sign(flame, lambda: glyph("M98 52 A36 36 0 0 0 32 46 M30 76 A36 36 0 0 0 96 82", 16, GREEN))),
    (COMMON, lambda: sign(sparkle, lambda: "", (UP, GREEN))),
    (COMMON, lambda: sign(lambda: ball(64, 64, 52, RED) + circle(64, 64, 36, "#ffffff") + circle(64, 64, 18, RED[0]), lambda: glyph("M26 64 H102 M84 46 L104 64 L84 82", 14))),
    (COMMON, lambda: sign(blade, wind)),
    (COMMON, lambda: sign(lambda: boot(), wind)),
    (COMMON, lambda: sign(lambda: shield(BLUE, STEEL), lambda: "", (DOWN, RED))),
]


def skull_face():
    skull = "M64 12 Q110 12 110 56 Q110 76 94 84 V104 Q94 112 86 112 H42 Q34 112 34 104 V84 Q18 76 18 56 Q18 12 64 12 Z"
    return (path(skull, "#ffffff") + ellipse(44, 60, 13, 14, INK, False) + ellipse(84, 60, 13, 14, INK, False) +
            path("M64 72 L72 86 H56 Z", INK, False))


def hourglass_small():
    glass = "M34 20 H94 Q94 52 70 64 Q94 76 94 108 H34 Q34 76 58 64 Q34 52 34 20 Z"
    return (path(glass, SKY[0]) + path("M40 100 Q52 84 64 80 Q76 84 88 100 Z", GOLD[0], False) + path(glass, "none") +
            rect(22, 10, 84, 14, 6, WOOD[0]) + rect(22, 104, 84, 14, 6, WOOD[0]))


def flag_small():
    return rect(22, 12, 12, 108, 6, WOOD[0]) + shaded("M34 18 Q64 8 96 22 L84 44 L104 66 Q72 54 34 64 Z", RED, "M34 46 Q70 40 92 54 L104 66 Q72 54 34 64 Z")


def house_small():
    return (rect(28, 58, 72, 54, 6, WOOD[0]) + path("M16 62 L64 18 L112 62 Z", RED[0]) + rect(54, 80, 20, 32, 4, IRON[0]) +
            rect(36, 68, 14, 14, 3, SKY[0]) + rect(78, 68, 14, 14, 3, SKY[0]))


# In the order of the exchange table's rows.
EXCHANGES = [
    lambda: sign(lambda: turn(blade(), -10), lambda: hourglass_small(), (UP, RED)),
    lambda: sign(lambda: skull_face() + place(helm(IRON, GOLD), 0.6, 64, 22), heart, (UP, RED)),
    lambda: sign(lambda: boot(), wind, (UP, RED)),
    lambda: sign(house_small, heart, (DOWN, RED)),
]


# Light, dark and lip of each run rank's frame, from the first rank to the top.
RANKS = [("#c3cad6", "#8e98aa", "#5f6878"), ("#8fdc5a", "#4fb33f", "#2f7d2a"), ("#5cc1f5", "#2f8fdc", "#1d5fa8"),
         ("#8fe3f5", "#25b5c9", "#137486"), ("#c197f7", "#8a4fe0", "#5b2fa3"), ("#ff9bd0", "#d6407f", "#8f2457"),
         ("#ff8266", "#e2493b", "#a52a26"), ("#ffe27a", "#f5b81f", "#b07a10")]
RARITIES = {"normal": ("#8fd4f2", "#2f8fdc", "#1d5fa8"), "great": ("#ffe27a", "#f5b81f", "#b07a10"),
            "jackpot": ("#ff8266", "#e2493b", "#a52a26")}


def rank_frame(rank):
    defs, body = frame_tile(RANKS[rank - 1])
    stars = "".join(place(star(64, 64, 40), 0.16, 80 + (k - (rank - 1) / 2) * 17, 146) for k in range(rank))
    return document(160, 160, body + stars, defs)


def rarity_frame(name):
    defs, body = frame_tile(RARITIES[name])
    return document(160, 160, body, defs)


def rays(count, tones, inner, spread):
    """Rays from the middle of a 256-unit square, fading out, alternating between the given colours."""
    defs = "".join(
        f'<radialGradient id="ray{i}" gradientUnits="userSpaceOnUse" cx="128" cy="128" r="128">'
        f'<stop offset="{inner}" stop-color="{tone}" stop-opacity="0.95"/>'
        f'<stop offset="1" stop-color="{tone}" stop-opacity="0"/></radialGradient>' for i, tone in enumerate(tones))
    body = ""
    for k in range(count):
        middle = 360 * k / count
        a, b = math.radians(middle - spread), math.radians(middle + spread)
        points = f"128 128 {128 + 128 * math.cos(a):.2f} {128 + 128 * math.sin(a):.2f} " \
                 f"{128 + 128 * math.cos(b):.2f} {128 + 128 * math.sin(b):.2f}"
        body += f'<polygon points="{points}" fill="url(#ray{k % len(tones)})"/>'
    return defs, body


def effect_great():
    defs, body = rays(16, ["#ffe27a", "#fff4c2"], 0.35, 5)
    return document(256, 256, body, defs)


def effect_jackpot():
    defs, body = rays(20, ["#ff6b57", "#ffd54a"], 0.3, 5.5)
    sparks = "".join(place(sparkle(), scale, x, y) for scale, x, y in
                     ((0.32, 40, 52), (0.24, 214, 70), (0.28, 200, 206), (0.2, 58, 196), (0.18, 128, 24)))
    return document(256, 256, body + sparks, defs)


def atlas():
    files = {f"rank_frame_{rank}": rank_frame(rank) for rank in range(1, 9)}
    files.update({f"rarity_frame_{name}": rarity_frame(name) for name in RARITIES})
    files.update({"effect_great": effect_great(), "effect_jackpot": effect_jackpot()})
    boxes = chests()
    files.update({"chest_elite": boxes["gold_closed"], "chest_in_wave": boxes["wood_closed"],
                  "chest_exchange": boxes["royal_closed"]})
    for number_, (colour, draw) in enumerate(BOONS, start=1):
        defs, ground = tile(colour, colour == EPIC)
        files[f"icon_skill_{number_}"] = icon(ground + place(draw(), 0.78), defs)
    for index, draw in enumerate(EXCHANGES):
        defs, ground = tile(THREAT, True)
        files[f"icon_exchange_{index}"] = icon(ground + place(draw(), 0.78), defs)
    return files
