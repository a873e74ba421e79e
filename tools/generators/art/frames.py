"""Grounds and frames by rarity: item slots, commander cards, title plates and avatar frames."""

from motifs import *
from parts import bow, gem, shield, spear, staff, sword
from pen import *

# Light, dark and lip of each rarity's ground.
RARITY = {
    "common": ("#c3cad6", "#8e98aa", "#5f6878"),
    "great": ("#8fdc5a", "#4fb33f", "#2f7d2a"),
    "rare": ("#5cc1f5", "#2f8fdc", "#1d5fa8"),
    "epic": ("#c197f7", "#8a4fe0", "#5b2fa3"),
    "legendary": ("#ffc65c", "#f5901f", "#b05f10"),
    "mythic": ("#ff8266", "#e2493b", "#a52a26"),
}
HERO_RARITY = {
    "Common": RARITY["rare"],
    "Epic": RARITY["epic"],
    "Legendary": RARITY["legendary"],
    "Mythic": RARITY["mythic"],
    "Ascended": ("#8ff0e6", "#25b5c9", "#137486"),
}


def tile(tones, size=160, radius=28):
    """A rounded square in a rarity's colours, with an inner bevel and a dark lip."""
    light, dark, lip = tones
    s = size
    return (vertical_gradient("ground", light, dark),
            rect(0, 0, s, s, radius, INK, False) + rect(6, 6, s - 12, s - 12, radius - 6, lip, False) +
            rect(6, 6, s - 12, s - 20, radius - 6, "url(#ground)", False) +
            rect(14, 14, s - 28, s - 36, radius - 12, "none", False, ' stroke="#ffffff" stroke-width="3" opacity="0.35"') +
            path(f"M14 44 V{radius + 2} A{radius - 12} {radius - 12} 0 0 1 {radius + 2} 14 H{s - radius - 2} "
                 f"A{radius - 12} {radius - 12} 0 0 1 {s - 14} {radius + 2} V44 Z", "#ffffff", False, ' opacity="0.16"'))


def sliced_tile(tones):
    defs, body = tile(tones)
    return document(160, 160, body, defs, ' data-slice="40 44 40 48"')


def card_frame(tones):
    """A commander card's ground: a taller tile with studded corners and a glow behind the bust."""
    light, dark, lip = tones
    defs = vertical_gradient("ground", light, dark)
    defs += ('    <radialGradient id="halo" cx="0.5" cy="0.4" r="0.5">\n'
             '      <stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/>\n'
             '      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>\n    </radialGradient>\n')
    body = (rect(0, 0, 164, 203, 26, INK, False) + rect(6, 6, 152, 191, 20, lip, False) +
            rect(6, 6, 152, 183, 20, "url(#ground)", False) + ellipse(82, 84, 70, 70, "url(#halo)", False) +
            rect(14, 14, 136, 167, 14, "none", False, ' stroke="#ffffff" stroke-width="3" opacity="0.4"'))
    for x, y in ((20, 20), (144, 20), (20, 175), (144, 175)):
        body += circle(x, y, 6, light, 3)
    return document(164, 203, body, defs)


def title_plate(tones):
    """The plate behind a rarity's name: a wide band that stretches across."""
    light, dark, lip = tones
    defs = vertical_gradient("band", light, dark)
    body = (path("M14 10 H226 L240 40 L226 70 H14 L0 40 Z", INK, False) +
            path("M18 16 H222 L233 40 L222 64 H18 L7 40 Z", lip, False) +
            path("M18 16 H222 L233 40 L224 58 H16 L7 40 Z", "url(#band)", False) +
            rect(26, 21, 188, 10, 5, "#ffffff", False, ' opacity="0.35"'))
    return document(240, 80, body, defs, ' data-slice="40 30 40 30"')


# The avatar frames grow grander with their number.
AVATAR_FRAMES = [
    (NAVY, None, 0),
    (("#e0a878", "#a8683a"), None, 0),
    (("#eef2f7", "#9fabbd"), None, 4),
    (GOLD, None, 4),
    (GOLD, PINK, 8),
    (("#c197f7", "#7a45d6"), GOLD, 8),
    (("#ff8266", "#c23a30"), GOLD, 12),
]


def avatar_frame(number_):
    """A rounded-square ring that sits over an avatar (the middle is left clear)."""
    tones, gems, studs = AVATAR_FRAMES[number_]
    light, dark = tones
    ring = "M6 30 Q6 6 30 6 H98 Q122 6 122 30 V98 Q122 122 98 122 H30 Q6 122 6 98 Z M18 34 V94 Q18 110 34 110 H94 Q110 110 110 94 V34 Q110 18 94 18 H34 Q18 18 18 34 Z"
    body = (path(ring, dark, True, ' fill-rule="evenodd"') +
            path("M6 30 Q6 6 30 6 H98 Q122 6 122 30 V52 H110 V34 Q110 18 94 18 H34 Q18 18 18 34 V52 H6 Z", light, False))
    if studs:
        for i in range(studs):
            t = i / studs
            x, y = square_point(t)
            body += circle(x, y, 3.5, light, 2.5)
    if gems:
        body += place(gem(gems), 0.26, 64, 12) + place(gem(gems), 0.2, 12, 64) + place(gem(gems), 0.2, 116, 64)
    if number_ >= 5:
        # A laurel of gold leaves along the lower edge.
        for x in (28, 46, 82, 100):
            body += place(leaf(GOLD), 0.2, x, 116)
        body += place(gem(gems), 0.24, 64, 116)
    if number_ == 6:
        body += place(crown(), 0.42, 64, 10)
    return icon(body)


def crown():
    return (shaded("M14 40 L40 64 L64 24 L88 64 L114 40 L104 100 H24 Z", GOLD, "M20 84 H108 L104 100 H24 Z") +
            ball(64, 82, 9, PINK))


def square_point(t):
    """A point on the middle of the frame's ring, going round from the top left."""
    side, along = divmod(t * 4, 1)
    lo, hi = 12, 116
    span = hi - lo
    return [(lo + span * along, lo), (hi, lo + span * along), (hi - span * along, hi), (lo, hi - span * along)][int(side)]


def class_badge(draw, tones):
    """A class's emblem on a round ground."""
    light, dark, _ = tones
    return icon(ball(64, 64, 56, (light, dark)) + circle(64, 64, 44, "none", 4) + place(draw(), 0.72))


def common_atlas():
    files = {}
    for name, tones in RARITY.items():
        files[f"{name}_frame"] = sliced_tile(tones)
        files[f"title_{name}"] = title_plate(tones)
    for i in range(len(AVATAR_FRAMES)):
        files[f"frame_avatar_{i}"] = avatar_frame(i)
    return files


def item_atlas():
    files = {}
    for name, tones in RARITY.items():
        files[f"class_icon_bg_square_{name}"] = sliced_tile(tones)
    for name, tones in HERO_RARITY.items():
        files[f"{name}_frame_square"] = card_frame(tones)
    return files


CLASS_COLOURS = {"sword": RARITY["rare"], "shield": RARITY["great"], "spear": RARITY["mythic"],
                 "bow": RARITY["legendary"], "mage": RARITY["epic"]}


def class_icons():
    emblems = {"sword": lambda: turn(sword(width=1.4), 45), "shield": lambda: shield(BLUE, STEEL),
               "spear": lambda: turn(spear(), 45), "bow": lambda: turn(bow(), 45), "mage": lambda: turn(staff(), 30)}
    return {f"icon_class_{name}": class_badge(emblems[name], CLASS_COLOURS[name]) for name in emblems}
