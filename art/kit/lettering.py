"""Words as outlines of Quicksand Bold. No SVG holds live text, so no machine can substitute another face."""
from functools import lru_cache
from pathlib import Path

from .style import INK, PAPER
from .svg import group, number, path, place
from .truetype import Font, Point

FONT_FILE = Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")

# All in ems.
CAP_HEIGHT = 0.7
FATTENING = 0.04  # a stroke in the letter's own colour, which makes the face chunkier than it comes
TRACKING = 0.012
BORDER = 0.075
DROP = 0.06
KERNING = {"Yo": -0.09, "Fo": -0.04, "Pa": -0.03, "Pe": -0.03, "Po": -0.03, "y?": -0.02, "'r": -0.02, "ff": 0.02}


@lru_cache(maxsize=None)
def _font():
    return Font(FONT_FILE)


@lru_cache(maxsize=None)
def glyph(character):
    return _font().glyph(character)


def letter_starts(words, size, tracking=TRACKING):
    """Where each letter starts when the words are centred on 0."""
    starts, pen = [], 0
    for index, character in enumerate(words):
        starts.append(pen)
        pen += (glyph(character).advance + tracking + KERNING.get(words[index:index + 2], 0)) * size
    return [start - (pen - tracking * size) / 2 for start in starts]


def letter_outline(character, size, x):
    """Path data of one letter that starts at x, with the middle of the capitals' height on y 0."""
    baseline = CAP_HEIGHT * size / 2
    return "".join(_contour_outline([Point(x + p.x * size, baseline + p.y * size, p.on_curve) for p in contour])
                   for contour in glyph(character).contours)


def _contour_outline(points):
    """Between two control points TrueType implies a point on the curve, half-way."""
    def pair(point):
        return f"{number(point.x)} {number(point.y)}"

    def landing(point, following):
        halfway = Point((point.x + following.x) / 2, (point.y + following.y) / 2, True)
        return point if point.on_curve else following if following.on_curve else halfway

    outline = "M" + pair(landing(points[-1], points[0]))
    for point, following in zip(points, points[1:] + points[:1]):
        outline += f"L{pair(point)}" if point.on_curve else f"Q{pair(point)} {pair(landing(point, following))}"
    return outline + "Z"


def _outlines(words, size):
    return [letter_outline(character, size, x) for character, x in zip(words, letter_starts(words, size))]


def swollen(outline, colour, by):
    return path(outline, fill=colour, stroke=colour, stroke_width=by)


def plain(words, size, colour=INK, x=0, y=0):
    """Flat lettering, centred on (x, y)."""
    return place(swollen("".join(_outlines(words, size)), colour, FATTENING * size * 0.6), x, y)


def chunky(words, size, colour=PAPER, x=0, y=0, accents=None, ink=INK):
    """Outlined lettering with a bottom edge, centred on (x, y). `accents` gives single words their own colour."""
    outlines = _outlines(words, size)
    colours = [colour] * len(words)
    for word, accent in (accents or {}).items():
        start = words.index(word)
        colours[start:start + len(word)] = [accent] * len(word)
    border = swollen("".join(outlines), ink, (FATTENING + 2 * BORDER) * size)
    faces = (swollen(outline, tone, FATTENING * size) for outline, tone in zip(outlines, colours) if outline)
    return place(group(place(border, y=DROP * size), border, *faces), x, y)


def require_fit(words, size, width, height, y=0):
    """Stops the build if chunky lettering at y would be cut off by a picture of that size."""
    rim = (FATTENING / 2 + BORDER) * size
    for character, start in zip(words, letter_starts(words, size)):
        for point in (point for contour in glyph(character).contours for point in contour if point.on_curve):
            across, down = start + point.x * size, y + (point.y + CAP_HEIGHT / 2) * size
            if abs(across) + rim > width / 2 or max(-down, down + DROP * size) + rim > height / 2:
                raise ValueError(f"{words!r} at size {size} does not fit {width} x {height}")
