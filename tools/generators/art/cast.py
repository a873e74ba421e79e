"""The commanders as the portraits draw them: skin, hair, headgear, face and dress, in each one's own colour."""

from dataclasses import dataclass, field

# Skin: lit tone and shade.
FAIR = ("#ffdcc0", "#f2b48e")
LIGHT = ("#ffcfa3", "#e9a677")
OLIVE = ("#e3b487", "#c48d5f")
BROWN = ("#bf8157", "#9a5f3c")
DARK = ("#8d5a3b", "#6d4029")

GINGER = "#e0762b"
SILVER = "#e3e8f2"
BLACK = "#2b2b3a"
CHESTNUT = "#8e4a27"
WHITE_HAIR = "#f4f6fa"
BROWN_HAIR = "#6b4226"
BLONDE = "#f6d26a"
RED_HAIR = "#d8432c"
DARK_BROWN = "#4a2c1c"
PALE = "#e6eeff"
SEA_GREEN = "#3fb89a"


@dataclass
class Commander:
    id: str
    colour: str
    skin: tuple
    hair: str
    hair_back: str = ""  # long, ponytail, bob, braids, pigtails, buns, curls
    hair_front: str = ""  # fringe, side, spiky, short, bob, curls
    headgear: str = ""
    beard: str = ""  # full, huge, long, goatee, moustache, short
    mouth: str = "smile"  # smile, grin, neutral, smirk
    extras: list = field(default_factory=list)  # scar, freckles, paint, eyepatch, glasses, wrinkles, lashes
    dress: str = "tunic"  # mail, plate, chain, furs, coat, robe, scarf, tunic
    prop: str = ""  # trident, bow, bombs, cannon
    young: bool = False
    floats: bool = False
    rarity: str = "Common"  # a HeroRarityID name


CAST = [
    Commander("SwordA", "#2f8fdc", LIGHT, GINGER, headgear="nasal_helm", beard="full", dress="mail"),
    Commander("SwordB", "#5a5fe0", FAIR, SILVER, hair_back="ponytail", hair_front="side", headgear="star_circlet",
              extras=["lashes"], dress="plate", rarity="Legendary"),
    Commander("SwordC", "#f0592b", BROWN, BLACK, hair_front="spiky", headgear="headband", mouth="smirk",
              extras=["scar"], dress="chain", rarity="Epic"),
    Commander("SwordD", "#f7c531", FAIR, CHESTNUT, hair_back="bob", hair_front="bob", headgear="winged_band",
              extras=["freckles", "lashes"], young=True),
    Commander("SwordSA", "#2fd6b0", LIGHT, WHITE_HAIR, hair_back="long", hair_front="side", headgear="straw_hat",
              mouth="neutral", dress="scarf", rarity="Mythic"),
    Commander("ShieldA", "#4fb33f", LIGHT, BROWN_HAIR, headgear="kettle_hat", beard="moustache", dress="mail"),
    Commander("ShieldB", "#5cc1f5", FAIR, BLONDE, hair_back="braids", headgear="winged_helm", extras=["lashes"],
              dress="plate", rarity="Legendary"),
    Commander("ShieldC", "#c9843a", LIGHT, DARK_BROWN, headgear="bear_hood", beard="huge", dress="furs", rarity="Epic"),
    Commander("ShieldD", "#a64ee0", DARK, BLACK, hair_front="short", headgear="ram_cap", mouth="grin",
              extras=["lashes"], dress="plate"),
    Commander("ShieldSA", "#ffd54a", DARK, WHITE_HAIR, headgear="sun_helm", beard="full", extras=["wrinkles"],
              dress="plate", rarity="Mythic"),
    Commander("SpearA", "#e2493b", LIGHT, GINGER, hair_front="short", headgear="crested_helm", mouth="grin",
              young=True, dress="mail"),
    Commander("SpearB", "#9ccc3c", FAIR, RED_HAIR, hair_back="pigtails", hair_front="fringe", headgear="bandana",
              mouth="grin", extras=["freckles", "lashes"], young=True),
    Commander("SpearC", "#d6407f", FAIR, RED_HAIR, hair_back="long", headgear="wolf_hood", mouth="smirk",
              extras=["paint", "lashes"], dress="furs", rarity="Epic"),
    Commander("SpearD", "#1596a8", LIGHT, SEA_GREEN, hair_back="long", headgear="coral_crown", beard="long",
              dress="plate", prop="trident", rarity="Legendary"),
    Commander("BowA", "#f5a623", FAIR, BROWN_HAIR, hair_back="braids", hair_front="fringe", headgear="goggles_cap",
              mouth="grin", extras=["lashes"], young=True, prop="bombs"),
    Commander("BowB", "#3c6fd1", BROWN, BLACK, headgear="knit_cap", beard="short", mouth="smirk",
              extras=["eyepatch"], dress="coat", rarity="Epic"),
    Commander("BowC", "#2e9e6b", LIGHT, DARK_BROWN, hair_front="short", headgear="tricorn", beard="goatee",
              mouth="smirk", dress="coat", prop="cannon"),
    Commander("BowD", "#ff6fa5", FAIR, BLACK, hair_back="buns", hair_front="fringe", extras=["lashes"],
              dress="robe", prop="bow", rarity="Legendary"),
    Commander("MageA", "#9b5de5", LIGHT, WHITE_HAIR, headgear="pointed_hat", beard="long", extras=["wrinkles"],
              dress="robe", rarity="Legendary"),
    Commander("MageB", "#58b81e", OLIVE, BLACK, hair_back="long", headgear="cobra_hood", mouth="smirk",
              extras=["lashes"], dress="robe", rarity="Epic"),
    Commander("MageC", "#8fd4f2", FAIR, BROWN_HAIR, hair_front="fringe", headgear="fur_hood", extras=["glasses"],
              young=True, dress="coat"),
    Commander("MageD", "#7fae4a", BROWN, DARK_BROWN, hair_back="curls", hair_front="curls", headgear="antlers",
              extras=["lashes"], dress="robe"),
    Commander("MageSA", "#7fb2ff", FAIR, PALE, hair_back="long", hair_front="side", headgear="ice_crown",
              mouth="neutral", extras=["lashes"], dress="robe", floats=True, rarity="Mythic"),
]
