"""The festivals' pictures, events/...: for the harvest festival and the winter festival, a wheel of ten slices (slot i at i tenths
of a turn clockwise from the top, the last one the jackpot), a banner over the event's screen and a backdrop behind
it."""

import math

from backdrops import cloud, far_island, gradient, radial, scattered, waves
from faces import mix
from motifs import bat, bell, candy, moon, pumpkin, snowflake, sparkle
from pen import *

W, H = 1080, 1920
SLICES = 10

FESTIVALS = {
    "halloween": dict(slices=("#ff9a3c", "#7a4fd6", "#9ccc3c"), rim=("#5b3598", "#3a2366"), bulb="#ffe066",
                      hub=pumpkin, charm=bat, ribbon=("#8a5ad6", "#5b3598"), trim="#ff9a3c"),
    "christmas": dict(slices=("#e2493b", "#fbf0d9", "#4fb33f"), rim=("#2f8f4a", "#1f6a36"), bulb="#fff3b0",
                      hub=bell, charm=candy, ribbon=("#ff6b57", "#c9302c"), trim="#fbf0d9"),
}
JACKPOT = ("#ffe066", "#f5a623")


def at(cx, cy, r, degrees):
    """The point `degrees` clockwise from the top of a circle, in the picture's y-down frame."""
    a = math.radians(degrees)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def slice_path(cx, cy, r, middle, width):
    x0, y0 = at(cx, cy, r, middle - width / 2)
    x1, y1 = at(cx, cy, r, middle + width / 2)
    return f"M{cx} {cy} L{number(x0)} {number(y0)} A{r} {r} 0 0 1 {number(x1)} {number(y1)} Z"


def wheel(name):
    f = FESTIVALS[name]
    cx = cy = 300
    body = circle(cx, cy, 294, f["rim"][1]) + circle(cx, cy, 280, f["rim"][0], False)
    for i in range(SLICES):
        fill = JACKPOT[0] if i == SLICES - 1 else f["slices"][i % len(f["slices"])]
        body += path(slice_path(cx, cy, 252, i * 36, 36), fill)
        if i == SLICES - 1:
            # Rays from the hub across the jackpot's slice.
            for k in (-10, 0, 10):
                body += path(slice_path(cx, cy, 246, i * 36 + k, 4), "#ffffff", False, ' opacity="0.45"')
    # A soft shade toward the rim, and the shine of a toy.
    body += circle(cx, cy, 252, "none", False, ' stroke="#1d2438" stroke-opacity="0.18" stroke-width="26"')
    body += circle(cx, cy, 236, "none", False, ' stroke="#ffffff" stroke-opacity="0.25" stroke-width="6"')
    # Bulbs on the rim, one at each slice's edge.
    for i in range(SLICES):
        x, y = at(cx, cy, 268, i * 36 + 18)
        body += circle(x, y, 13, f["bulb"]) + circle(x - 3, y - 4, 4, "#ffffff", False)
    body += circle(cx, cy, 74, f["rim"][0]) + circle(cx, cy, 60, f["rim"][1], False)
    body += place(f["hub"](), 0.9, cx, cy)
    return document(600, 600, body)


def ribbon(f, y, width, height):
    """A banner's cloth: a wide band, its swallow-tailed ends folded behind it."""
    x0, x1 = (W - width) / 2, (W + width) / 2
    body = ""
    for edge, side in ((x0, -1), (x1, 1)):
        out = edge + side * 130
        body += path(f"M{number(edge)} {y + 30} H{number(out)} L{number(out - side * 40)} {y + 30 + height / 2} "
                     f"L{number(out)} {y + 30 + height} H{number(edge)} Z", f["ribbon"][1])
        body += path(f"M{number(edge)} {y + height} L{number(edge - side * 40)} {y + height} L{number(edge)} {y + 30 + height} Z",
                     mix(f["ribbon"][1], INK, 0.45))
    body += path(f"M{number(x0)} {y} H{number(x1)} V{y + height} H{number(x0)} Z", f["ribbon"][0])
    body += rect(x0, y + 14, width, 14, 0, "#ffffff", False, ' opacity="0.3"')
    body += line(f"M{number(x0 + 20)} {y + height - 16} H{number(x1 - 20)}", f["trim"], 8, ' opacity="0.9"')
    return body


