#!/usr/bin/env python3
"""Composes the families of 2D art from the shared parts in tools/generators/art: reward pictures, rarity frames,
gear, skills, commanders' avatars and their portrait puppets. Run as `art.py CONTENT OUTPUT`; it writes art/... and
puppets/... under OUTPUT, which is laid over the content."""
# inputs:

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "art"))

import backdrops  # noqa: E402
import boons  # noqa: E402
import events  # noqa: E402
import festivals  # noqa: E402
import limited_events  # noqa: E402
import frames  # noqa: E402
import gear  # noqa: E402
import menus  # noqa: E402
import motifs  # noqa: E402
import portrait  # noqa: E402
import puppets  # noqa: E402
import raiders  # noqa: E402
import rewards  # noqa: E402
import shop  # noqa: E402
import skills  # noqa: E402
import summon  # noqa: E402
from cast import CAST  # noqa: E402
from pen import icon  # noqa: E402


def write(output, key, text, extension=".svg"):
    file = output / (key + extension)
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: art.py CONTENT OUTPUT")
    output = Path(sys.argv[2])
    for name, draw in motifs.MOTIFS.items():
        write(output, f"art/icons/{name}", icon(draw()))
    for name, draw in rewards.pictures().items():
        write(output, f"art/AtlasCommon/{name}", icon(draw()))
    for name, text in frames.common_atlas().items():
        write(output, f"art/AtlasCommon/{name}", text)
    for name, text in frames.item_atlas().items():
        write(output, f"art/AtlasItem/{name}", text)
    for name, text in gear.atlas().items():
        write(output, f"art/AtlasItem/{name}", text)
    for raider in raiders.RAIDERS:
        write(output, f"art/AtlasCommander/{raider.id}", portrait.bust_sprite(raider))
    for name, text in skills.atlas().items():
        write(output, f"art/AtlasCommander/{name}", text)
    for name, text in frames.class_icons().items():
        write(output, f"art/AtlasItem/{name}", text)
    families = {"AtlasRoguelike": boons.atlas(), "backdrops": backdrops.atlas(), "chests": menus.chests(), "tabs": menus.tabs(), "stars": menus.ranks(),
                "AtlasShop": shop.atlas(), "AtlasSkillTree": menus.skill_tree(), "AtlasMainMenu": menus.main_menu(),
                "AtlasGameMode": menus.game_modes(), "summon": summon.atlas(), "events": {**events.atlas(), **festivals.atlas(), **limited_events.atlas()}}
    for atlas, files in families.items():
        for name, text in files.items():
            write(output, f"art/{atlas}/{name}", text)
    for name, text in puppets.atlas().items():
        write(output, f"puppets/{name}", text)
    write(output, portrait.CLIPS, portrait.shared_clips(), ".xml")
    for commander in CAST:
        write(output, f"puppets/Icon/{commander.id}", portrait.puppet(commander))
        write(output, f"art/AtlasSetting/avatar_icon_{commander.id}", portrait.avatar(commander))
        write(output, f"art/AtlasCommander/Commander{commander.id}", portrait.bust_sprite(commander))
        write(output, f"art/AtlasCommander/Commander{commander.id}_manh", portrait.card(commander))


if __name__ == "__main__":
    main()
