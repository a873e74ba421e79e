"""The summon hall's stage, summon/...: the gates through which commanders come (a stone one for the common scrolls,
a gilded one for the heroic), the shadow that waits in each, and the plinths that the two key chests stand on."""

import math

from motifs import sparkle
from parts import gem
from pen import *

STONE = ("#a9b8d0", "#6f7f9c")
GILT = GOLD
# The portal's light, from its heart to its rim.
PORTALS = {"common": ("#e9fffb", "#4fe0c8", "#1b7f9e"), "heroic": ("#fff4d6", "#ff7bd0", "#6a2fb8")}


def radial(name, stops):
    text = f'    <radialGradient id="{name}" cx="0.5" cy="0.55" r="0.6">\n'
    for offset, colour in stops:
        text += f'      <stop offset="{offset}" stop-color="{colour}"/>\n'
    return text + "    </radialGradient>\n"


def arch(cx, top, half, bottom):
    """An arch's outline: straight sides to `bottom`, a round head whose crown is at `top`."""
    spring = top + half
    return (f"M{cx - half} {bottom} V{spring} A{half} {half} 0 0 1 {cx + half} {spring} V{bottom} Z")


def gate(kind):
    heart, middle, rim = PORTALS[kind]
    tones = STONE if kind == "common" else GILT
    defs = radial("portal", ((0, heart), (0.45, middle), (1, rim))) + vertical_gradient("stone", tones[0], tones[1])
    body = ""
    # The step and the frame: outer arch, the portal inside it.
    body += rect(130, 800, 540, 60, 20, tones[1]) + rect(180, 760, 440, 56, 18, tones[0])
    body += path(arch(400, 90, 300, 780), "url(#stone)")
    body += path(arch(400, 170, 220, 770), "url(#portal)")
    # Swirls of light in the portal.
    for i, r in enumerate((170, 120, 70)):
        start = math.radians(200 + i * 50)
        end = start + math.radians(230)
        x0, y0 = 400 + r * math.cos(start), 470 + r * math.sin(start) * 1.25
        x1, y1 = 400 + r * math.cos(end), 470 + r * math.sin(end) * 1.25
        body += line(f"M{number(x0)} {number(y0)} A{r} {number(r * 1.25)} 0 1 1 {number(x1)} {number(y1)}", "#ffffff", 10,
                     ' opacity="0.55"')
    # Blocks of the arch, and its keystone.
    for degrees in range(200, 341, 28):
        x0, y0 = arc_point(400, 390, 222, degrees)
        x1, y1 = arc_point(400, 390, 298, degrees)
        body += line(f"M{number(x0)} {number(y0)} L{number(x1)} {number(y1)}", INK, 5)
    for y in (480, 580, 680):
        body += line(f"M102 {y} H178 M622 {y} H698", INK, 5)
    if kind == "common":
        body += path("M362 70 H438 L452 150 H348 Z", tones[0]) + place(gem(("#7ff0e0", "#1fa892")), 0.5, 400, 108)
    else:
        crown = polygon(((330, 120), (330, 40), (365, 80), (400, 20), (435, 80), (470, 40), (470, 120)))
        body += path(crown, GOLD[0]) + path("M330 100 H470 V120 H330 Z", GOLD[1]) + place(gem(PINK), 0.45, 400, 84)
    # Runes on the pillars, lit by the portal.
    for x in (140, 660):
        for y in (520, 620, 720):
            body += line(f"M{x - 12} {y - 18} L{x} {y + 18} L{x + 12} {y - 18}", middle, 6)
    body += shine("M130 380 A270 270 0 0 1 250 170 L270 200 A236 236 0 0 0 166 390 Z")
    return document(800, 880, body, defs)


def head(kind):
    """The shape of who comes through: dark against the light, its eyes lit, a crest for the heroic gate."""
    middle = PORTALS[kind][1]
    defs = vertical_gradient("shade", "#3a4566", "#1d2438")
    body = path("M60 440 Q70 300 180 280 Q300 300 300 440 Z", "url(#shade)")
    body += circle(180, 190, 110, "url(#shade)")
    if kind == "heroic":
        plume = "M150 90 Q180 -10 250 30 Q210 40 205 96 Z"
        body += path(plume, PINK[1]) + path("M90 150 Q180 40 270 150 Z", GOLD[1])
    else:
        body += path("M70 200 Q80 70 180 70 Q280 70 290 200 Q250 120 180 118 Q110 120 70 200 Z", "#232c47")
    for x in (140, 220):
        body += ellipse(x, 200, 22, 12, middle, False) + ellipse(x, 200, 10, 6, "#ffffff", False)
    # The portal's light along the crown of the head and the shoulders.
    body += line("M92 160 A92 92 0 0 1 236 108", middle, 8, ' opacity="0.7"')
    body += line("M76 400 Q84 310 170 292", middle, 8, ' opacity="0.5"')
    for x, y, s in ((20, 80, 0.35), (320, 140, 0.3), (300, 20, 0.25)):
        body += place(sparkle(), s, x, y)
    return document(360, 440, body, defs)


def ground(tones, glow):
    """A round plinth seen from the front, a ring of runes glowing on its top."""
    defs = vertical_gradient("side", tones[0], tones[1]) + (
        f'    <radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">\n'
        f'      <stop offset="0" stop-color="{glow}" stop-opacity="0.9"/>\n'
        f'      <stop offset="1" stop-color="{glow}" stop-opacity="0"/>\n    </radialGradient>\n')
    body = ellipse(410, 150, 400, 140, "url(#glow)", False)
    body += path("M60 130 V200 A350 80 0 0 0 760 200 V130 Z", "url(#side)")
    body += ellipse(410, 130, 350, 80, tones[0])
    body += ellipse(410, 130, 270, 56, "none", 8)
    for i in range(12):
        x, y = 410 + 300 * math.cos(math.radians(i * 30)), 130 + 68 * math.sin(math.radians(i * 30))
        body += circle(x, y, 9, glow, False)
    body += shine("M100 120 A330 70 0 0 1 300 64 L310 80 A300 60 0 0 0 130 130 Z")
    return document(820, 300, body, defs)


def atlas():
    return {
        "gate_common": gate("common"),
        "gate_heroic": gate("heroic"),
        "head_common": head("common"),
        "head_heroic": head("heroic"),
        "ground_silver": ground(STEEL, "#9fe8ff"),
        "ground_gold": ground(GOLD, "#ffe9a0"),
    }
