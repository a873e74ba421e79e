#!/usr/bin/env python3
"""Composes the families of 2D art from the shared parts in tools/generators/art: reward pictures, rarity frames,
gear, skills, commanders' avatars and their portrait puppets. Run as `art.py CONTENT OUTPUT`; it writes art/... and
puppets/... under OUTPUT, which is laid over the content."""
# inputs:

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "art"))

import frames  # noqa: E402
import rewards  # noqa: E402
from pen import icon  # noqa: E402


def write(output, key, text):
    file = output / (key + ".svg")
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: art.py CONTENT OUTPUT")
    output = Path(sys.argv[2])
    for name, draw in rewards.pictures().items():
        write(output, f"art/AtlasCommon/{name}", icon(draw()))
    for name, text in frames.common_atlas().items():
        write(output, f"art/AtlasCommon/{name}", text)
    for name, text in frames.item_atlas().items():
        write(output, f"art/AtlasItem/{name}", text)


if __name__ == "__main__":
    main()
