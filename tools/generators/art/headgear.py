"""What the commanders wear on their heads. Each gives what lies behind the head and what lies over it."""

import math

from faces import CX, RX, lit, mix, tones_of, two_tone_oval
from motifs import leaf
from parts import gem
from pen import *


def dome(tones, brim_y=214, rim=None, width=1.04):
    """A helmet's bowl over the top of the head, down to `brim_y`."""
    w = RX * width + 6
    d = f"M{number(CX - w)} {brim_y} Q{number(CX - w)} 100 {CX} 96 Q{number(CX + w)} 100 {number(CX + w)} {brim_y} Z"
    lit_d = f"M{number(CX - w)} {brim_y} Q{number(CX - w + 4)} 108 {CX - 8} 104 Q{number(CX + w - 30)} 110 {number(CX + w - 24)} {brim_y} Z"
    body = lit(d, lit_d, tones)
    if rim:
        body += rect(CX - w - 6, brim_y - 12, 2 * w + 12, 26, 12, rim[0])
    body += shine(f"M{number(CX - w + 26)} {brim_y - 30} Q{number(CX - w + 30)} 130 {CX - 30} 118 Q{number(CX - w + 44)} 150 {number(CX - w + 42)} {brim_y - 30} Z")
    return body


def nasal_helm(c):
    return "", dome(STEEL, 210, IRON) + lit(f"M{CX - 12} 196 H{CX + 12} V300 Q{CX} 312 {CX - 12} 300 Z", f"M{CX - 12} 196 H{CX + 4} V300 Q{CX} 306 {CX - 12} 300 Z", STEEL) + "".join(circle(CX + x, 198, 5, IRON[1], 2.5) for x in (-90, -60, 60, 90))


def star_circlet(c):
    band = line(f"M{CX - 116} 210 Q{CX} 170 {CX + 116} 210", INK, 22) + line(f"M{CX - 116} 210 Q{CX} 170 {CX + 116} 210", "#e8eef6", 10)
    return "", band + star(CX, 182, 34, ("#fff6c2", "#ffd54a")) + circle(CX, 182, 7, tones_of(c.colour)[0], 3)


def headband(c):
    tones = tones_of(c.colour)
    return ("", lit(f"M{CX - 118} 200 Q{CX} 170 {CX + 118} 200 V226 Q{CX} 196 {CX - 118} 226 Z", f"M{CX - 118} 200 Q{CX} 170 {CX + 118} 200 V212 Q{CX} 184 {CX - 118} 212 Z", tones) +
            lit(f"M{CX + 112} 206 L{CX + 170} 196 L{CX + 160} 226 Z M{CX + 112} 214 L{CX + 160} 250 L{CX + 134} 262 Z", f"M{CX + 112} 206 L{CX + 170} 196 L{CX + 160} 226 Z", tones))


def winged_band(c):
    wing = "M0 0 Q40 -40 80 -30 Q60 -16 70 -6 Q50 -2 56 10 Q30 10 0 0 Z"
    body = line(f"M{CX - 114} 206 Q{CX} 172 {CX + 114} 206", INK, 22) + line(f"M{CX - 114} 206 Q{CX} 172 {CX + 114} 206", GOLD[0], 10)
    body += group(lit(wing, wing, ("#ffffff", "#c9d3e3")), f"translate({CX + 106} 200)")
    body += group(lit(wing, wing, ("#ffffff", "#c9d3e3")), f"translate({CX - 106} 200) scale(-1 1)")
    body += place(gem(BLUE), 0.3, CX, 186)
    return "", body


