"""The skill icons of AtlasCommander: icon_skill_{id}_1 is a commander's active skill, 2 to 4 its passives. Each sits
on a tile of the commander's colour; the active one has a gold rim."""

import math

from cast import CAST
from faces import mix
from motifs import *
from parts import *
from pen import *


def tile(colour, active):
    light, dark = mix(colour, "#ffffff", 0.3), mix(colour, INK, 0.3)
    defs = vertical_gradient("ground", light, dark)
    rim = GOLD[0] if active else mix(colour, INK, 0.5)
    body = (rect(3, 3, 122, 122, 26, rim) + rect(13, 13, 102, 102, 18, "url(#ground)", 4) +
            path("M17 48 V32 Q17 17 32 17 H96 Q111 17 111 32 V48 Z", "#ffffff", False, ' opacity="0.18"'))
    return defs, body


def speed(body, side=-1):
    """Motion lines trailing behind a picture."""
    x = 24 if side < 0 else 104
    return line(f"M{x} 44 H{x - side * 20} M{x - 6} 64 H{x - side * 22} M{x} 84 H{x - side * 18}", "#ffffff", 6) + body


def flying_sickle():
    return speed(turn(place(sickle(), 0.9), 20))


def flying_sword():
    return sparkle_trail() + place(turn(sword(width=1.4), 45), 0.9)


def sparkle_trail():
    return place(sparkle(), 0.38, 30, 96) + place(sparkle(), 0.26, 20, 66)


def giant_blade():
    return place(turn(sword(STEEL, GOLD, LEATHER, length=1.1, width=2.0, guard_width=1.6), 45), 1.08)


def holy_sword():
    return place(sun(("#fff7c2", "#ffd54a")), 0.9) + place(turn(sword(WHITE, GOLD, BLUE, width=1.4), 0), 0.9)


def wind_cut():
    return place(wind(), 0.9) + line("M24 104 L104 24", INK, 14) + line("M24 104 L104 24", "#ffffff", 6)


def shield_bash():
    return place(burst(), 1.0) + place(shield(BLUE, STEEL), 0.72)


def healing_barrier():
    return place(shield(GREEN, STEEL), 0.92) + place(glyph("M64 30 V98 M30 64 H98", 22, WHITE), 0.5, 64, 58)


def turns_giant():
    return place(fist(SKIN), 0.8, 56, 70) + place(glyph("M64 98 V36 M40 58 L64 34 L88 58", 18, GREEN), 0.5, 98, 34)


def shock_wave():
    rings = "".join(path(f"M{64 - r} 96 A{r} {r * 0.5} 0 0 1 {64 + r} 96", "none", False,
                         f' stroke="{INK}" stroke-width="14" stroke-linecap="round"') +
                    path(f"M{64 - r} 96 A{r} {r * 0.5} 0 0 1 {64 + r} 96", "none", False,
                         f' stroke="{c}" stroke-width="6" stroke-linecap="round"')
                    for r, c in ((50, "#ffe066"), (34, "#ffb347"), (18, "#ffffff")))
    return rings + place(horn(), 0.5, 64, 40)


def shield_dome():
    return (path("M12 104 A52 52 0 0 1 116 104 Z", "#bff4ff", True, ' opacity="0.8"') + place(shield(GOLD, STEEL), 0.6, 64, 80) +
            place(sun(), 0.4, 64, 30))


def fiery_thrust():
    return place(flame(), 0.8, 50, 74) + place(turn(spear(), 45), 0.9)


def charge():
    return (line("M12 40 H40 M6 60 H34 M12 80 H40", "#ffffff", 7) + place(wind(), 0.5, 34, 98) +
            place(turn(spear(STEEL, WOOD, RED), 90), 1.0, 72, 60))


def rage():
    return place(flame(("#ffd54a", "#e2352b")), 1.0) + place(paw(), 0.5, 64, 78)


def sea_lightning():
    return place(wave(), 0.9, 64, 80) + place(lightning(), 0.7, 68, 46)


def bomb_rain():
    body = ""
    for x, y, s in ((38, 36, 0.4), (84, 52, 0.46), (48, 90, 0.44)):
        body += place(ball(58, 76, 42, NAVY) + line("M76 36 Q86 16 104 20", INK, 12) + line("M76 36 Q86 16 104 20", ORANGE[0], 5), s, x, y)
    return body


def piercing_harpoon():
    return place(target_rings(), 0.8, 48, 78) + place(arrow(STEEL, WOOD, BLUE), 1.0)


def target_rings():
    return ball(64, 64, 52, RED) + circle(64, 64, 36, "#ffffff") + circle(64, 64, 18, RED[0])


def bullet_storm():
    body = place(burst(), 0.7, 34, 94)
    for x, y in ((58, 44), (90, 30), (96, 66), (66, 76), (104, 100)):
        body += line(f"M{x - 26} {y + 18} L{x} {y}", FIRE[1], 9) + ball(x, y, 11, IRON)
    return body


def firework_arrow():
    return place(burst(("#ffd6f0", "#ff6fa5")), 0.7, 88, 36) + place(rocket(), 0.7, 48, 76)


def whirlwind():
    return place(tornado(), 1.0)


def poison_snake():
    return place(snake(), 0.9, 60, 64) + place(drop(VENOM), 0.4, 98, 94)


def snow_storm():
    return place(wind(ICE), 0.8, 64, 84) + place(snowflake(), 0.64, 64, 40)


