"""Draws a commander's bust, 420 by 520 units, as puppet parts: the body breathes, the head sways and the eyes blink."""

from cast import Commander
from parts import *
from pen import *

WIDTH, HEIGHT = 420, 520
CX, CY = 210, 250  # the centre of the face
RX, RY = 116, 122
EYE_Y = 262
EYE_DX = 46


def mix(colour, other, amount):
    """`colour` moved `amount` (0 to 1) of the way to `other`."""
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in zip(a, b))


def tones_of(colour):
    return (mix(colour, "#ffffff", 0.18), mix(colour, "#1d2438", 0.25))


def lit(d_shade, d_lit, tones, outline=True):
    """Two tones by nesting: the whole shape in shade, a slightly smaller lit copy over it, the outline on top."""
    return path(d_shade, tones[1], False) + path(d_lit, tones[0], False) + path(d_shade, "none", outline)


def oval(cx, cy, rx, ry):
    return (f"M{number(cx - rx)} {number(cy)} A{number(rx)} {number(ry)} 0 1 0 {number(cx + rx)} {number(cy)} "
            f"A{number(rx)} {number(ry)} 0 1 0 {number(cx - rx)} {number(cy)} Z")


def two_tone_oval(cx, cy, rx, ry, tones, outline=True, shift=0.08):
    return lit(oval(cx, cy, rx, ry), oval(cx - rx * shift, cy - ry * shift, rx * (1 - shift), ry * (1 - shift)), tones,
               outline)


# ---- the body ----

