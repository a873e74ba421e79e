#!/usr/bin/env python3
"""ui_figures.py [--at REVISION] [--list N]: the figures of the ui templates under content/ui.

Prints the templates' lines and coordinates, the longest templates and the windows (the templates that
content/ui/UISetting.json lists) longer than sixty lines. A coordinate is an attribute that places or sizes an element
by number (position, size, pivot, gap, padding, width, height, cellSize, offset), as written; a layout, an anchor or a
style that places a thing counts as none. With --at the figures are of that revision of the repository, so that a
change can be measured against where it began."""

import argparse
import json
import re
import subprocess
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
COORDINATE = re.compile(r'\s(position|size|pivot|gap|padding\w*|width|height|cellSize|offset)="[^"]*"')
LONGEST_TEMPLATE = 120
LONGEST_WINDOW = 60


def templates_at(revision):
    """{path under content/ui: text} of every .xml file, in the working tree or at a revision."""
    if revision is None:
        root = REPO / "content/ui"
        return {str(p.relative_to(root)): p.read_text(encoding="utf-8") for p in sorted(root.rglob("*.xml"))}
    names = subprocess.run(["git", "-C", str(REPO), "ls-tree", "-r", "--name-only", revision, "content/ui"],
                           check=True, capture_output=True, text=True).stdout.split()
    return {name.removeprefix("content/ui/"): subprocess.run(["git", "-C", str(REPO), "show", f"{revision}:{name}"],
                                                            check=True, capture_output=True, text=True).stdout
            for name in names if name.endswith(".xml")}


def windows_at(revision):
    """The templates that the window list names, as paths under content/ui."""
    if revision is None:
        text = (REPO / "content/ui/UISetting.json").read_text(encoding="utf-8")
    else:
        text = subprocess.run(["git", "-C", str(REPO), "show", f"{revision}:content/ui/UISetting.json"], check=True,
                              capture_output=True, text=True).stdout
    return {key.removeprefix("ui/") + ".xml" for key in json.loads(text).get("windows", {}).values()}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--at", help="a revision of the repository instead of the working tree")
    parser.add_argument("--list", type=int, default=10, help="how many of the longest templates to list")
    arguments = parser.parse_args()

    templates = templates_at(arguments.at)
    windows = windows_at(arguments.at)
    figures = {name: (text.count("\n"), len(COORDINATE.findall(text))) for name, text in templates.items()}
    lines = sum(length for length, _ in figures.values())
    coordinates = sum(count for _, count in figures.values())
    print(f"{len(figures)} templates, {lines} lines, {coordinates} coordinates")

    print(f"longest templates (more than {LONGEST_TEMPLATE} lines is too long):")
    for name, (length, count) in sorted(figures.items(), key=lambda item: -item[1][0])[:arguments.list]:
        print(f"  {length:4} lines {count:4} coordinates  {name}" + ("  TOO LONG" if length > LONGEST_TEMPLATE else ""))

    long_windows = sorted(((figures[name][0], name) for name in windows if name in figures
                           and figures[name][0] > LONGEST_WINDOW), reverse=True)
    print(f"{len(long_windows)} of {len(windows)} windows longer than {LONGEST_WINDOW} lines"
          + (":" if long_windows else ""))
    for length, name in long_windows:
        print(f"  {length:4} lines  {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
