"""The full-screen backdrops, 1080 by 1920: a chapter's bay in its season (with margins that fill every screen's
shape), the sky of each difficulty, and the glowing stage behind a commander of each rarity."""

import math
import random

from faces import mix
from pen import *

W, H = 1080, 1920
# A chapter's bay and a difficulty's sky reach past the reference frame on every side, far enough to fill the widest
# (3:4) and the tallest (9:21) screen: the frame's 1080 x 1920 stand in the middle.
MARGIN_X, MARGIN_Y = 180, 300


def gradient(name, stops, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    text = f'    <linearGradient id="{name}" x1="0" y1="0" x2="{x2}" y2="{y2}">\n'
    for offset, colour in stops:
        text += f'      <stop offset="{offset}" stop-color="{colour}"/>\n'
    return text + "    </linearGradient>\n"


def radial(name, colour, opacity=0.9):
    return (f'    <radialGradient id="{name}" cx="0.5" cy="0.5" r="0.5">\n'
            f'      <stop offset="0" stop-color="{colour}" stop-opacity="{opacity}"/>\n'
            f'      <stop offset="1" stop-color="{colour}" stop-opacity="0"/>\n    </radialGradient>\n')


def waves(colour, top, rows=7, opacity=0.35, left=0, right=W, bottom=H):
    body = ""
    columns = round((right - left) / 270)
    for row in range(rows):
        y = top + row * (bottom - top) / rows + 40
        for column in range(columns):
            x = left + (column * 300 + row * 130) % (right - left + 200) - 100
            body += line(f"M{number(x)} {number(y)} q30 -18 60 0 t60 0", colour, 8, f' opacity="{opacity}"')
    return body


def far_island(cx, cy, width, colour, trees):
    body = path(f"M{cx - width} {cy} Q{cx - width * 0.6} {cy - width * 0.35} {cx} {cy - width * 0.4} "
                f"Q{cx + width * 0.6} {cy - width * 0.35} {cx + width} {cy} Z", colour, False)
    for i in range(trees):
        x = cx - width * 0.5 + i * width / max(1, trees - 1) * 1.0 if trees > 1 else cx
        y = cy - width * 0.36
        body += path(f"M{number(x)} {number(y - 70)} L{number(x + 26)} {number(y)} H{number(x - 26)} Z", mix(colour, "#1d2438", 0.2), False)
    return body


def cloud(cx, cy, size, colour="#ffffff", opacity=0.9):
    return "".join(circle(cx + dx * size, cy + dy * size, r * size, colour, False, f' opacity="{opacity}"')
                   for dx, dy, r in ((-0.6, 0.1, 0.4), (-0.2, -0.15, 0.55), (0.3, -0.05, 0.48), (0.7, 0.15, 0.35), (0, 0.2, 0.5)))


def scattered(count, seed, height=H):
    """Places that look strewn by chance, but are the same at every build."""
    chance = random.Random(seed)
    return [(chance.uniform(0, W), chance.uniform(0, height), chance.uniform(0, 180)) for _ in range(count)]


def snow(count):
    return "".join(circle(x, y, 4 + angle % 5, "#ffffff", False, ' opacity="0.8"') for x, y, angle in scattered(count, 3))


def leaves(count, colours):
    body = ""
    for i, (x, y, angle) in enumerate(scattered(count, 2, H - 200)):
        body += group(ellipse(0, 0, 14, 7, colours[i % len(colours)], False), f"translate({number(x)} {number(y)}) rotate({number(angle)})")
    return body


def gulls(spots):
    return "".join(line(f"M{x - 22 * k} {y} q{11 * k} -12 {22 * k} 0 q{11 * k} -12 {22 * k} 0", "#1d2438", 5 * k, ' opacity="0.7"')
                   for x, y, k in spots)


def sail(cx, cy, size, colour):
    """A boat far out on the water."""
    return (path(f"M{cx - size} {cy} H{cx + size} L{cx + size * 0.7} {cy + size * 0.4} H{cx - size * 0.7} Z", mix(colour, "#1d2438", 0.3), False) +
            path(f"M{cx} {cy - size * 1.6} L{cx + size * 0.8} {cy - size * 0.1} H{cx} Z", "#ffffff", False, ' opacity="0.9"') +
            path(f"M{cx - size * 0.1} {cy - size * 1.3} L{cx - size * 0.7} {cy - size * 0.1} H{cx - size * 0.1} Z", colour, False))


def lighthouse(x, y):
    return (path(f"M{x - 18} {y} L{x - 12} {y - 110} H{x + 12} L{x + 18} {y} Z", "#fbf0d9", False) +
            rect(x - 15, y - 80, 30, 14, 0, "#e2493b", False) + rect(x - 16, y - 40, 32, 14, 0, "#e2493b", False) +
            rect(x - 14, y - 130, 28, 22, 4, "#ffd54a", False) + path(f"M{x - 18} {y - 130} L{x} {y - 150} L{x + 18} {y - 130} Z", "#e2493b", False))


def stars(count):
    return "".join(circle(x, y * 0.4, 2 + angle % 3, "#ffffff", False, ' opacity="0.8"') for x, y, angle in scattered(count, 7))


CHAPTERS = {
    1: dict(sky=("#9fe3ff", "#dff6ff"), sea=("#2fc6d8", "#17608f"), land="#5fbf4a", sun="#fff3b0", extra=lambda: cloud(260, 300, 140) + cloud(820, 500, 110) + gulls(((380, 560, 1.2), (460, 520, 0.9), (640, 640, 0.8)))),
    2: dict(sky=("#ffc98a", "#ffe9c9"), sea=("#2ea3b8", "#175a7f"), land="#d98a3a", sun="#ffe08a", extra=lambda: leaves(40, ("#f0592b", "#f5a623", "#d6407f"))),
    3: dict(sky=("#cfe3ff", "#f2f8ff"), sea=("#5aa8d6", "#1d4f80"), land="#e8f2fc", sun="#ffffff", extra=lambda: snow(90)),
    4: dict(sky=("#3a2a5a", "#8a4a6a"), sea=("#2a4a7a", "#141c38"), land="#5a4a6a", sun="#ffb35a", extra=lambda: stars(70) + cloud(300, 360, 120, "#5a4a7a", 0.8) + cloud(780, 240, 150, "#4a3a6a", 0.8)),
}


def chapter(number_):
    c = CHAPTERS[number_]
    defs = gradient("sky", [(0, c["sky"][0]), (1, c["sky"][1])]) + gradient("sea", [(0, c["sea"][0]), (1, c["sea"][1])]) + radial("sun", c["sun"])
    horizon = 820
    left, top, right, bottom = -MARGIN_X, -MARGIN_Y, W + MARGIN_X, H + MARGIN_Y
    body = (rect(left, top, right - left, horizon + 10 - top, 0, "url(#sky)", False) +
            circle(780, 420, 260, "url(#sun)", False) + circle(780, 420, 110, c["sun"], False) + c["extra"]() +
            far_island(240, horizon + 6, 260, mix(c["land"], c["sky"][0], 0.45), 3) +
            far_island(900, horizon + 6, 200, mix(c["land"], c["sky"][0], 0.3), 2) +
            far_island(-120, horizon + 6, 150, mix(c["land"], c["sky"][0], 0.55), 1) +
            rect(left, horizon, right - left, bottom - horizon, 0, "url(#sea)", False) +
            waves("#ffffff", horizon, 10, left=left, right=right, bottom=bottom) +
            sail(160, 1060, 40, "#e2493b") + sail(820, 960, 26, "#2f8fdc"))
    if number_ == 1:
        body += lighthouse(930, horizon - 40)
    return document(right - left, bottom - top, group(body, f"translate({MARGIN_X} {MARGIN_Y})"), defs)


DIFFICULTY = {
    "easy": (("#7fd3ff", "#dff6ff"), ("#2fc6d8", "#17608f")),
    "normal": (("#4a5a78", "#9aa8bc"), ("#2a6a86", "#143a58")),
    "hard": (("#0e1430", "#2a3366"), ("#1d3a66", "#0a1026")),
}


def rain(count):
    return "".join(line(f"M{number(x)} {number(y)} l-24 70", "#dfe8f5", 4, ' opacity="0.45"')
                   for x, y, angle in scattered(count, 11, 1700))


def moon(cx, cy, r):
    return (circle(cx, cy, r * 2.2, "url(#halo)", False) + circle(cx, cy, r, "#fff6d8", False) +
            circle(cx - r * 0.3, cy + r * 0.2, r * 0.18, "#e8dcb8", False) + circle(cx + r * 0.35, cy - r * 0.3, r * 0.12, "#e8dcb8", False))


def difficulty(name):
    """Easy sails a calm bright day, Normal a squall, Hard the night the raiders come with lanterns lit."""
    sky, sea = DIFFICULTY[name]
    defs = gradient("sky", [(0, sky[0]), (1, sky[1])]) + gradient("sea", [(0, sea[0]), (1, sea[1])])
    horizon = 900
    left, top, right, bottom = -MARGIN_X, -MARGIN_Y, W + MARGIN_X, H + MARGIN_Y
    body = rect(left, top, right - left, horizon + 10 - top, 0, "url(#sky)", False)
    if name == "easy":
        defs += radial("sun", "#fff3b0")
        body += (circle(820, 380, 240, "url(#sun)", False) + circle(820, 380, 100, "#fff3b0", False) +
                 cloud(260, 300, 140) + cloud(700, 600, 100) +
                 gulls(((360, 520, 1.2), (450, 480, 0.9), (600, 640, 0.8))))
        land, foam = "#5fbf4a", 0.3
    elif name == "normal":
        body += (cloud(200, 260, 220, "#5a6580", 0.95) + cloud(760, 200, 240, "#4a546c", 0.95) +
                 cloud(520, 480, 180, "#6a7590", 0.9) + rain(160))
        land, foam = "#3f6a52", 0.4
    else:
        defs += radial("halo", "#fff6d8", 0.45)
        body += (stars(90) + moon(800, 300, 90) + cloud(280, 520, 150, "#1d2450", 0.9) +
                 cloud(900, 640, 120, "#222a58", 0.85))
        land, foam = "#2a3a4a", 0.18
    body += (far_island(230, horizon + 6, 240, mix(land, sky[1], 0.4), 3) +
             far_island(920, horizon + 6, 180, mix(land, sky[1], 0.25), 2) +
             rect(left, horizon, right - left, bottom - horizon, 0, "url(#sea)", False) +
             waves("#ffffff", horizon, 10, foam, left=left, right=right, bottom=bottom))
    if name == "easy":
        body += sail(180, 1080, 40, "#2f8fdc") + sail(840, 980, 26, "#4fb33f")
    elif name == "normal":
        body += sail(760, 1040, 44, "#6b1f2e") + rain(60)
    else:
        for x, y, size in ((220, 1100, 46), (640, 1000, 34), (900, 1180, 54)):
            body += (circle(x + size * 0.5, y - size * 0.2, size * 0.9, "url(#halo)", False) +
                     sail(x, y, size, "#6b1f2e") + circle(x + size * 0.5, y - size * 0.2, size * 0.16, "#ffd54a", False))
    return document(right - left, bottom - top, group(body, f"translate({MARGIN_X} {MARGIN_Y})"), defs)


STAGES = {
    "common": "#5cc1f5", "epic": "#a66bf0", "legendary": "#ffb02e", "mythic": "#ff5a4a", "ascended": "#3fe0d0",
}


def stage(name):
    colour = STAGES[name]
    defs = (gradient("ground", [(0, mix(colour, "#1d2438", 0.55)), (0.6, mix(colour, "#1d2438", 0.3)), (1, mix(colour, "#1d2438", 0.7))]) +
            radial("glow", mix(colour, "#ffffff", 0.5), 0.85))
    rays = ""
    for i in range(20):
        a0, a1 = math.radians(i * 18 - 4), math.radians(i * 18 + 4)
        rays += path(f"M540 860 L{number(540 + 1600 * math.cos(a0))} {number(860 + 1600 * math.sin(a0))} "
                     f"L{number(540 + 1600 * math.cos(a1))} {number(860 + 1600 * math.sin(a1))} Z", "#ffffff", False, ' opacity="0.07"')
    body = (rect(0, 0, W, H, 0, "url(#ground)", False) + rays + circle(540, 860, 620, "url(#glow)", False) +
            ellipse(540, 1360, 420, 90, mix(colour, "#1d2438", 0.6), False, ' opacity="0.8"') +
            ellipse(540, 1340, 380, 70, mix(colour, "#ffffff", 0.2), False, ' opacity="0.5"') +
            "".join(circle(x, y + 100, 3 + angle % 4, "#ffffff", False, ' opacity="0.6"') for x, y, angle in scattered(40, 5, 1500)))
    return document(W, H, body, defs)


def sparkle(cx, cy, size, colour, opacity):
    """A four-pointed glint."""
    d = (f"M{number(cx)} {number(cy - size)} Q{number(cx + size * 0.18)} {number(cy - size * 0.18)} {number(cx + size)} {number(cy)} "
         f"Q{number(cx + size * 0.18)} {number(cy + size * 0.18)} {number(cx)} {number(cy + size)} "
         f"Q{number(cx - size * 0.18)} {number(cy + size * 0.18)} {number(cx - size)} {number(cy)} "
         f"Q{number(cx - size * 0.18)} {number(cy - size * 0.18)} {number(cx)} {number(cy - size)} Z")
    return path(d, colour, False, f' opacity="{opacity}"')


def shop():
    """The shop's hall: a deep violet night over the counters, warm gold light pouring from above, and glints of the
    gems and coins on sale drifting in it. It reaches past the frame as the chapters do."""
    left, top, right, bottom = -MARGIN_X, -MARGIN_Y, W + MARGIN_X, H + MARGIN_Y
    defs = (gradient("hall", [(0, "#3a2470"), (0.45, "#2a2a66"), (1, "#16203e")]) +
            radial("light", "#ffd27a", 0.75) + radial("rose", "#ff7fd0", 0.45) + radial("sea", "#4fb8ff", 0.35))
    rays = ""
    for i in range(14):
        a0, a1 = math.radians(28 + i * 9 - 2.5), math.radians(28 + i * 9 + 2.5)
        rays += path(f"M540 -120 L{number(540 + 2600 * math.cos(a0))} {number(-120 + 2600 * math.sin(a0))} "
                     f"L{number(540 + 2600 * math.cos(a1))} {number(-120 + 2600 * math.sin(a1))} Z", "#ffe3a0", False,
                     ' opacity="0.06"')
    glints = "".join(sparkle(x, y, 10 + angle % 14, "#fff4cc" if i % 3 else "#ffd0f0", 0.35 + (angle % 5) / 12)
                     for i, (x, y, angle) in enumerate(scattered(46, 17)))
    motes = "".join(circle(x, y, 2 + angle % 4, "#ffffff", False, ' opacity="0.35"') for x, y, angle in scattered(70, 19))
    body = (rect(left, top, right - left, bottom - top, 0, "url(#hall)", False) + rays +
            circle(540, 40, 760, "url(#light)", False) + circle(60, 1180, 520, "url(#rose)", False) +
            circle(1040, 1560, 560, "url(#sea)", False) + motes + glints)
    return document(right - left, bottom - top, group(body, f"translate({MARGIN_X} {MARGIN_Y})"), defs)


def atlas():
    files = {f"chapter_{n}": chapter(n) for n in CHAPTERS}
    files.update({f"difficulty_{name}": difficulty(name) for name in DIFFICULTY})
    files.update({f"stage_{name}": stage(name) for name in STAGES})
    files["shop"] = shop()
    return files
