"""The motifs that skills, boons and events are drawn with. Each fills a 128-unit square and takes its two tones."""

import math

from pen import *

FIRE = ("#ffc847", "#f0592b")
ICE = ("#e6f7ff", "#8fd4f2")
AIR = ("#e9fbff", "#9fdcef")
WATER = ("#5cc1f5", "#1d7fc9")
LEAF = ("#9be05c", "#4a9e32")
VENOM = ("#a6e05a", "#58a41e")
NIGHT = ("#6b6f9e", "#3e416b")
PUMPKIN = ("#ffa23a", "#e06a14")
BONE = WHITE


def flame(tones=FIRE):
    outer = "M64 8 Q70 32 90 46 Q112 64 104 88 Q96 118 64 120 Q32 118 24 88 Q18 66 36 50 Q38 66 48 68 Q42 40 64 8 Z"
    inner = "M64 56 Q72 72 82 80 Q90 96 78 108 Q64 116 50 108 Q38 96 48 82 Q52 90 58 88 Q54 72 64 56 Z"
    return shaded(outer, (tones[1], tones[1]), outer) + path(inner, tones[0], 4)


def snowflake(tones=ICE):
    arms = "".join(
        f"M64 64 L{number(64 + 50 * math.cos(math.radians(a)))} {number(64 + 50 * math.sin(math.radians(a)))} "
        for a in range(-90, 270, 60))
    twigs = ""
    for a in range(-90, 270, 60):
        for at, length in ((30, 14), (16, 10)):
            bx, by = 64 + at * math.cos(math.radians(a)), 64 + at * math.sin(math.radians(a))
            for side in (-45, 45):
                ex = bx + length * math.cos(math.radians(a + side))
                ey = by + length * math.sin(math.radians(a + side))
                twigs += f"M{number(bx)} {number(by)} L{number(ex)} {number(ey)} "
    return glyph(arms, 12, tones) + line(twigs, INK, 16) + line(twigs, tones[0], 6) + ball(64, 64, 12, tones)


def lightning(tones=GOLD):
    d = "M70 6 L30 62 H56 L36 122 L98 52 H70 L90 6 Z"
    return shaded(d, tones, "M56 62 L36 122 L98 52 H78 Z") + shine("M70 14 L42 56 H50 Z")


def wind(tones=AIR):
    return (glyph("M14 44 H78 A16 16 0 1 0 62 28", 14, tones) + glyph("M14 70 H96 A16 16 0 1 1 80 86", 14, tones) +
            glyph("M24 96 H56", 12, tones))


def tornado(tones=AIR):
    rows = [(12, 116, 20), (24, 100, 42), (36, 88, 64), (46, 76, 86), (56, 70, 108)]
    body = ""
    for i, (left, right, y) in enumerate(rows):
        shift = (-1) ** i * 5
        body += glyph(f"M{left + shift} {y} Q{(left + right) / 2 + shift} {y + 9} {right + shift} {y}", 13, tones)
    return body


def wave(tones=WATER):
    crest = "M8 96 Q20 40 64 34 Q102 32 112 64 Q92 50 76 60 Q96 68 94 84 Q74 70 60 84 Q52 98 62 110 H8 Z"
    return (shaded(crest, tones, "M8 96 Q14 84 30 82 Q48 84 60 84 Q52 98 62 110 H8 Z") +
            path("M30 110 Q64 96 120 110 V116 H30 Z", tones[1]) + shine("M24 70 Q36 46 64 42 Q40 56 32 78 Z"))


def leaf(tones=LEAF):
    d = "M20 108 Q16 40 56 22 Q86 10 112 14 Q118 64 90 94 Q64 118 20 108 Z"
    return (shaded(d, tones, "M20 108 L108 18 Q118 64 90 94 Q64 118 20 108 Z") +
            line("M20 108 L92 36 M48 80 L46 58 M66 62 L64 42 M48 80 L70 82 M66 62 L86 64", INK, 5))


def snake(tones=VENOM):
    body = "M24 112 Q8 90 30 80 Q58 72 74 82 Q98 96 104 72 Q108 52 86 50 Q66 48 64 34"
    return (line(body, INK, 26) + line(body, tones[1], 14) + line(body, tones[0], 6) +
            shaded("M44 34 Q44 8 70 8 Q96 8 96 30 Q96 48 70 48 Q44 48 44 34 Z", tones, "M44 34 Q56 44 70 44 Q86 44 96 32 Q96 48 70 48 Q44 48 44 34 Z") +
            circle(60, 24, 5, INK, outline=False) + circle(82, 24, 5, INK, outline=False) +
            line("M70 48 V58 M70 58 L64 64 M70 58 L76 64", RED[1], 4))