def straw_hat(c):
    straw = ("#f6d98a", "#d9ad52")
    brim_back = two_tone_oval(CX, 168, 200, 54, straw)
    crown = lit(f"M{CX - 96} 176 Q{CX - 92} 70 {CX} 68 Q{CX + 92} 70 {CX + 96} 176 Q{CX} 196 {CX - 96} 176 Z", f"M{CX - 96} 176 Q{CX - 90} 76 {CX - 4} 74 Q{CX + 70} 80 {CX + 76} 176 Q{CX} 190 {CX - 96} 176 Z", straw)
    ribbon = path(f"M{CX - 94} 150 Q{CX} 168 {CX + 94} 150 L{CX + 96} 172 Q{CX} 192 {CX - 96} 172 Z", c.colour)
    front_brim = path(f"M{CX - 200} 168 Q{CX} 250 {CX + 200} 168 Q{CX + 200} 196 {CX + 150} 206 Q{CX} 232 {CX - 150} 206 Q{CX - 200} 196 {CX - 200} 168 Z", straw[1])
    return brim_back, front_brim + path(f"M{CX - 200} 168 Q{CX} 250 {CX + 200} 168", "none") + crown + ribbon + line(f"M{CX - 160} 190 L{CX - 130} 182 M{CX + 130} 182 L{CX + 160} 190", straw[1], 4)


def kettle_hat(c):
    iron = ("#b7c1d1", "#7d889c")
    brim = two_tone_oval(CX, 196, 170, 40, iron)
    return "", brim + dome(iron, 196, None, 0.92) + rect(CX - 110, 180, 220, 18, 8, tones_of(c.colour)[0])


def winged_helm(c):
    wing = "M0 0 Q20 -70 80 -100 Q70 -70 86 -60 Q64 -40 80 -24 Q50 -16 56 0 Z"
    wings = (group(lit(wing, wing, WHITE), f"translate({CX + 112} 196)") +
             group(lit(wing, wing, WHITE), f"translate({CX - 112} 196) scale(-1 1)"))
    return "", wings + dome(STEEL, 212, GOLD) + ball(CX, 120, 14, tones_of(c.colour))


def bear_hood(c):
    fur = ("#a8784e", "#7a5232")
    back = two_tone_oval(CX, 240, 170, 190, fur)
    back += two_tone_oval(CX - 120, 90, 34, 34, fur) + two_tone_oval(CX + 120, 90, 34, 34, fur)
    back += circle(CX - 120, 92, 14, "#d4a480", False) + circle(CX + 120, 92, 14, "#d4a480", False)
    snout = two_tone_oval(CX, 118, 60, 40, ("#c49268", "#9a6a44")) + ellipse(CX, 104, 18, 12, INK, False)
    brow = lit(f"M{CX - 130} 210 Q{CX - 120} 120 {CX} 118 Q{CX + 120} 120 {CX + 130} 210 Q{CX} 170 {CX - 130} 210 Z", f"M{CX - 130} 210 Q{CX - 120} 126 {CX} 124 Q{CX + 100} 126 {CX + 110} 196 Q{CX} 172 {CX - 130} 210 Z", fur)
    return back, brow + snout + circle(CX - 40, 146, 8, INK, False) + circle(CX + 40, 146, 8, INK, False)


def ram_cap(c):
    horn = ("#f1dfb8", "#c9a66e")
    cap = lit(f"M{CX - 116} 206 Q{CX - 110} 100 {CX} 98 Q{CX + 110} 100 {CX + 116} 206 Q{CX} 182 {CX - 116} 206 Z", f"M{CX - 116} 206 Q{CX - 106} 106 {CX - 6} 104 Q{CX + 90} 110 {CX + 96} 200 Q{CX} 182 {CX - 116} 206 Z", tones_of(c.colour))
    horns = ""
    for side in (-1, 1):
        x = CX + side * 112
        d = f"M{x} 150 Q{x + side * 80} 120 {x + side * 76} 200 Q{x + side * 70} 250 {x + side * 24} 244 Q{x + side * 40} 226 {x + side * 40} 204 Q{x + side * 36} 170 {x} 190 Z"
        horns += lit(d, d, horn) + line(f"M{x + side * 30} 150 L{x + side * 36} 170 M{x + side * 56} 160 L{x + side * 50} 178 M{x + side * 66} 196 L{x + side * 48} 200", horn[1], 4)
    return "", horns + cap


