"""The stamina event's, the rolling offers' and the boss raid's art, events/...: for each a full-screen backdrop
(1080 by 1920, quiet enough to read panels over) and a banner (1056 by 300) across the top of its screen. The stamina event runs at dawn on bolts of energy, the
rolling offers at the harbour market, the boss raid under a storm with the raiders' flagship coming in."""

import math

from backdrops import W, H, cloud, gradient, radial, scattered, waves
from faces import mix
from pen import *

BW, BH = 1056, 300


def bolt_shape(cx, cy, size):
    """A lightning bolt standing on its point, `size` tall."""
    s = size / 100
    points = [(10, -50), (-22, 6), (0, 6), (-12, 50), (24, -8), (2, -8), (14, -50)]
    return "M" + " L".join(f"{number(cx + x * s)} {number(cy + y * s)}" for x, y in points) + " Z"


def sparks(count, seed, height, colour, width=W):
    return "".join(circle(x * width / W, y, 3 + angle % 5, colour, False, f' opacity="{0.35 + (angle % 40) / 100:.2f}"')
                   for x, y, angle in scattered(count, seed, height))


def stamina_backdrop():
    defs = gradient("sky", [(0, "#1f3d5c"), (0.55, "#2a5a6e"), (1, "#17283f")]) + radial("glow", "#ffd54a", 0.5)
    body = rect(0, 0, W, H, 0, "url(#sky)", False) + circle(540, 900, 700, "url(#glow)", False)
    for i in range(12):
        a = math.radians(i * 30)
        body += path(bolt_shape(540 + 560 * math.cos(a), 900 + 560 * math.sin(a), 120), "#ffd54a", False,
                     ' opacity="0.10"')
    body += sparks(70, 21, H, "#fff3b0")
    return document(W, H, body, defs)


def stamina_banner():
    defs = (gradient("dawn", [(0, "#ffb347"), (0.6, "#ffd98a"), (1, "#fff3cf")]) + radial("sun", "#fffbe6", 0.95))
    body = (rect(0, 0, BW, BH, 36, "url(#dawn)", False) + circle(800, 190, 220, "url(#sun)", False) +
            circle(800, 190, 80, "#fffbe6", False) + cloud(220, 80, 70, "#ffffff", 0.7) + cloud(980, 60, 50, "#ffffff", 0.6))
    # Hills at the foot, then the bolts that the event runs on.
    body += path(f"M0 {BH} L0 230 Q180 170 360 220 Q560 270 760 210 Q920 170 {BW} 220 L{BW} {BH} Z", "#8fdc5a", False)
    body += path(f"M0 {BH} L0 265 Q240 230 480 262 Q760 295 {BW} 250 L{BW} {BH} Z", "#4fb33f", False)
    body += shaded(bolt_shape(150, 150, 230), GOLD, bolt_shape(156, 156, 200))
    body += place_bolt(330, 110, 120) + place_bolt(560, 150, 90)
    body += sparks(30, 4, BH, "#ffffff", BW)
    return document(BW, BH, body, defs)


def place_bolt(cx, cy, size):
    return path(bolt_shape(cx, cy, size), ORANGE[0], True) + path(bolt_shape(cx + 4, cy + 6, size * 0.6), "#fff3b0", False)


def awning(x, y, width, colours):
    """A market stall's striped awning with its scalloped edge."""
    stripes = 6
    step = width / stripes
    body = ""
    for i in range(stripes):
        body += rect(x + i * step, y, step, 70, 0, colours[i % 2], False)
    edge = f"M{number(x)} {number(y + 70)}"
    for i in range(stripes):
        edge += f" q{number(step / 2)} 36 {number(step)} 0"
    return body + path(edge + f" L{number(x + width)} {number(y)} L{number(x)} {number(y)} Z", "none", True)


def crate(x, y, size, tones=WOOD):
    return (rect(x, y, size, size, 8, tones[0]) + line(f"M{number(x + 10)} {number(y + 10)} L{number(x + size - 10)} "
                                                          f"{number(y + size - 10)}", tones[1], 10))


def rolling_backdrop():
    defs = gradient("sky", [(0, "#7fd3ff"), (0.6, "#cdeeff"), (1, "#f6e3bf")])
    horizon = 1200
    body = rect(0, 0, W, H, 0, "url(#sky)", False) + cloud(240, 260, 130) + cloud(820, 420, 100)
    body += rect(0, horizon, W, H - horizon, 0, "#2fa3c8", False) + waves("#ffffff", horizon, 6, 0.25)
    body += rect(0, 1560, W, H - 1560, 0, WOOD[1], False) + "".join(
        line(f"M0 {y} H{W}", mix(WOOD[1], INK, 0.25), 6, ' opacity="0.6"') for y in range(1620, H, 70))
    for i, colours in enumerate((("#e2493b", "#fbf0d9"), ("#2f8fdc", "#fbf0d9"), ("#4fb33f", "#fbf0d9"))):
        body += awning(60 + i * 340, 1420, 300, colours)
    return document(W, H, f'<g opacity="0.85">{body}</g>', defs)


