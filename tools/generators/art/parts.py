"""Objects that several families draw: weapons, armour, treasure. Each fills a 128-unit square, upright and centred,
and takes the tones of its materials so that one shape serves every set."""

from pen import *


def sword(blade=STEEL, guard=GOLD, grip=LEATHER, length=1.0, width=1.0, guard_width=1.0):
    """Tip up. `length` and `width` stretch the blade."""
    tip = 84 - 74 * length
    half = 9 * width
    gw = 28 * guard_width
    blade_d = polygon([(64, tip), (64 + half, tip + 14 * width), (64 + half, 84), (64 - half, 84), (64 - half, tip + 14 * width)])
    return (shaded(blade_d, blade, polygon([(64, tip), (64 + half, tip + 14 * width), (64 + half, 84), (64, 84)])) +
            line(f"M64 {number(tip + 18)} V78", blade[1], 3) +
            rect(58, 94, 12, 20, 4, grip[0]) +
            shaded(f"M{number(64 - gw)} 84 H{number(64 + gw)} V96 H{number(64 - gw)} Z", guard,
                   f"M{number(64 - gw)} 90 H{number(64 + gw)} V96 H{number(64 - gw)} Z") +
            ball(64, 118, 7, guard))


def shield(face=BLUE, rim=GOLD, emblem=None):
    """A heater shield."""
    outer = "M64 10 Q92 22 112 18 Q116 78 64 118 Q12 78 16 18 Q36 22 64 10 Z"
    inner = "M64 22 Q88 32 102 30 Q102 76 64 106 Q26 76 26 30 Q40 32 64 22 Z"
    body = (shaded(outer, rim, "M64 10 Q92 22 112 18 Q116 78 64 118 Z") +
            shaded(inner, face, "M64 22 Q88 32 102 30 Q102 76 64 106 Z", outline=4))
    if emblem:
        body += emblem
    return body + shine("M30 34 Q44 34 60 26 V38 Q46 44 32 44 Z")


def spear(head=STEEL, shaft=WOOD, binding=GOLD):
    """Point up."""
    return (rect(58, 40, 12, 82, 6, shaft[0]) + rect(64, 43, 5, 76, 2.5, shaft[1], outline=False) +
            shaded("M64 6 L80 34 L70 48 H58 L48 34 Z", head, "M64 6 L80 34 L70 48 H64 Z") +
            rect(54, 48, 20, 10, 4, binding[0]))


def bow(wood=WOOD, string="#f4ead2", grip=LEATHER):
    """Held upright, the string on the left."""
    limb = "M44 10 Q112 64 44 118"
    return (line("M44 12 V116", INK, 8) + line("M44 12 V116", string, 3) +
            line(limb, INK, 24) + line(limb, wood[1], 12) + line("M46 14 Q100 64 46 114", wood[0], 6) +
            rect(70, 52, 16, 24, 5, grip[0]))


def staff(wood=WOOD, orb=PURPLE, claw=GOLD):
    """Orb up."""
    return (rect(58, 40, 12, 82, 6, wood[0]) + rect(64, 43, 5, 76, 2.5, wood[1], outline=False) +
            path("M44 30 Q46 50 64 52 Q82 50 84 30 L76 38 Q64 44 52 38 Z", claw[0]) +
            ball(64, 28, 20, orb))


def helm(metal=STEEL, trim=GOLD, plume=None):
    """A knight's helm with a visor slit."""
    dome = "M20 92 V62 A44 44 0 0 1 108 62 V92 Q108 112 90 114 H38 Q20 112 20 92 Z"
    body = ""
    if plume:
        body += shaded("M64 22 Q70 2 96 6 Q86 14 84 28 Z", plume, "M64 22 Q78 14 96 6 Q86 14 84 28 Z")
    body += (shaded(dome, metal, "M64 18 A44 44 0 0 1 108 62 V92 Q108 112 90 114 H64 Z") +
             rect(58, 20, 12, 94, 4, trim[0]) +
             rect(28, 64, 72, 12, 6, INK, outline=False) +
             shine("M30 56 A36 36 0 0 1 52 26 L54 36 A28 28 0 0 0 38 58 Z"))
    return body