def healing_bloom():
    petals = "".join(place(leaf(("#ffb3d1", "#ff6fa5")), 0.46, 64 + 26 * math.cos(math.radians(a)), 64 + 26 * math.sin(math.radians(a)))
                     for a in range(-90, 270, 72))
    return petals + ball(64, 64, 16, GOLD) + place(glyph("M64 30 V98 M30 64 H98", 22, GREEN), 0.3, 100, 100)


def frost_wave():
    return place(wave(ICE), 1.0, 64, 72) + place(snowflake(), 0.4, 94, 34)


ACTIVE = {
    "SwordA": flying_sickle, "SwordB": flying_sword, "SwordC": giant_blade, "SwordD": holy_sword,
    "SwordSA": wind_cut, "ShieldA": shield_bash, "ShieldB": healing_barrier, "ShieldC": turns_giant,
    "ShieldD": shock_wave, "ShieldSA": shield_dome, "SpearA": fiery_thrust, "SpearB": charge, "SpearC": rage,
    "SpearD": sea_lightning, "BowA": bomb_rain, "BowB": piercing_harpoon, "BowC": bullet_storm,
    "BowD": firework_arrow, "MageA": whirlwind, "MageB": poison_snake, "MageC": snow_storm, "MageD": healing_bloom,
    "MageSA": frost_wave,
}

# The passives: each commander's three, drawn from the motifs and the stats that they raise.
def attack_up():
    return place(turn(sword(width=1.4), 45), 0.8, 56, 70) + place(glyph("M64 98 V36 M40 58 L64 34 L88 58", 18, GREEN), 0.46, 98, 32)


def guard_up():
    return place(shield(BLUE, STEEL), 0.8, 56, 70) + place(glyph("M64 98 V36 M40 58 L64 34 L88 58", 18, GREEN), 0.46, 98, 32)


def heart_up():
    heart = "M64 112 Q14 78 14 44 Q14 16 40 16 Q56 16 64 34 Q72 16 88 16 Q114 16 114 44 Q114 78 64 112 Z"
    return place(path(heart, RED[0]) + shine("M28 38 Q30 26 42 26 Q34 32 34 44 Z"), 0.8, 56, 70) + place(glyph("M64 98 V36 M40 58 L64 34 L88 58", 18, GREEN), 0.46, 98, 32)


def quick():
    return speed(place(boot(), 0.8))


def crit():
    return place(eye(("#ffb0a0", "#e2493b")), 0.8) + place(burst(), 0.4, 98, 98)


def volley():
    return place(turn(arrow(), -10), 0.7, 50, 50) + place(turn(arrow(), 10), 0.7, 78, 78)


def reach():
    return place(target_rings(), 0.7, 76, 52) + place(arrow(), 0.9, 54, 74)


def rage_up():
    return place(flame(("#ffd54a", "#e2352b")), 0.8) + place(glyph("M64 98 V36 M40 58 L64 34 L88 58", 18, GREEN), 0.46, 98, 32)


PASSIVE_MOTIFS = {
    "SwordA": (attack_up, lambda: leaf(), crit), "SwordB": (lambda: place(star(64, 64, 46), 1.0), attack_up, crit),
    "SwordC": (lambda: chain(), rage_up, attack_up), "SwordD": (lambda: place(wing(), 0.9), heart_up, lambda: sun()),
    "SwordSA": (quick, lambda: feather(), crit), "ShieldA": (guard_up, heart_up, lambda: house_small()),
    "ShieldB": (guard_up, lambda: drop(), heart_up), "ShieldC": (heart_up, lambda: paw(), guard_up),
    "ShieldD": (lambda: horn(), guard_up, quick), "ShieldSA": (lambda: sun(), guard_up, heart_up),
    "SpearA": (rage_up, attack_up, lambda: flame()), "SpearB": (quick, attack_up, lambda: horn()),
    "SpearC": (lambda: paw(), rage_up, crit), "SpearD": (lambda: wave(), lambda: lightning(), guard_up),
    "BowA": (lambda: burst(), volley, reach), "BowB": (reach, lambda: wave(), crit),
    "BowC": (volley, quick, crit), "BowD": (lambda: sparkle(), volley, lambda: rocket()),
    "MageA": (lambda: lightning(), lambda: wind(), lambda: place(star(64, 64, 46, PURPLE), 1.0)),
    "MageB": (lambda: drop(VENOM), lambda: eye(("#c8f08a", "#58a41e")), rage_up),
    "MageC": (lambda: snowflake(), lambda: place(book_small(), 1.0), guard_up),
    "MageD": (lambda: leaf(), heart_up, lambda: sun()), "MageSA": (lambda: shard(ICE), lambda: snowflake(), guard_up),
}


def house_small():
    return (shaded("M22 62 H106 V112 H22 Z", PARCHMENT, "M82 62 H106 V112 H82 Z") +
            shaded("M10 66 L40 24 H88 L118 66 Z", RED, "M64 24 H88 L118 66 H64 Z") + rect(52, 78, 24, 34, 5, WOOD[1]))


def book_small():
    return (shaded("M24 14 H100 Q108 14 108 22 V112 H32 Q20 112 20 100 V18 Q20 14 24 14 Z", BLUE,
                   "M20 100 Q20 112 32 112 H108 V98 H30 Z") + path("M26 96 H106 V108 H32 Q26 108 26 102 Z", PARCHMENT[0]) +
            star(66, 52, 18, GOLD))


def atlas():
    files = {}
    for commander in CAST:
        pictures = [ACTIVE[commander.id]] + list(PASSIVE_MOTIFS[commander.id])
        for number_, draw in enumerate(pictures, start=1):
            defs, ground = tile(commander.colour, number_ == 1)
            files[f"icon_skill_{commander.id.lower()}_{number_}"] = icon(ground + place(draw(), 0.78), defs)
    return files