def sun_helm(c):
    rays = ""
    for i in range(9):
        angle = 180 + 22.5 * i
        x1, y1 = arc_point(CX, 214, 128, angle)
        x2, y2 = arc_point(CX, 214, 196 if i % 2 == 0 else 168, angle)
        xa, ya = arc_point(CX, 214, 128, angle - 7)
        xb, yb = arc_point(CX, 214, 128, angle + 7)
        rays += path(polygon([(xa, ya), (x2, y2), (xb, yb)]), GOLD[0] if i % 2 == 0 else GOLD[1])
    return "", rays + dome(GOLD, 212, ("#fff0a0", "#e0a020")) + place(gem(RED), 0.34, CX, 170)


def crested_helm(c):
    crest = lit(f"M{CX - 20} 100 Q{CX - 40} 40 {CX + 40} 30 Q{CX + 110} 30 {CX + 150} 80 Q{CX + 90} 70 {CX + 60} 104 Z", f"M{CX - 20} 100 Q{CX - 36} 46 {CX + 40} 38 Q{CX + 100} 40 {CX + 130} 74 Q{CX + 80} 74 {CX + 50} 104 Z", tones_of(c.colour))
    return "", crest + dome(("#ffd87a", "#d99a2e"), 212, ("#f1c35a", "#b27820")) + lit(f"M{CX - 12} 196 H{CX + 12} V270 Q{CX} 280 {CX - 12} 270 Z", f"M{CX - 12} 196 H{CX + 4} V270 Z", ("#ffd87a", "#d99a2e"))


def bandana(c):
    cloth = tones_of(c.colour)
    d = f"M{CX - 118} 214 Q{CX - 116} 110 {CX} 106 Q{CX + 116} 110 {CX + 118} 214 Q{CX} 186 {CX - 118} 214 Z"
    knot = lit(f"M{CX + 100} 150 L{CX + 164} 120 L{CX + 170} 168 Z M{CX + 104} 160 L{CX + 150} 210 L{CX + 120} 222 Z", f"M{CX + 100} 150 L{CX + 164} 120 L{CX + 160} 150 Z", cloth)
    dots = "".join(circle(CX + x, y, 7, "#ffffff", False) for x, y in ((-60, 150), (-10, 130), (40, 146), (80, 176), (-90, 186), (0, 170)))
    return "", knot + lit(d, d.replace(f"{CX + 118} 214 Q", f"{CX + 100} 210 Q"), cloth) + dots


def wolf_hood(c):
    fur = ("#b8bfca", "#7f8898")
    back = two_tone_oval(CX, 250, 168, 196, fur)
    ears = ""
    for side in (-1, 1):
        d = f"M{CX + side * 70} 110 L{CX + side * 130} 20 L{CX + side * 150} 130 Z"
        ears += lit(d, d, fur) + path(f"M{CX + side * 88} 108 L{CX + side * 128} 48 L{CX + side * 136} 120 Z", "#e8a0a8", False)
    snout = lit(f"M{CX - 80} 196 Q{CX - 70} 100 {CX} 96 Q{CX + 70} 100 {CX + 80} 196 Q{CX} 220 {CX - 80} 196 Z", f"M{CX - 80} 196 Q{CX - 64} 106 {CX - 4} 102 Q{CX + 56} 108 {CX + 60} 192 Q{CX} 212 {CX - 80} 196 Z", fur)
    snout += ellipse(CX, 200, 20, 12, INK, False) + path(f"M{CX - 60} 150 L{CX - 30} 160 L{CX - 56} 168 Z M{CX + 60} 150 L{CX + 30} 160 L{CX + 56} 168 Z", "#ffd54a", 3)
    return back + ears, snout


def coral_crown(c):
    coral = ("#ff9a8a", "#e0574a")
    branches = ""
    for x, h, lean in ((-70, 80, -20), (-30, 110, -6), (10, 130, 4), (50, 104, 14), (86, 76, 24)):
        stem = f"M{CX + x} 190 Q{CX + x + lean / 2} {190 - h / 2} {CX + x + lean} {190 - h}"
        twig = f"M{CX + x + lean / 3} {190 - h / 2} l{16 if lean >= 0 else -16} -24"
        branches += line(stem + " " + twig, INK, 26) + line(stem + " " + twig, coral[0], 14)
    band = lit(f"M{CX - 110} 196 Q{CX} 160 {CX + 110} 196 V214 Q{CX} 180 {CX - 110} 214 Z", f"M{CX - 110} 196 Q{CX} 160 {CX + 110} 196 V204 Q{CX} 170 {CX - 110} 204 Z", GOLD)
    pearls = "".join(circle(CX + x, 186 + abs(x) / 8, 8, "#ffffff", 3) for x in (-60, -20, 20, 60))
    return "", branches + band + pearls


