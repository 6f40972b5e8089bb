"""generate.py DIR: writes every picture of the game into DIR as SVG and prints their names, one a line."""
import sys
from pathlib import Path

from pictures import (backgrounds, brand, cards, celebration, cursors, game_tiles, messages, navigation, numerals,
                      parents, range_plates, scoring, wide_buttons)

FAMILIES = (backgrounds, brand, cards, celebration, cursors, game_tiles, messages, navigation, numerals,
            parents, range_plates, scoring, wide_buttons)


def write_if_changed(file, content):
    """An untouched file keeps its time stamp, which spares the build from rendering it again."""
    if file.exists() and file.read_text(encoding="utf-8") == content:
        return
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(content, encoding="utf-8")


def main(folder):
    for family in FAMILIES:
        for picture in family.pictures():
            write_if_changed(folder / f"{picture.name}.svg", picture.document())
            print(picture.name)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
