"""The hand-drawn SVG files in art/pieces/, ready to be put into a picture."""
import re
from pathlib import Path

from .style import INK, OUTLINE, PAPER
from .svg import filtered, group, place, tag

FOLDER = Path(__file__).resolve().parent.parent / "pieces"


def piece(name, x=0, y=0, scale=1, turn=0, **attributes):
    """A piece, drawn around its own origin. The file's root element only serves to preview it: here the piece
    inherits the house outline instead, and the attributes, such as the fill of a piece that has none of its own."""
    source = (FOLDER / f"{name}.svg").read_text(encoding="utf-8")
    content = re.search(r"<svg[^>]*>(.*)</svg>", source, re.DOTALL).group(1)
    return place(group(content, **{"stroke": INK, "stroke_width": OUTLINE, **attributes}), x, y, scale, turn)


def silhouette(name, colour, x=0, y=0, scale=1, turn=0):
    return piece(name, x, y, scale, turn, fill=colour, stroke="none")


def sticker(body, rim=3):
    """Gives a drawing a paper rim, which lifts it off the chalkboard: its blurred shape, cut hard again."""
    return filtered(
        body,
        tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=rim * 0.7),
        tag("feComponentTransfer", tag("feFuncA", type="linear", slope=24, intercept=-1.4), result="grown"),
        tag("feFlood", flood_color=PAPER),
        tag("feComposite", in2="grown", operator="in")) + body
