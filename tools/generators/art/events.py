"""The events' art, events/...: for each hero event and the newbie event a full-screen backdrop (1080 by 1920: the
featured commander's light over a night harbour, its motif drifting in the air) and a banner (1000 by 280: a ribbon of
the commander's colour between two pennants, its motif at either end), both in the commander's own colour."""

import math

from backdrops import H, W, gradient, radial, scattered, waves
from faces import mix
from motifs import sparkle, sun, tornado, wind
from pen import *

# The event's word, its commander's colour and the motif of its skill.
EVENTS = {"hero": ("#2fd6b0", wind), "hero2": ("#ffd54a", sun), "newbie": ("#9b5de5", tornado)}


def backdrop(name):
    colour, motif = EVENTS[name]
    defs = (gradient("sky", [(0, mix(colour, "#1d2438", 0.8)), (0.55, mix(colour, "#1d2438", 0.55)),
                             (1, "#1d2438")]) + radial("glow", mix(colour, "#ffffff", 0.45), 0.8))
    rays = ""
    for i in range(16):
        a0, a1 = math.radians(i * 22.5 - 5), math.radians(i * 22.5 + 5)
        rays += path(f"M540 760 L{number(540 + 1700 * math.cos(a0))} {number(760 + 1700 * math.sin(a0))} "
                     f"L{number(540 + 1700 * math.cos(a1))} {number(760 + 1700 * math.sin(a1))} Z", "#ffffff", False,
                     ' opacity="0.06"')
    body = rect(0, 0, W, H, 0, "url(#sky)", False) + rays + circle(540, 760, 640, "url(#glow)", False)
    body += waves(mix(colour, "#ffffff", 0.3), 1420, rows=8, opacity=0.22)
    # The motif, large and faint, drifting around the light.
    for x, y, scale, opacity in ((150, 300, 1.6, 0.35), (930, 420, 1.3, 0.3), (110, 1180, 1.1, 0.25),
                                 (960, 1260, 1.5, 0.3)):
        body += f'<g opacity="{opacity}">' + place(motif(), scale, x, y) + "</g>"
    body += "".join(place(sparkle(), 0.18 + (angle % 3) * 0.06, x, y) for x, y, angle in scattered(26, 11, 1400))
    return document(W, H, body, defs)


def banner(name):
    colour, motif = EVENTS[name]
    light, dark = mix(colour, "#ffffff", 0.35), mix(colour, "#1d2438", 0.35)
    defs = gradient("cloth", [(0, light), (1, dark)])
    body = ""
    # The pennants behind the ribbon's ends.
    for side in (-1, 1):
        x = 500 + side * 430
        body += path(f"M{x - 60} 60 H{x + 60} V230 L{x} 196 L{x - 60} 230 Z", dark)
    body += path("M90 70 Q500 20 910 70 V210 Q500 160 90 210 Z", "url(#cloth)")
    body += line("M120 92 Q500 46 880 92", "#ffffff", 6, ' opacity="0.45"')
    body += line("M120 188 Q500 140 880 188", dark, 6, ' opacity="0.6"')
    for x in (160, 840):
        body += circle(x, 140, 66, "#1d2438") + place(motif(), 0.9, x, 140)
    for x, y in ((300, 60), (700, 56), (240, 226), (760, 222)):
        body += place(sparkle(), 0.35, x, y)
    return document(1000, 280, body, defs)


def atlas():
    files = {}
    for name in EVENTS:
        files[f"backdrop_{name}"] = backdrop(name)
        files[f"banner_{name}"] = banner(name)
    return files
