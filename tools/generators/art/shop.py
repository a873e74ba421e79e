"""The shop's packs, AtlasShop/gem_in_shop_{1..6} and coin_in_shop_{1..6}: each pack a bigger heap than the last; and the
starter packs' art, starter_pack_{1..3}: an open chest that shows what the pack is for."""

from motifs import snowflake, sparkle
from parts import bow, chest, coin, gem, spear
from pen import *

GEM_TONES = [PINK, ("#ff9ccb", "#e0488f"), ("#ff7bb8", "#c93a7e")]


def heap(piece, count, spread, lift=0):
    """`count` pieces piled in rows, the widest at the bottom."""
    body = ""
    rows = []
    left = count
    width = 1
    while left > 0:
        rows.append(min(width, left))
        left -= rows[-1]
        width += 1
    rows.reverse()
    for row, n in enumerate(rows):
        y = 100 - row * spread * 0.7 - lift
        for i in range(n):
            x = 64 + (i - (n - 1) / 2) * spread
            body += piece(x, y, row + i)
    return body


def a_gem(x, y, i):
    return place(gem(GEM_TONES[i % len(GEM_TONES)]), 0.36, x, y)


def a_coin(x, y, i):
    return place(coin(), 0.32, x, y)


def coin_stack(x, height):
    """A column of coins seen from the side, its top coin face up."""
    top = 110 - height * 10
    side = f"M{x - 24} {top} V108 A24 9 0 0 0 {x + 24} 108 V{top} Z"
    ridges = " ".join(f"M{x - 24} {top + 10 * level} A24 9 0 0 0 {x + 24} {top + 10 * level}" for level in range(1, height))
    return (path(side, GOLD[1]) + line(ridges, INK, 3) + ellipse(x, top, 24, 9, GOLD[0]) +
            ellipse(x, top, 14, 4.5, "none", 3))


def pouch(contents):
    bag = "M30 58 Q14 76 16 96 Q18 118 50 118 H78 Q110 118 112 96 Q114 76 98 58 Z"
    return (shaded(bag, LEATHER, "M16 96 Q18 118 50 118 H78 Q110 118 112 96 Z") + rect(28, 50, 72, 14, 6, LEATHER[1]) +
            place(contents, 0.7, 64, 44))


def packs(piece):
    return [
        lambda: place(coin(), 0.8) if piece is a_coin else place(gem(PINK), 0.8),
        lambda: (coin_stack(44, 5) + coin_stack(84, 7)) if piece is a_coin else heap(piece, 3, 36, -10),
        lambda: heap(piece, 6, 30),
        lambda: pouch(heap(piece, 6, 30)),
        lambda: place(chest(WOOD, GOLD, True, False), 0.92, 64, 72) + place(heap(piece, 6, 30), 0.7, 64, 34),
        lambda: place(chest(("#8a5ad6", "#5b3598"), GOLD, True, True), 1.0, 64, 74) + place(heap(piece, 10, 26), 0.8, 64, 28),
    ]


def starter_pack(wood, metal, prize):
    """An open chest with the pack's prize standing out of it, sparkles around."""
    body = place(chest(wood, metal, True, True), 0.9, 64, 78) + place(prize, 0.7, 64, 40)
    for x, y, scale in ((18, 24, 0.22), (108, 30, 0.18), (100, 96, 0.16)):
        body += place(sparkle(), scale, x, y)
    return icon(body)


STARTER_PACKS = [
    (WOOD, GOLD, turn(bow(), -30)),
    (("#d9574a", "#a3362c"), GOLD, turn(spear(), 35)),
    (("#8a5ad6", "#5b3598"), GOLD, snowflake(("#d8f3ff", "#7fb2ff"))),
]


def atlas():
    files = {}
    for n, (wood, metal, prize) in enumerate(STARTER_PACKS, start=1):
        files[f"starter_pack_{n}"] = starter_pack(wood, metal, prize)
    for n, draw in enumerate(packs(a_gem), start=1):
        files[f"gem_in_shop_{n}"] = icon(draw())
    for n, draw in enumerate(packs(a_coin), start=1):
        files[f"coin_in_shop_{n}"] = icon(draw())
    return files