def drop(tones=WATER):
    d = "M64 8 Q96 52 100 74 Q104 116 64 118 Q24 116 28 74 Q32 52 64 8 Z"
    return shaded(d, tones, "M30 80 Q64 96 98 80 Q100 116 64 118 Q28 116 30 80 Z") + shine("M44 66 Q48 50 58 36 Q54 56 54 72 Z")


def sun(tones=GOLD):
    rays = polygon(star_points(64, 64, 60, 40, 12))
    return path(rays, ORANGE[0]) + ball(64, 64, 36, tones)


def moon(tones=("#fff2b3", "#f2c94c")):
    outer = "M74 12 A54 54 0 1 0 116 92 A44 44 0 0 1 74 12 Z"
    return shaded(outer, tones, "M24 92 Q52 116 116 92 Q104 112 74 116 Q40 116 24 92 Z") + circle(54, 50, 6, tones[1], outline=False) + circle(44, 82, 8, tones[1], outline=False)


def sparkle(tones=("#fff7c2", "#ffd54a")):
    big = "M56 8 Q62 48 100 56 Q62 64 56 104 Q50 64 12 56 Q50 48 56 8 Z"
    small = "M100 80 Q102 96 116 98 Q102 100 100 116 Q98 100 84 98 Q98 96 100 80 Z"
    return shaded(big, tones, "M56 56 H100 Q62 64 56 104 Z") + shaded(small, tones, "M100 98 H116 Q102 100 100 116 Z", 4)


def burst(tones=("#ffe066", "#ff8a3d")):
    return (path(polygon(star_points(64, 64, 60, 30, 8)), tones[1]) + path(polygon(star_points(64, 64, 38, 20, 8, -67.5)), tones[0], 4))


def eye(tones=("#7fd3ff", "#2f8fdc")):
    lid = "M8 64 Q64 0 120 64 Q64 128 8 64 Z"
    return path(lid, "#ffffff") + ball(64, 64, 26, tones) + circle(64, 64, 11, INK, outline=False) + circle(58, 58, 5, "#ffffff", outline=False) + path(lid, "none")


def fist(tones=SKIN):
    d = ("M26 54 Q26 30 44 30 H90 Q108 30 108 50 V84 Q108 112 80 116 H56 Q30 114 28 92 Z")
    return (shaded(d, tones, "M28 92 H108 Q108 112 80 116 H56 Q30 114 28 92 Z") +
            line("M48 30 V56 M68 30 V56 M88 30 V56", INK, 5) + path("M26 62 Q44 56 62 66 Q66 80 52 84 Q36 84 28 76 Z", tones[0]))


def wing(tones=WHITE):
    d = "M16 24 Q70 14 114 40 Q112 60 92 62 Q106 74 94 88 Q82 96 70 92 Q78 106 62 112 Q30 110 16 24 Z"
    return shaded(d, tones, "M40 86 Q76 90 70 92 Q78 106 62 112 Q44 112 34 96 Z") + line("M28 40 Q60 40 96 56 M34 64 Q58 68 80 80 M40 84 Q52 92 62 100", tones[1], 5)


def chain(tones=IRON):
    body = ""
    for i, (x, y) in enumerate(((32, 96), (64, 64), (96, 32))):
        angle = -45
        body += group(rect(-26, -14, 52, 28, 14, "none", 20) + rect(-26, -14, 52, 28, 14, "none", False, f' stroke="{tones[0] if i % 2 == 0 else tones[1]}" stroke-width="9"'), f"translate({x} {y}) rotate({angle})")
    return body


def sickle(tones=STEEL, handle=WOOD):
    blade = "M30 60 Q30 12 74 10 Q112 12 118 50 Q100 28 76 28 Q48 30 46 62 Z"
    return (rect(24, 56, 24, 14, 4, GOLD[0]) + line("M36 68 L30 120", INK, 20) + line("M36 68 L30 120", handle[0], 9) +
            shaded(blade, tones, "M46 62 Q48 30 76 28 Q100 28 118 50 Q96 40 76 40 Q56 42 46 62 Z"))


