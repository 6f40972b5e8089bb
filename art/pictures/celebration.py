"""Balloons and confetti."""
from kit.pieces import silhouette
from kit.style import BLUE, GREEN, ORANGE, PAPER, PINK, WHITE, YELLOW
from kit.svg import Picture, box, disc, group, line, path, place, shaded_out

SKIN = "M0-84C35-84 58-57 58-24C58 18 26 58 0 63C-26 58-58 18-58-24C-58-57-35-84 0-84Z"
KNOT = "M-3 62L-9 73Q-5 77 0 74.5Q5 77 9 73L3 62Z"
REFLECTION_OFFSET = (21, 27)  # where the game draws the reflection's centre, from the balloon's


def balloon():
    outline = {"stroke": "#787878", "stroke_width": 3}
    return group(
        path(KNOT, fill="#d8d8d8", **outline),
        shaded_out(path(SKIN), (0, WHITE, 1), (0.62, "#f8f8f8", 1), (1, "#bdbdbd", 1), cx=0.6, cy=0.33, r=0.72),
        path(SKIN, fill="none", **outline))


def reflection():
    """Drawn in the balloon's own coordinates, then moved back by the offset."""
    shine = line("M18-66Q37-58 42-37M43.5-20v.1", WHITE, 10, opacity=0.75)
    string = line("M0 76C-9 88 9 96 3 108S-4 120 2 126M-4.5 64H4.5", PAPER, 2.6)
    return place(shine + string, -REFLECTION_OFFSET[0], -REFLECTION_OFFSET[1])


def confetti():
    """Small bits, far apart: dozens of these fly at once, and the points behind them must still be read."""
    return group(
        silhouette("star", YELLOW, -12, -12, 0.5, -15),
        place(box(7.5, 4.5, 1, fill=PINK), 14, -12, turn=35),
        place(box(7, 4.2, 1, fill=BLUE), -13, 13, turn=-30),
        line("M9 18q1-5 4-4t5-5", ORANGE, 2.5),
        disc(2.1, 1, 2, fill=GREEN))


def pictures():
    yield Picture("balloon", 121, 172, balloon())
    yield Picture("reflection", 62, 204, reflection())
    yield Picture("confettiParticle", 43, 43, confetti())