def goggles_cap(c):
    cap = tones_of(c.colour)
    body = lit(f"M{CX - 118} 210 Q{CX - 112} 96 {CX} 94 Q{CX + 112} 96 {CX + 118} 210 Q{CX} 188 {CX - 118} 210 Z", f"M{CX - 118} 210 Q{CX - 108} 102 {CX - 6} 100 Q{CX + 92} 106 {CX + 98} 204 Q{CX} 188 {CX - 118} 210 Z", cap)
    body += path(f"M{CX - 120} 206 Q{CX - 40} 180 {CX + 40} 190 Q{CX + 110} 200 {CX + 160} 224 Q{CX + 80} 226 {CX - 120} 220 Z", mix(c.colour, INK, 0.3))
    body += rect(CX - 118, 160, 236, 18, 8, LEATHER[1])
    for side in (-1, 1):
        body += circle(CX + side * 44, 166, 30, "#6b5a4a") + circle(CX + side * 44, 166, 20, "#9fe0ff", 4) + shine(f"M{CX + side * 44 - 12} 160 Q{CX + side * 44 - 10} 150 {CX + side * 44} 150 Q{CX + side * 44 - 6} 156 {CX + side * 44 - 6} 166 Z")
    return "", body


def knit_cap(c):
    knit = tones_of(c.colour)
    body = lit(f"M{CX - 118} 206 Q{CX - 118} 90 {CX} 86 Q{CX + 118} 90 {CX + 118} 206 Z", f"M{CX - 118} 206 Q{CX - 114} 96 {CX - 6} 92 Q{CX + 96} 98 {CX + 100} 206 Z", knit)
    body += line(" ".join(f"M{CX + x} 110 V190" for x in range(-80, 100, 26)), knit[1], 5)
    body += lit(f"M{CX - 124} 190 H{CX + 124} V226 Q{CX} 236 {CX - 124} 226 Z", f"M{CX - 124} 190 H{CX + 124} V210 Q{CX} 218 {CX - 124} 210 Z", (mix(c.colour, "#ffffff", 0.4), knit[1]))
    return "", body


def eyepatch():
    x = CX + 46
    return line(f"M{CX - 116} 226 L{CX + 118} 214", INK, 8) + path(f"M{x - 26} 244 Q{x} 236 {x + 26} 244 Q{x + 24} 286 {x} 290 Q{x - 24} 286 {x - 26} 244 Z", INK, False)


def tricorn(c):
    felt = ("#3a3348", "#241f30")
    d = f"M{CX - 170} 170 Q{CX - 120} 80 {CX} 110 Q{CX + 120} 80 {CX + 170} 170 Q{CX + 120} 200 {CX} 214 Q{CX - 120} 200 {CX - 170} 170 Z"
    crown = lit(f"M{CX - 96} 150 Q{CX - 86} 60 {CX} 58 Q{CX + 86} 60 {CX + 96} 150 Z", f"M{CX - 96} 150 Q{CX - 80} 66 {CX - 6} 64 Q{CX + 66} 70 {CX + 76} 150 Z", felt)
    trim = line(f"M{CX - 170} 170 Q{CX - 120} 80 {CX} 110 Q{CX + 120} 80 {CX + 170} 170", GOLD[0], 6)
    return "", crown + lit(d, d, felt) + trim + ball(CX + 90, 150, 12, tones_of(c.colour))