def torso(c: Commander):
    main = tones_of(c.colour)
    shoulders = "M14 520 Q14 410 110 384 Q160 372 210 372 Q260 372 310 384 Q406 410 406 520 Z"
    lit_shoulders = "M24 520 Q24 416 112 392 Q160 380 206 380 Q250 380 300 390 Q380 412 384 520 Z"
    body = lit(shoulders, lit_shoulders, main)
    dress = c.dress
    if dress == "mail":
        body += path("M70 400 Q140 378 210 378 Q280 378 350 400 L340 440 Q210 412 80 440 Z", STEEL[1])
        body += "".join(circle(x, 402 + (x % 3) * 6, 5, STEEL[0], 2.5) for x in range(96, 330, 22))
        body += path("M150 440 H270 V520 H150 Z", mix(c.colour, "#ffffff", 0.35))
    elif dress == "plate":
        for side in (-1, 1):
            x = 210 + side * 140
            body += lit(oval(x, 420, 84, 52), oval(x - 6, 414, 76, 44), STEEL)
            body += path(f"M{x - 70} 430 Q{x} 404 {x + 70} 430", "none", 4)
        body += lit("M150 420 Q210 400 270 420 V520 H150 Z", "M156 424 Q210 406 262 424 V520 H156 Z", STEEL)
        body += star(210, 460, 20, (mix(c.colour, "#ffffff", 0.3), c.colour))
    elif dress == "chain":
        for i in range(7):
            t = i / 6
            x, y = 90 + 240 * t, 420 + 40 * (1 - (2 * t - 1) ** 2)
            body += ellipse(x, y, 16, 10, IRON[0], 5)
    elif dress == "furs":
        body += "".join(circle(x, 394 + 10 * ((x // 30) % 2), 30, "#8b6a4a" if (x // 30) % 2 else "#a8845e")
                        for x in range(70, 360, 30))
    elif dress == "coat":
        body += path("M210 378 L160 520 H130 L176 380 Z", mix(c.colour, "#1d2438", 0.4))
        body += path("M210 378 L260 520 H290 L244 380 Z", mix(c.colour, "#1d2438", 0.4))
        body += "".join(ball(210, y, 8, GOLD) for y in (430, 470, 506))
    elif dress == "robe":
        body += path("M150 384 Q210 460 270 384 L290 396 Q210 500 130 396 Z", GOLD[0])
    elif dress == "scarf":
        scarf = mix(c.colour, "#ffffff", 0.2)
        body += path("M120 380 Q210 420 300 380 Q306 400 296 412 Q210 446 124 412 Q114 400 120 380 Z", scarf)
        body += path("M260 410 L300 500 L272 508 L246 418 Z", scarf)
    return body


def neck(c: Commander):
    return lit("M172 330 H248 V392 Q210 408 172 392 Z", "M172 330 H240 V388 Q206 400 172 390 Z", c.skin, True)


def prop(c: Commander):
    if c.prop == "trident":
        return place(spear(("#7ff0e0", "#1fa892"), WOOD, GOLD) + path("M40 22 L48 46 M88 22 L80 46", "none", 6), 2.6, 360, 300)
    if c.prop == "bow":
        return place(bow(WOOD, "#f4ead2", LEATHER), 2.8, 360, 330)
    if c.prop == "cannon":
        return turn(rect(300, 380, 110, 44, 16, IRON[0]) + rect(390, 374, 24, 56, 8, IRON[1]) +
                    rect(300, 410, 50, 40, 10, WOOD[0]), -30, 350, 420)
    return ""


def held(c: Commander):
    """What a commander holds in front of the chest."""
    if c.prop != "bombs":
        return ""
    body = ""
    for x, y, r in ((338, 462, 42), (86, 470, 36)):
        fuse = f"M{x + r * 0.3} {y - r * 0.9} Q{x + r * 0.5} {y - r * 1.5} {x + r * 1.0} {y - r * 1.4}"
        body += (rect(x - r * 0.35, y - r * 1.05, r * 0.7, r * 0.4, 4, IRON[1]) + line(fuse, INK, 10) +
                 line(fuse, PARCHMENT[1], 4) + ball(x, y, r, NAVY) + circle(x + r * 1.0, y - r * 1.4, 6, ORANGE[0], 3))
    return body


# ---- the head ----

def ears(c: Commander):
    return "".join(two_tone_oval(CX + side * (RX - 6), EYE_Y + 12, 22, 30, c.skin) for side in (-1, 1))


def face(c: Commander):
    rx, ry = (RX - 4, RY - 6) if c.young else (RX, RY)
    body = two_tone_oval(CX, CY, rx, ry, c.skin, shift=0.06)
    blush = mix("#ff8a8a", c.skin[0], 0.35)
    body += ellipse(CX - 74, 308, 22, 13, blush, False, ' opacity="0.55"') + ellipse(CX + 74, 308, 22, 13, blush, False, ' opacity="0.55"')
    body += ellipse(CX, 298, 14, 10, c.skin[1], False)
    if "wrinkles" in c.extras:
        body += line(f"M{CX - 40} 186 Q{CX} 178 {CX + 40} 186 M{CX - 30} 200 Q{CX} 194 {CX + 30} 200", c.skin[1], 5)
    if "freckles" in c.extras:
        for side in (-1, 1):
            for dx, dy in ((-12, -6), (4, -10), (14, 2), (-4, 6), (-18, 8)):
                body += circle(CX + side * 74 + dx, 300 + dy, 3.2, mix(c.skin[1], "#8a4b2a", 0.4), False)
    if "paint" in c.extras:
        for side in (-1, 1):
            body += line(f"M{CX + side * 52} 292 L{CX + side * 96} 286 M{CX + side * 54} 310 L{CX + side * 94} 306", "#c2253d", 8)
    if "scar" in c.extras:
        body += line(f"M{CX + 60} 226 L{CX + 84} 300", mix(c.skin[1], "#7a2a20", 0.35), 6)
        body += line(f"M{CX + 64} 248 L{CX + 76} 244 M{CX + 70} 268 L{CX + 82} 264", mix(c.skin[1], "#7a2a20", 0.35), 4)
    return body


def brows(c: Commander):
    colour = mix(c.hair, INK, 0.25) if c.hair not in (WHITE_HAIR_SET) else "#c9d3e3"
    thick = 12 if not c.young else 9
    frown = 14 if "scowl" in c.extras else 6 if c.mouth == "smirk" else 0
    if "cyclops" in c.extras:
        return line(f"M{CX - 44} {200 - frown} Q{CX} 190 {CX + 44} {200 - frown}", colour, thick + 4)
    return line(f"M{CX - EYE_DX - 20} {222 - frown} Q{CX - EYE_DX} {212} {CX - EYE_DX + 18} {222 + frown}"
                f" M{CX + EYE_DX - 18} {222 + frown} Q{CX + EYE_DX} 212 {CX + EYE_DX + 20} {222 - frown}", colour, thick)


WHITE_HAIR_SET = ("#e3e8f2", "#f4f6fa", "#e6eeff")


def eyes(c: Commander):
    """Inside a part of their own, which the blink squashes."""
    size = 1.12 if c.young else (0.85 if "wrinkles" in c.extras else 1.0)
    if "cyclops" in c.extras:
        return (ellipse(CX, EYE_Y - 20, 42, 36, "#ffffff", True) + circle(CX, EYE_Y - 16, 20, "#d6402b", False) +
                circle(CX, EYE_Y - 16, 10, INK, False) + circle(CX - 8, EYE_Y - 26, 6, "#ffffff", False))
    body = ""
    for side in (-1, 1):
        if side == 1 and "eyepatch" in c.extras:
            continue
        x = CX + side * EYE_DX
        body += ellipse(x, EYE_Y, 13 * size, 17 * size, INK, False)
        body += circle(x - 4 * size, EYE_Y - 7 * size, 5 * size, "#ffffff", False)
        if "lashes" in c.extras:
            body += line(f"M{x + side * 10} {EYE_Y - 12} L{x + side * 20} {EYE_Y - 20}", INK, 5)
    return body


def mouth(c: Commander):
    y = 334
    if c.mouth == "grin":
        return (path(f"M{CX - 30} {y - 6} Q{CX} {y - 2} {CX + 30} {y - 6} Q{CX + 26} {y + 26} {CX} {y + 26} Q{CX - 26} {y + 26} {CX - 30} {y - 6} Z", "#8a2a2a", 5) +
                path(f"M{CX - 24} {y - 3} Q{CX} {y} {CX + 24} {y - 3} L{CX + 22} {y + 6} Q{CX} {y + 9} {CX - 22} {y + 6} Z", "#ffffff", False))
    if c.mouth == "neutral":
        return line(f"M{CX - 16} {y} Q{CX} {y + 4} {CX + 16} {y}", INK, 6)
    if c.mouth == "smirk":
        return line(f"M{CX - 18} {y + 2} Q{CX + 6} {y + 10} {CX + 24} {y - 6}", INK, 6)
    return line(f"M{CX - 22} {y - 4} Q{CX} {y + 14} {CX + 22} {y - 4}", INK, 6)


def beard(c: Commander):
    tones = (c.hair, mix(c.hair, INK, 0.22))
    kind = c.beard
    if kind == "full":
        d = f"M{CX - 112} 270 Q{CX - 108} 360 {CX - 50} 396 Q{CX} 420 {CX + 50} 396 Q{CX + 108} 360 {CX + 112} 270 Q{CX + 80} 320 {CX + 40} 318 Q{CX} 306 {CX - 40} 318 Q{CX - 80} 320 {CX - 112} 270 Z"
        return lit(d, d.replace("420", "408"), tones) + moustache(tones, 0.9) + path(f"M{CX - 14} 346 Q{CX} 352 {CX + 14} 346 Q{CX} 362 {CX - 14} 346 Z", "#7a2a2a", 4)
    if kind == "huge":
        d = f"M{CX - 126} 250 Q{CX - 140} 400 {CX - 60} 448 Q{CX} 480 {CX + 60} 448 Q{CX + 140} 400 {CX + 126} 250 Q{CX + 90} 316 {CX + 40} 316 Q{CX} 304 {CX - 40} 316 Q{CX - 90} 316 {CX - 126} 250 Z"
        return lit(d, d.replace("480", "466"), tones) + line(f"M{CX - 50} 380 Q{CX - 40} 420 {CX - 54} 440 M{CX + 50} 380 Q{CX + 40} 420 {CX + 54} 440 M{CX} 400 V456", tones[1], 5) + moustache(tones, 1.1)
    if kind == "long":
        d = f"M{CX - 108} 280 Q{CX - 110} 380 {CX - 60} 440 Q{CX - 20} 490 {CX} 512 Q{CX + 20} 490 {CX + 60} 440 Q{CX + 110} 380 {CX + 108} 280 Q{CX + 80} 322 {CX + 40} 320 Q{CX} 308 {CX - 40} 320 Q{CX - 80} 322 {CX - 108} 280 Z"
        return lit(d, d.replace("512", "498"), tones) + line(f"M{CX - 40} 380 Q{CX - 30} 430 {CX - 16} 470 M{CX + 40} 380 Q{CX + 30} 430 {CX + 16} 470", tones[1], 5) + moustache(tones, 1.0)
    if kind == "short":
        d = f"M{CX - 110} 270 Q{CX - 100} 350 {CX - 44} 380 Q{CX} 396 {CX + 44} 380 Q{CX + 100} 350 {CX + 110} 270 Q{CX + 80} 340 {CX} 352 Q{CX - 80} 340 {CX - 110} 270 Z"
        return lit(d, d.replace("396", "388"), tones) + moustache(tones, 0.8)
    if kind == "goatee":
        return moustache(tones, 0.75) + lit(f"M{CX - 20} 352 Q{CX} 346 {CX + 20} 352 L{CX + 8} 396 Q{CX} 402 {CX - 8} 396 Z", f"M{CX - 18} 352 Q{CX} 348 {CX + 14} 352 L{CX + 4} 394 Z", tones)
    if kind == "moustache":
        return moustache(tones, 1.5)
    return ""


def moustache(tones, size):
    w = 44 * size
    d = (f"M{CX} 310 Q{number(CX + w * 0.6)} 300 {number(CX + w)} 318 Q{number(CX + w * 1.25)} 330 {number(CX + w * 1.2)} 344 "
         f"Q{number(CX + w * 0.9)} 334 {number(CX + w * 0.5)} 334 Q{CX + 10} 336 {CX} 326 Q{CX - 10} 336 {number(CX - w * 0.5)} 334 "
         f"Q{number(CX - w * 0.9)} 334 {number(CX - w * 1.2)} 344 Q{number(CX - w * 1.25)} 330 {number(CX - w)} 318 Q{number(CX - w * 0.6)} 300 {CX} 310 Z")
    return lit(d, d, tones)


# Hair behind the head, and over the brow.

def hair_behind(c: Commander):
    tones = (c.hair, mix(c.hair, INK, 0.2))
    kind = c.hair_back
    if kind == "long":
        body = two_tone_oval(CX, 236, 134, 134, tones)
        for side in (-1, 1):
            d = (f"M{CX + side * 96} 250 Q{CX + side * 150} 250 {CX + side * 146} 340 Q{CX + side * 150} 420 {CX + side * 130} 472 "
                 f"Q{CX + side * 100} 484 {CX + side * 84} 462 Q{CX + side * 96} 400 {CX + side * 88} 330 Z")
            body += lit(d, d, tones)
        return body
    if kind == "bob":
        d = f"M{CX - 134} 250 Q{CX - 140} 330 {CX - 118} 360 H{CX + 118} Q{CX + 140} 330 {CX + 134} 250 Q{CX + 130} 112 {CX} 110 Q{CX - 130} 112 {CX - 134} 250 Z"
        return lit(d, d.replace(f"H{CX + 118}", f"H{CX + 104}"), tones)
    if kind == "ponytail":
        d = f"M{CX + 90} 160 Q{CX + 200} 150 {CX + 190} 280 Q{CX + 184} 380 {CX + 150} 440 Q{CX + 150} 360 {CX + 120} 300 Z"
        return lit(d, d, tones) + ball(CX + 104, 168, 16, tones)
    if kind == "braids":
        body = ""
        for side in (-1, 1):
            for i in range(6):
                body += two_tone_oval(CX + side * (112 + i * 3), 300 + i * 30, 24 - i, 20, tones)
            body += ball(CX + side * 130, 478, 10, (tones[1], INK))
        return body
    if kind == "pigtails":
        body = ""
        for side in (-1, 1):
            d = f"M{CX + side * 100} 250 Q{CX + side * 190} 240 {CX + side * 186} 330 Q{CX + side * 180} 380 {CX + side * 150} 410 Q{CX + side * 150} 330 {CX + side * 110} 300 Z"
            body += lit(d, d, tones) + ball(CX + side * 112, 262, 14, GREEN)
        return body
    if kind == "buns":
        body = ""
        for side in (-1, 1):
            body += two_tone_oval(CX + side * 96, 130, 50, 48, tones)
            body += line(f"M{CX + side * 70} 100 L{CX + side * 140} 76", INK, 14) + line(f"M{CX + side * 70} 100 L{CX + side * 140} 76", GOLD[0], 6) + ball(CX + side * 144, 74, 9, GOLD)
        return body
    if kind == "curls":
        body = ""
        for i, (x, y, r) in enumerate(((-120, 210, 46), (120, 210, 46), (-134, 290, 44), (134, 290, 44), (-122, 366, 42),
                                       (122, 366, 42), (-70, 140, 50), (70, 140, 50), (0, 120, 54))):
            body += two_tone_oval(CX + x, y, r, r, tones)
        return body
    return ""


def hair_over(c: Commander):
    tones = (c.hair, mix(c.hair, INK, 0.2))
    kind = c.hair_front
    top = CY - RY
    if kind == "fringe":
        d = f"M{CX - 114} 230 Q{CX - 120} {top} {CX} {top - 6} Q{CX + 120} {top} {CX + 114} 230 Q{CX + 80} 190 {CX + 50} 200 Q{CX + 20} 176 {CX} 196 Q{CX - 24} 176 {CX - 50} 200 Q{CX - 84} 190 {CX - 114} 230 Z"
        return lit(d, d, tones)
    if kind == "side":
        d = f"M{CX - 116} 250 Q{CX - 124} {top} {CX} {top - 8} Q{CX + 124} {top} {CX + 118} 240 Q{CX + 60} 214 {CX + 30} 160 Q{CX - 30} 230 {CX - 116} 250 Z"
        return lit(d, d, tones)
    if kind == "spiky":
        points = [(CX - 118, 230), (CX - 140, 150), (CX - 96, 160), (CX - 96, 90), (CX - 50, 128), (CX - 24, 60),
                  (CX + 10, 118), (CX + 50, 58), (CX + 64, 126), (CX + 110, 92), (CX + 100, 160), (CX + 144, 150),
                  (CX + 118, 230), (CX + 80, 196), (CX, 190), (CX - 80, 196)]
        return lit(polygon(points), polygon(points), tones)
    if kind == "short":
        d = f"M{CX - 112} 220 Q{CX - 116} {top - 4} {CX} {top - 10} Q{CX + 116} {top - 4} {CX + 112} 220 Q{CX + 60} 184 {CX} 188 Q{CX - 60} 184 {CX - 112} 220 Z"
        return lit(d, d, tones)
    if kind == "bob":
        d = f"M{CX - 120} 260 Q{CX - 126} {top} {CX} {top - 8} Q{CX + 126} {top} {CX + 120} 260 Q{CX + 104} 200 {CX + 60} 196 Q{CX} 210 {CX - 60} 196 Q{CX - 104} 200 {CX - 120} 260 Z"
        return lit(d, d, tones)
    if kind == "curls":
        return "".join(two_tone_oval(CX + x, y, r, r, tones) for x, y, r in ((-70, 160, 38), (-20, 146, 40), (30, 146, 40), (78, 162, 38)))
    return ""