def banner(name):
    f = FESTIVALS[name]
    width, height, top = 760, 150, 40
    body = ribbon(f, top, width, height)
    if name == "halloween":
        # Pumpkins sit on the band's ends; bats flit above it; a string of lanterns hangs along it.
        body += place(pumpkin(), 1.6, 150, 150) + place(pumpkin(), 1.6, W - 150, 150)
        for x, y, s in ((330, 36, 0.7), (540, 20, 0.9), (760, 40, 0.6)):
            body += place(bat(), s, x, y)
        garland = "#ff9a3c"
    else:
        # Snow lies on the band; bells hang at its ends, candy canes cross over them.
        body += path(f"M{(W - width) / 2 - 10} {top + 8} q60 -40 120 -6 q70 -36 140 0 q80 -40 160 -4 q70 -34 140 0 "
                     f"q70 -38 150 -4 q50 -24 70 10 Z", "#ffffff")
        body += place(bell(), 1.5, 150, 150) + place(bell(), 1.5, W - 150, 150)
        body += place(candy(), 0.8, 250, 210) + place(candy(), 0.8, W - 250, 210)
        garland = "#ffe066"
    for i in range(9):
        x = (W - width) / 2 + 60 + i * (width - 120) / 8
        body += circle(x, top + height + 18, 11, garland if i % 2 else "#ffffff")
    body += place(sparkle(), 0.5, 420, 60) + place(sparkle(), 0.4, 680, 200)
    return document(W, 250, body)


def backdrop(name):
    """Behind the event's screen: the harbour at dusk under a harvest moon, or a snowy night with lights."""
    if name == "halloween":
        sky, sea, land, glow = ("#2a1a4a", "#ff8a3d"), ("#3a2a6a", "#160f2e"), "#3a2a4a", "#ffb35a"
    else:
        sky, sea, land, glow = ("#0f2350", "#4a7ac8"), ("#2a5a9a", "#0f1d3a"), "#e8f2fc", "#bff0ff"
    defs = (gradient("sky", [(0, sky[0]), (1, sky[1])]) + gradient("sea", [(0, sea[0]), (1, sea[1])]) +
            radial("halo", glow, 0.7))
    horizon = 1180
    body = rect(0, 0, W, horizon + 10, 0, "url(#sky)", False)
    if name == "halloween":
        body += circle(780, 420, 360, "url(#halo)", False) + circle(780, 420, 170, "#ffd27a", False)
        body += circle(730, 380, 30, "#f2b45a", False) + circle(830, 470, 22, "#f2b45a", False)
        for x, y, s in ((260, 300, 1.2), (420, 520, 0.9), (640, 260, 0.7), (930, 640, 1.0), (160, 700, 0.8)):
            body += place(bat(), s, x, y)
        body += cloud(260, 860, 150, "#4a2a6a", 0.8) + cloud(860, 980, 130, "#5a3a7a", 0.7)
    else:
        for x, y, angle in scattered(60, 13, horizon):
            body += circle(x, y * 0.8, 2 + angle % 3, "#ffffff", False, ' opacity="0.8"')
        for k, colour in enumerate(("#7fffd4", "#8fd4ff", "#c792ea")):
            body += line(f"M-40 {360 + k * 70} q280 -160 560 -20 t600 -40", colour, 46 - k * 10, ' opacity="0.22"')
        body += circle(820, 300, 220, "url(#halo)", False) + place(moon(), 1.3, 820, 300)
    body += (far_island(230, horizon + 6, 300, mix(land, sky[1], 0.35), 3) +
             far_island(900, horizon + 6, 230, mix(land, sky[1], 0.2), 2))
    body += rect(0, horizon, W, H - horizon, 0, "url(#sea)", False) + waves("#ffffff", horizon, 8, 0.18)
    if name == "halloween":
        # Lanterns on the water, each with its glow.
        for x, y, s in ((180, 1400, 1.0), (520, 1560, 1.2), (860, 1380, 0.9), (700, 1760, 1.1), (300, 1800, 0.8)):
            body += circle(x, y, 70 * s, "url(#halo)", False) + place(pumpkin(), 0.7 * s, x, y)
    else:
        for x, y, angle in scattered(120, 17):
            body += circle(x, y, 3 + angle % 5, "#ffffff", False, ' opacity="0.75"')
        for x, y, s in ((200, 1480, 1.0), (820, 1640, 1.2), (520, 1800, 0.8)):
            body += circle(x, y, 60 * s, "url(#halo)", False) + place(snowflake(), 0.6 * s, x, y)
    return document(W, H, body, defs)


def atlas():
    files = {}
    for name in FESTIVALS:
        files[f"wheel_{name}"] = wheel(name)
        files[f"banner_{name}"] = banner(name)
        files[f"backdrop_{name}"] = backdrop(name)
    return files