def pointed_hat(c):
    cloth = tones_of(c.colour)
    cone = lit(f"M{CX - 100} 180 Q{CX - 40} 90 {CX + 20} 10 Q{CX + 40} 60 {CX + 120} 40 Q{CX + 70} 80 {CX + 104} 180 Z", f"M{CX - 100} 180 Q{CX - 40} 96 {CX + 20} 18 Q{CX + 30} 70 {CX + 96} 56 Q{CX + 50} 90 {CX + 80} 180 Z", cloth)
    brim = two_tone_oval(CX, 188, 176, 36, cloth)
    band = path(f"M{CX - 100} 160 Q{CX} 186 {CX + 104} 160 L{CX + 104} 180 Q{CX} 204 {CX - 100} 180 Z", GOLD[0])
    stars = star(CX - 10, 110, 18, GOLD) + star(CX + 44, 150, 12, GOLD)
    return "", brim + cone + band + stars


def cobra_hood(c):
    scales = tones_of(c.colour)
    hood = lit(f"M{CX - 80} 120 Q{CX - 220} 200 {CX - 200} 400 Q{CX - 120} 460 {CX} 460 Q{CX + 120} 460 {CX + 200} 400 Q{CX + 220} 200 {CX + 80} 120 Q{CX} 60 {CX - 80} 120 Z", f"M{CX - 80} 124 Q{CX - 206} 200 {CX - 190} 396 Q{CX - 110} 448 {CX} 448 Q{CX + 100} 448 {CX + 176} 392 Q{CX + 196} 200 {CX + 70} 126 Q{CX} 72 {CX - 80} 124 Z", scales)
    marks = "".join(ellipse(CX + x, y, 18, 26, GOLD[0], 4) for x, y in ((-150, 300), (150, 300), (-130, 210), (130, 210)))
    head = lit(f"M{CX - 60} 130 Q{CX - 60} 70 {CX} 66 Q{CX + 60} 70 {CX + 60} 130 Q{CX} 160 {CX - 60} 130 Z", f"M{CX - 60} 130 Q{CX - 56} 76 {CX - 4} 72 Q{CX + 44} 78 {CX + 48} 126 Q{CX} 150 {CX - 60} 130 Z", scales)
    head += ellipse(CX - 28, 110, 8, 10, GOLD[0], 3) + ellipse(CX + 28, 110, 8, 10, GOLD[0], 3)
    return hood + marks, head


def fur_hood(c):
    cloth = tones_of(c.colour)
    back = two_tone_oval(CX, 250, 166, 186, cloth)
    rim = "".join(circle(CX + 150 * math.cos(math.radians(a)), 262 + 160 * math.sin(math.radians(a)), 28, "#ffffff" if i % 2 else "#e6ecf4")
                  for i, a in enumerate(range(-200, 30, 18)))
    return back, rim


def glasses():
    body = ""
    for side in (-1, 1):
        body += circle(CX + side * 46, 262, 34, "none", False, f' stroke="{INK}" stroke-width="14"') + circle(CX + side * 46, 262, 34, "none", False, ' stroke="#c9843a" stroke-width="6"')
        body += circle(CX + side * 46, 262, 30, "#ffffff", False, ' opacity="0.25"')
    return body + line(f"M{CX - 12} 258 Q{CX} 250 {CX + 12} 258", INK, 8)


def antlers(c):
    bone = ("#e8d2ac", "#b8956a")
    body = ""
    for side in (-1, 1):
        x = CX + side * 60
        d = f"M{x} 150 Q{x + side * 30} 90 {x + side * 70} 60 M{x + side * 24} 104 Q{x + side * 10} 70 {x + side * 20} 40 M{x + side * 50} 74 Q{x + side * 80} 70 {x + side * 96} 84"
        body += line(d, INK, 24) + line(d, bone[0], 12)
        body += place(leaf(("#a7e06a", "#5e9e32")), 0.5, x + side * 96, 110) + place(leaf(("#c4e87a", "#7fae4a")), 0.4, x - side * 10, 130)
    return body, ""