def arrow(tones=STEEL, shaft=WOOD, fletch=RED):
    return group(line("M20 64 H96", INK, 16) + line("M20 64 H96", shaft[0], 6) +
                 shaded("M90 46 L122 64 L90 82 Q96 64 90 46 Z", tones, "M92 64 H122 L90 82 Q96 72 94 64 Z") +
                 path("M8 50 L36 56 V72 L8 78 L18 64 Z", fletch[0]), "rotate(-45 64 64)")


def rocket(tones=WHITE, fins=RED):
    body = "M64 6 Q92 28 92 70 V96 H36 V70 Q36 28 64 6 Z"
    return (path("M36 70 L16 96 V112 L36 100 Z M92 70 L112 96 V112 L92 100 Z", fins[0]) +
            path("M48 96 H80 L72 122 H56 Z", FIRE[1]) + path("M54 96 H74 L68 114 H60 Z", FIRE[0], outline=False) +
            shaded(body, tones, "M64 6 Q92 28 92 70 V96 H64 Z") + ball(64, 52, 12, BLUE) + path("M46 24 Q64 6 82 24 Q64 18 46 24 Z", fins[0], 4))


def paw(tones=("#a0704a", "#6e4526")):
    return (shaded("M30 96 Q30 64 64 62 Q98 64 98 96 Q98 116 80 114 Q64 106 48 114 Q30 116 30 96 Z", tones, "M30 100 Q64 90 98 100 Q98 116 80 114 Q64 106 48 114 Q30 116 30 100 Z") +
            ball(24, 58, 13, tones) + ball(48, 32, 14, tones) + ball(80, 32, 14, tones) + ball(104, 58, 13, tones))


def horn(tones=("#fff1d0", "#d9b47a")):
    d = "M14 110 Q18 46 62 22 Q96 6 120 18 Q92 22 80 40 Q60 72 44 116 Z"
    return shaded(d, tones, "M44 116 Q60 72 80 40 Q92 22 120 18 Q100 32 92 48 Q76 80 60 114 Z") + line("M24 84 L46 92 M36 60 L58 70 M52 40 L72 52", tones[1], 5) + rect(8, 104, 44, 16, 6, GOLD[0], extra=' transform="rotate(10 30 112)"')


def feather(tones=("#ffffff", "#c9d3e3"), spine=GOLD):
    d = "M20 112 Q24 56 64 26 Q92 6 118 10 Q118 46 94 76 Q64 110 20 112 Z"
    return shaded(d, tones, "M20 112 L112 16 Q116 46 94 76 Q64 110 20 112 Z") + line("M12 120 L104 24", INK, 10) + line("M12 120 L104 24", spine[1], 4) + line("M50 66 L40 60 M68 48 L60 40 M62 82 L76 82 M80 64 L92 64", tones[1], 4)


def dice(tones=WHITE):
    face = "M20 40 L64 18 L108 40 V92 L64 114 L20 92 Z"
    return (path(face, tones[0], outline=False) + path("M64 62 L108 40 V92 L64 114 Z", tones[1], outline=False) +
            path("M20 40 L64 62 V114 L20 92 Z", "#e3e9f2", outline=False) + line("M20 40 L64 62 L108 40 M64 62 V114", INK, 4) + path(face, "none") +
            ellipse(64, 40, 7, 4.5, RED[1], outline=False) + ellipse(34, 64, 4, 6, INK, outline=False) + ellipse(50, 86, 4, 6, INK, outline=False) +
            ellipse(78, 70, 4, 6, INK, outline=False) + ellipse(94, 84, 4, 6, INK, outline=False) + ellipse(86, 77, 4, 6, INK, outline=False))


def wheel(tones=WOOD, rim=GOLD):
    spokes = "".join(f"M64 64 L{number(64 + 44 * math.cos(math.radians(a)))} {number(64 + 44 * math.sin(math.radians(a)))} " for a in range(0, 360, 45))
    segments = ""
    for i, a in enumerate(range(0, 360, 45)):
        p1 = arc_point(64, 64, 50, a)
        p2 = arc_point(64, 64, 50, a + 45)
        colour = (RED[0], GOLD[0], BLUE[0], GREEN[0])[i % 4]
        segments += path(f"M64 64 L{number(p1[0])} {number(p1[1])} A50 50 0 0 1 {number(p2[0])} {number(p2[1])} Z", colour, outline=False)
    return circle(64, 64, 56, tones[1]) + segments + line(spokes, INK, 4) + circle(64, 64, 50, "none") + ball(64, 64, 12, rim) + path("M54 2 H74 L64 20 Z", RED[0])