def rolling_banner():
    defs = gradient("sky", [(0, "#5cc1f5"), (1, "#dff6ff")])
    body = rect(0, 0, BW, BH, 36, "url(#sky)", False) + cloud(860, 70, 60, "#ffffff", 0.9)
    body += rect(0, 200, BW, 100, 0, "#2fa3c8", False) + waves("#ffffff", 200, 2, 0.4, 0, BW, BH)
    body += rect(0, 226, BW, 30, 0, WOOD[0], True)
    # A rope of offers hung along the quay, one crate after another, with coins spilling from the last.
    body += line("M40 90 Q300 190 560 110 Q800 40 1020 120", INK, 8)
    for i, (x, y) in enumerate(((120, 120), (300, 150), (480, 120), (660, 80), (840, 80))):
        tones = (WOOD, RED, BLUE, GREEN, GOLD)[i]
        body += line(f"M{x + 40} {y - 20} V{y}", INK, 6) + crate(x, y, 84, tones)
    body += "".join(circle(960 + dx, 200 + dy, 22, GOLD[0]) for dx, dy in ((0, 0), (-34, 14), (30, 12), (-6, -26)))
    return document(BW, BH, body, defs)


def flagship(cx, cy, size):
    """The raiders' great ship, bow to the left, red sails and a skull flag."""
    s = size / 100
    hull = (f"M{number(cx - 110 * s)} {number(cy)} L{number(cx + 110 * s)} {number(cy)} "
            f"L{number(cx + 80 * s)} {number(cy + 40 * s)} L{number(cx - 90 * s)} {number(cy + 40 * s)} Z")
    body = path(hull, "#3a2a2a")
    for dx, h in ((-40, 150), (30, 180)):
        x = cx + dx * s
        body += line(f"M{number(x)} {number(cy)} V{number(cy - h * s)}", INK, 8 * s)
        body += path(f"M{number(x - 44 * s)} {number(cy - h * s + 20 * s)} Q{number(x)} {number(cy - h * s + 50 * s)} "
                     f"{number(x + 44 * s)} {number(cy - h * s + 20 * s)} L{number(x + 50 * s)} {number(cy - 30 * s)} "
                     f"Q{number(x)} {number(cy - 6 * s)} {number(x - 50 * s)} {number(cy - 30 * s)} Z", "#c23a30")
    x = cx + 30 * s
    top = cy - 180 * s
    body += path(f"M{number(x)} {number(top)} h{number(60 * s)} v{number(34 * s)} h{number(-60 * s)} Z", "#1d2438")
    body += circle(x + 30 * s, top + 17 * s, 10 * s, "#fbf0d9", False)
    return body


def raid_backdrop():
    defs = gradient("sky", [(0, "#2a1428"), (0.55, "#5a2030"), (1, "#1a1024")]) + radial("fire", "#ff6b57", 0.45)
    horizon = 1150
    body = rect(0, 0, W, H, 0, "url(#sky)", False) + circle(540, horizon, 620, "url(#fire)", False)
    body += cloud(260, 300, 200, "#3a1a30", 0.95) + cloud(820, 240, 230, "#2a1428", 0.95)
    body += rect(0, horizon, W, H - horizon, 0, "#1d2440", False) + waves("#ff9a8a", horizon, 8, 0.18)
    body += flagship(540, horizon - 10, 260)
    return document(W, H, f'<g opacity="0.8">{body}</g>', defs)


def raid_banner():
    defs = gradient("storm", [(0, "#3a1a3a"), (1, "#8a2a30")]) + radial("fire", "#ffb347", 0.7)
    body = rect(0, 0, BW, BH, 36, "url(#storm)", False) + circle(300, 200, 260, "url(#fire)", False)
    body += cloud(160, 40, 90, "#2a1428", 0.95) + cloud(620, 30, 110, "#2a1428", 0.9)
    body += path(bolt_shape(820, 110, 160), "#ffe36a", False, ' opacity="0.9"')
    body += rect(0, 230, BW, 70, 0, "#1d2440", False) + waves("#ff9a8a", 230, 2, 0.3, 0, BW, BH)
    body += flagship(300, 238, 110)
    return document(BW, BH, body, defs)


def atlas():
    return {"backdrop_stamina": stamina_backdrop(), "banner_stamina": stamina_banner(),
            "backdrop_rolling": rolling_backdrop(), "banner_rolling": rolling_banner(),
            "backdrop_raid": raid_backdrop(), "banner_raid": raid_banner()}