def ice_crown(c):
    ice = ("#e6f7ff", "#8fc9f0")
    spikes = ""
    for x, h in ((-80, 50), (-44, 80), (0, 110), (44, 80), (80, 50)):
        spikes += lit(f"M{CX + x - 20} 180 L{CX + x} {180 - h} L{CX + x + 20} 180 Z", f"M{CX + x - 20} 180 L{CX + x} {180 - h} L{CX + x + 4} 180 Z", ice)
    band = lit(f"M{CX - 110} 190 Q{CX} 160 {CX + 110} 190 V208 Q{CX} 178 {CX - 110} 208 Z", f"M{CX - 110} 190 Q{CX} 160 {CX + 110} 190 V198 Q{CX} 168 {CX - 110} 198 Z", ice)
    return "", spikes + band + place(gem(("#bff4ff", "#4fc3e8")), 0.3, CX, 172)


def feather_hood(c):
    cloth = tones_of(c.colour)
    back = two_tone_oval(CX, 250, 160, 176, cloth)
    brow = lit(f"M{CX - 124} 220 Q{CX - 120} 110 {CX} 104 Q{CX + 120} 110 {CX + 124} 220 Q{CX} 176 {CX - 124} 220 Z", f"M{CX - 124} 220 Q{CX - 114} 116 {CX - 6} 110 Q{CX + 100} 118 {CX + 104} 210 Q{CX} 178 {CX - 124} 220 Z", cloth)
    plume = lit(f"M{CX + 80} 130 Q{CX + 150} 40 {CX + 190} 30 Q{CX + 170} 90 {CX + 100} 150 Z", f"M{CX + 80} 130 Q{CX + 150} 40 {CX + 190} 30 Q{CX + 150} 80 {CX + 96} 142 Z", ("#e8eef6", "#a9b6ca"))
    return back, plume + brow


def horned_helm(c):
    horn = ("#f1dfb8", "#c9a66e")
    horns = ""
    for side in (-1, 1):
        d = f"M{CX + side * 100} 170 Q{CX + side * 170} 150 {CX + side * 180} 60 Q{CX + side * 200} 150 {CX + side * 120} 200 Z"
        horns += lit(d, d, horn)
    return "", horns + dome(IRON, 212, ("#6d6450", "#4a4436")) + lit(f"M{CX - 12} 196 H{CX + 12} V290 Q{CX} 300 {CX - 12} 290 Z", f"M{CX - 12} 196 H{CX + 4} V290 Z", IRON)


def mask_hood(c):
    cloth = tones_of(c.colour)
    back = two_tone_oval(CX, 250, 160, 180, cloth)
    hood = lit(f"M{CX - 124} 230 Q{CX - 120} 104 {CX} 100 Q{CX + 120} 104 {CX + 124} 230 Q{CX} 196 {CX - 124} 230 Z", f"M{CX - 124} 230 Q{CX - 114} 110 {CX - 6} 106 Q{CX + 100} 112 {CX + 104} 222 Q{CX} 198 {CX - 124} 230 Z", cloth)
    mask = lit(f"M{CX - 116} 300 Q{CX} 280 {CX + 116} 300 Q{CX + 110} 380 {CX} 392 Q{CX - 110} 380 {CX - 116} 300 Z", f"M{CX - 116} 300 Q{CX} 284 {CX + 100} 300 Q{CX + 96} 372 {CX} 382 Q{CX - 104} 374 {CX - 116} 300 Z", (mix(c.colour, INK, 0.3), mix(c.colour, INK, 0.5)))
    return back, hood + mask


HEADGEAR = {
    "nasal_helm": nasal_helm, "star_circlet": star_circlet, "headband": headband, "winged_band": winged_band,
    "straw_hat": straw_hat, "kettle_hat": kettle_hat, "winged_helm": winged_helm, "bear_hood": bear_hood,
    "ram_cap": ram_cap, "sun_helm": sun_helm, "crested_helm": crested_helm, "bandana": bandana,
    "wolf_hood": wolf_hood, "coral_crown": coral_crown, "goggles_cap": goggles_cap, "knit_cap": knit_cap,
    "tricorn": tricorn, "pointed_hat": pointed_hat, "cobra_hood": cobra_hood, "fur_hood": fur_hood,
    "antlers": antlers, "ice_crown": ice_crown, "feather_hood": feather_hood, "horned_helm": horned_helm,
    "mask_hood": mask_hood,
}
