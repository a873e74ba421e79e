"""The raiders' portraits of AtlasCommander, one for each raider kind, drawn with the commanders' face parts in the
raiders' dark wine and iron. Elites wear purple, bosses gold, and the cyclopes have one great eye."""

from cast import BLACK, BROWN, BROWN_HAIR, DARK, DARK_BROWN, FAIR, GINGER, LIGHT, OLIVE, RED_HAIR, Commander

# The raider kinds by their names (the AttackerID names).
KINDS = [
    "S1_MilitiaA", "S1_ArcherA", "S1_InfantryA", "S1_InfantryB", "E1_BruteA", "S1_BruteA", "S1_DualWielderA",
    "S1_ArcherB", "S1_MilitiaB", "B1_DualWielderA", "S2_InfantryA", "S2_ArcherA", "S2_MilitiaA", "S2_InfantryB",
    "E2_BruteArcherA", "S2_ArcherB", "S2_MilitiaB", "S2_BruteArcherA", "S2_InfantryC", "B2_BruteArcherA",
    "S3_InfantryA", "S3_ArcherA", "S3_BruteArcherA", "S3_HuscarlA", "E3_BruteA", "S3_ArcherB", "S3_InfantryB",
    "S3_ArcherC", "S3_BruteA", "B3_BruteA", "S4_AmbusherA", "S4_AmbusherB", "S4_AmbusherC", "S4_AmbusherD",
    "S4_AmbusherE", "S4_BruteA", "S4_CyclopRangeA", "S4_CyclopMeleeA", "S4_CyclopGuardianA", "SD_InfantryA",
    "SD_ArcherA", "SD_InfantryB", "SD_ArcherB", "SD_ArcherC", "SD_BruteA", "SD_ArcherD", "SD_BruteArcherA",
    "BD_BruteA", "BD_BruteB", "BD_BruteC",
]

# The colour of a raider's dress by the stage, elite, boss or dungeon that it comes from.
DRESS = {"S1": "#7a2638", "S2": "#6a2a52", "S3": "#5a3038", "S4": "#46344a", "E1": "#7a3fb0", "E2": "#7a3fb0",
         "E3": "#7a3fb0", "B1": "#b8861f", "B2": "#b8861f", "B3": "#b8861f", "SD": "#3d4660", "BD": "#8a2020"}
SKINS = [LIGHT, FAIR, OLIVE, BROWN, DARK]
HAIRS = [BLACK, DARK_BROWN, GINGER, BROWN_HAIR, RED_HAIR]

# What each class wears: its headgear choices, beard choices and dress.
CLASSES = {
    "Militia": (["knit_cap", "bandana", ""], ["", "short", "goatee"], "tunic"),
    "Archer": (["feather_hood", "knit_cap", "tricorn"], ["", "goatee"], "coat"),
    "Infantry": (["nasal_helm", "kettle_hat", "crested_helm"], ["short", "full", ""], "mail"),
    "Brute": (["", "bear_hood", "nasal_helm"], ["huge", "full"], "furs"),
    "DualWielder": (["bandana", "headband"], ["short", "goatee"], "chain"),
    "BruteArcher": (["wolf_hood", "knit_cap"], ["huge", "full"], "furs"),
    "Huscarl": (["horned_helm"], ["full", "long"], "plate"),
    "Ambusher": (["mask_hood"], [""], "coat"),
    "CyclopRange": (["", "knit_cap"], [""], "furs"),
    "CyclopMelee": (["", "nasal_helm"], ["short"], "furs"),
    "CyclopGuardian": (["kettle_hat", ""], [""], "plate"),
}


def raider(kind):
    stage, rest = kind.split("_")
    class_name, variant = rest[:-1], "ABCDE".index(rest[-1])
    headgear, beards, dress = CLASSES[class_name]
    number = KINDS.index(kind)
    extras = ["scowl"]
    if class_name.startswith("Cyclop"):
        extras.append("cyclops")
    elif number % 4 == 1:
        extras.append("scar")
    elif number % 5 == 3:
        extras.append("eyepatch")
    return Commander(kind, DRESS[stage], SKINS[(number * 3 + variant) % len(SKINS)], HAIRS[(number + variant) % len(HAIRS)],
                     hair_front="short" if number % 2 else "spiky" if class_name == "DualWielder" else "",
                     headgear=headgear[variant % len(headgear)], beard=beards[(number + variant) % len(beards)],
                     mouth="grin" if stage.startswith("B") else "smirk", extras=extras, dress=dress)


RAIDERS = [raider(kind) for kind in KINDS]