def armor(metal=STEEL, trim=GOLD, cloth=BLUE):
    """A breastplate over a tunic."""
    plate = "M30 20 L50 14 Q64 24 78 14 L98 20 L112 44 L98 52 V100 Q64 122 30 100 V52 L16 44 Z"
    return (shaded(plate, metal, "M64 24 Q71 20 78 14 L98 20 L112 44 L98 52 V100 Q82 110 64 112 Z") +
            line("M64 30 V108", metal[1], 4) +
            path("M50 14 Q64 24 78 14 L74 30 Q64 38 54 30 Z", cloth[0]) +
            rect(36, 70, 56, 12, 5, trim[0]) +
            shine("M36 36 L48 26 V60 L36 62 Z"))


def boot(leather=LEATHER, cuff=GOLD, sole=IRON):
    """Toe to the right."""
    shape = "M34 14 H78 V66 L102 80 Q114 86 112 100 V106 H28 Q28 92 32 80 Z"
    return (shaded(shape, leather, "M56 14 H78 V66 L102 80 Q114 86 112 100 V106 H56 Z") +
            rect(24, 104, 92, 12, 5, sole[1]) +
            rect(28, 12, 56, 18, 6, cuff[0]) +
            shine("M40 36 H48 V76 L40 84 Z"))


def coin(tones=GOLD, mark=True):
    body = ball(64, 64, 52, tones) + circle(64, 64, 38, "none", 4)
    if mark:
        body += shaded("M64 40 L82 64 L64 88 L46 64 Z", (tones[0], tones[1]), "M64 40 L82 64 L64 88 Z", 4)
    return body


def gem(tones=PINK):
    outline = "M38 20 H90 L116 50 L64 114 L12 50 Z"
    light, dark = tones
    return (path(outline, light, outline=False) +
            path("M12 50 H116 L64 114 Z", dark, outline=False) +
            path("M38 20 L50 50 L64 20 Z M90 20 L78 50 L64 20 Z", "#ffffff", outline=False, extra=' opacity="0.35"') +
            path("M50 50 L64 114 L78 50 Z", light, outline=False, extra=' opacity="0.6"') +
            line("M12 50 H116 M38 20 L50 50 L64 114 L78 50 L90 20 M50 50 L64 20 L78 50", INK, 4) +
            path(outline, "none") + shine("M40 26 H52 L46 44 Z"))


def bolt(tones=BLUE):
    d = "M74 8 L26 72 H58 L48 120 L102 50 H68 Z"
    return shaded(d, tones, "M58 72 L48 120 L102 50 H76 Z") + shine("M66 22 L38 64 H48 Z")


def chest(wood=WOOD, metal=GOLD, open_lid=False, glow=False):
    """A treasure chest, closed or with its lid thrown back."""
    body = ""
    if open_lid:
        if glow:
            body += circle(64, 58, 46, "#fff3b0", outline=False, extra=' opacity="0.7"')
        # The lid thrown back shows its dark inside above the box.
        body += path("M22 58 L30 14 H98 L106 58 Z", wood[0])
        body += path("M32 52 L38 24 H90 L96 52 Z", "#5a3518", outline=False)
        body += ball(44, 56, 11, GOLD) + ball(84, 56, 11, GOLD) + ball(64, 50, 13, GOLD)
    else:
        body += shaded("M16 62 V44 Q16 22 40 22 H88 Q112 22 112 44 V62 Z", wood, "M16 62 V50 H112 V62 Z")
    body += shaded("M16 62 H112 V104 Q112 112 104 112 H24 Q16 112 16 104 Z", wood, "M16 90 H112 V104 Q112 112 104 112 H24 Q16 112 16 104 Z")
    body += rect(24, 58, 8, 54, 2, metal[1]) + rect(96, 58, 8, 54, 2, metal[1])
    body += rect(12, 56, 104, 12, 5, metal[0])
    body += rect(52, 60, 24, 28, 6, metal[0]) + circle(64, 72, 4, INK, outline=False)
    return body


def question_mark(colour="#ffffff"):
    hook = "M46 46 A18 18 0 1 1 72 62 Q64 66 64 76"
    return line(hook, INK, 30) + line(hook, colour, 18) + circle(64, 98, 10, colour)


def disc(tones):
    """A plain round ground with its lower half in shade."""
    return (circle(64, 64, 52, tones[0], outline=False) + path(lower_half(64, 64, 52), tones[1], outline=False) +
            circle(64, 64, 52, "none"))
