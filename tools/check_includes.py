#!/usr/bin/env python3
"""check_includes.py SRC FOLDER...: each FOLDER of SRC may include only itself and the folders named before it."""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'\s*#\s*include\s*["<]([^/">]+)/')


def violations(src, folders):
    known = {path.name for path in src.iterdir()} | {".."}
    for rank, folder in enumerate(folders):
        forbidden = known - set(folders[: rank + 1])
        for path in sorted((src / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and match[1] in forbidden:
                    yield f"{path}:{number}: error: {folder}/ must not include from {match[1]}/"


if __name__ == "__main__":
    sys.exit("\n".join(violations(Path(sys.argv[1]), sys.argv[2:])) or None)
