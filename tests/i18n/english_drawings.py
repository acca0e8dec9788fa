#!/usr/bin/env python3
"""Every picture with Japanese words has an English drawing of the same size.

usage: english_drawings.py ASSETS_DIR

For each ASSETS_DIR/NAME.svg with a Japanese character in it there must be
ASSETS_DIR/en/NAME.svg with the same width, height and viewBox and no
Japanese character left; every English drawing must stand for a picture of
the game."""
import pathlib
import re
import sys


def japanese(text):
    return any(0x3000 <= ord(c) <= 0x30FF or 0x3400 <= ord(c) <= 0x9FFF or 0xFF00 <= ord(c) <= 0xFFEF
               for c in text)


def size(svg):
    root = re.search(r"<svg\b[^>]*>", svg)
    if not root:
        return None
    return tuple(re.search(rf'\b{a}="([^"]*)"', root.group(0)).group(1)
                 if re.search(rf'\b{a}="([^"]*)"', root.group(0)) else None
                 for a in ("width", "height", "viewBox"))


def main(argv):
    assets = pathlib.Path(argv[1])
    faults = []
    for svg in sorted(assets.glob("*.svg")):
        text = svg.read_text(encoding="utf-8")
        if not japanese(text):
            continue
        english = assets / "en" / svg.name
        if not english.exists():
            faults.append(f"{svg.name} has Japanese words and no English drawing en/{svg.name}")
            continue
        drawn = english.read_text(encoding="utf-8")
        if size(drawn) != size(text):
            faults.append(f"en/{svg.name} is {size(drawn)}, the Japanese drawing {size(text)}")
        left = sorted({c for c in drawn if japanese(c)})
        if left:
            faults.append(f"en/{svg.name} still holds Japanese: {''.join(left)}")
    for english in sorted((assets / "en").glob("*.svg")):
        if not (assets / english.name).exists():
            faults.append(f"en/{english.name} is a drawing of no picture of the game")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