def pumpkin(tones=PUMPKIN):
    return (rect(58, 8, 12, 22, 4, LEAF[1]) +
            shaded("M64 28 Q24 20 14 56 Q8 96 40 112 Q52 118 64 112 Q76 118 88 112 Q120 96 114 56 Q104 20 64 28 Z", tones,
                   "M14 80 Q20 104 40 112 Q52 118 64 112 Q76 118 88 112 Q108 104 114 80 Q64 96 14 80 Z") +
            line("M64 30 Q48 70 64 112 M64 30 Q80 70 64 112 M40 30 Q24 70 40 112 M88 30 Q104 70 88 112", tones[1], 5) +
            path("M38 58 L50 50 L52 64 Z M90 58 L78 50 L76 64 Z M36 78 Q64 96 92 78 Q80 92 64 92 Q48 92 36 78 Z", INK, outline=False))


def bat(tones=NIGHT):
    d = ("M64 40 Q74 40 78 50 Q96 30 122 34 Q112 46 114 62 Q100 56 92 66 Q82 60 76 74 Q70 70 64 78 Q58 70 52 74 "
         "Q46 60 36 66 Q28 56 14 62 Q16 46 6 34 Q32 30 50 50 Q54 40 64 40 Z")
    return group(shaded(d, tones, "M64 60 Q76 56 92 66 Q82 60 76 74 Q70 70 64 78 Q58 70 52 74 Q46 60 36 66 Q52 56 64 60 Z") + path("M56 44 L54 32 L62 40 Z M72 44 L74 32 L66 40 Z", tones[0], 3) + circle(58, 52, 3, GOLD[0], outline=False) + circle(70, 52, 3, GOLD[0], outline=False), "translate(-16 -22) scale(1.25)")


def candy(tones=("#ffffff", "#e2493b")):
    cane = "M44 120 V44 A24 24 0 0 1 92 44 V54"
    stripes = "M44 110 L52 102 M44 88 L52 80 M44 66 L52 58 M46 40 L56 46 M62 24 L66 34 M84 28 L76 36 M92 50 L84 50"
    return line(cane, INK, 28) + line(cane, tones[0], 16) + line(stripes, tones[1], 7) + line("M52 116 V46 A16 16 0 0 1 66 30", "#ffffff", 4, ' opacity="0.5"')


def bell(tones=GOLD, ribbon=RED):
    d = "M64 16 Q96 16 98 54 Q100 84 114 96 H14 Q28 84 30 54 Q32 16 64 16 Z"
    return (shaded(d, tones, "M64 16 Q96 16 98 54 Q100 84 114 96 H64 Z") + rect(10, 94, 108, 12, 6, tones[1]) +
            ball(64, 112, 10, tones) + path("M46 10 Q64 22 82 10 Q80 24 64 24 Q48 24 46 10 Z", ribbon[0], 4) + shine("M42 38 Q46 26 56 24 Q48 40 46 70 L38 72 Q38 50 42 38 Z"))


def shard(tones=("#d8b4ff", "#8a4fe0")):
    d = "M60 6 L92 40 L80 120 L40 96 L30 36 Z"
    return shaded(d, tones, "M60 6 L92 40 L80 120 L62 60 Z") + line("M60 6 L62 60 L40 96 M62 60 L80 120", INK, 4) + shine("M56 18 L40 40 L46 70 Z")


def rune(tones=("#b7c0d1", "#7d889c"), mark=("#7fe6ff", "#2fb0e0")):
    stone = "M30 12 H98 Q110 40 106 80 Q102 112 64 118 Q26 112 22 80 Q18 40 30 12 Z"
    return shaded(stone, tones, "M64 12 H98 Q110 40 106 80 Q102 112 64 118 Z") + path("M64 30 L84 64 L64 98 L44 64 Z", mark[1]) + path("M64 44 L76 64 L64 84 L52 64 Z", mark[0], 4) + circle(64, 64, 5, INK, outline=False)


MOTIFS = {
    "flame": flame, "snowflake": snowflake, "bolt": lightning, "wind": wind, "tornado": tornado, "wave": wave,
    "leaf": leaf, "snake": snake, "drop": drop, "sun": sun, "moon": moon, "sparkle": sparkle, "burst": burst,
    "eye": eye, "fist": fist, "wing": wing, "chain": chain, "sickle": sickle, "arrow": arrow, "rocket": rocket,
    "paw": paw, "horn": horn, "feather": feather, "dice": dice, "wheel": wheel, "pumpkin": pumpkin, "bat": bat,
    "candy": candy, "bell": bell, "shard": shard, "rune": rune,
}
