"""Cards: the backs and blank faces that the game deals, and the example cards shown on buttons."""
from typing import NamedTuple

from .figures import figure, row
from .pieces import piece, silhouette
from .plates import plate
from .style import BLUE, GREEN, INK, ORANGE, PAPER, PAPER_EDGE, PENCIL, PINK, PURPLE, RED, YELLOW, darker, lighter
from .svg import box, clipped, disc, group, line, place

WIDTH, HEIGHT = 69, 86
RADIUS = 8
THICKNESS = 2.5
CARD_OUTLINE = 1.4
RULE_Y = 28


class Back(NamedTuple):
    colour: str
    motif: str  # the piece repeated over the back
    emblem: str  # the piece on its medallion


BACKS = {
    1: Back(PINK, "heart", "butterfly"),
    2: Back(BLUE, "wave", "fish"),
    3: Back(ORANGE, "sparkle", "sun"),
    4: Back(GREEN, "leaf", "apple"),
    5: Back(PURPLE, "star", "moon"),
    6: Back(RED, "dot", "ladybird"),
}


class Fact(NamedTuple):
    """An example's answer is always worked out, never typed, so it cannot be wrong."""
    first: int
    sign: str
    second: int

    @property
    def answer(self):
        if self.sign == "×":
            return self.first * self.second
        assert self.first % self.second == 0, self
        return self.first // self.second


def blank(outline=CARD_OUTLINE):
    return plate(WIDTH, HEIGHT, PAPER, RADIUS, THICKNESS, outline, edge=PAPER_EDGE)


def rule(y=RULE_Y):
    return line(f"M-26 {y}H26", PENCIL, 2.6)


def back(number, outline=CARD_OUTLINE):
    design = BACKS[number]
    field = (WIDTH - 10, HEIGHT - 12, RADIUS - 3.5)
    face = group(
        box(*field, fill=design.colour),
        clipped(box(*field), _pattern(design)),
        box(*field, fill="none", stroke=darker(design.colour, 0.2), stroke_width=0.8),
        disc(20.5, y=1.2, fill=darker(design.colour, 0.25)),
        disc(20, fill=PAPER, stroke=INK, stroke_width=outline * 0.8),
        piece(design.emblem, scale=0.66, stroke_width=outline * 1.2))
    return blank(outline) + place(face, y=-THICKNESS / 2 + 0.2)


def _pattern(design):
    colour = YELLOW if design.motif == "star" else lighter(design.colour, 0.68)
    return group(*(silhouette(design.motif, colour, 9.8 * column, 10 * tier, 0.42)
                   for column in range(-3, 4) for tier in range(-3, 4) if (column + tier) % 2))


def equation_card(fact):
    """The fact as a column sum, laid out as the game lays it out."""
    top, bottom = str(fact.first), str(fact.second)
    right = 10 * max(len(top) - 1, len(bottom)) + 3
    digits = [place(figure(digit, PENCIL), right - 20 * index, y, 0.55)
              for operand, y in ((top, -21), (bottom, 10)) for index, digit in enumerate(reversed(operand))]
    sign = place(figure(fact.sign, PENCIL), right - 20 * len(bottom) - 6, 10, 0.6)
    return group(blank(2.2), *digits, sign, rule())


def number_card(value, colour=PENCIL):
    text = str(value)
    return blank(2.2) + place(row(text, colour), y=-1, scale=0.95 if len(text) == 1 else 0.76)


def back_card(number):
    return back(number, 2.2)


def laid(card, x, y, scale, turn=0):
    """A card lying on something, with its shadow."""
    return place(box(WIDTH - 2, HEIGHT - 2, RADIUS, 2, 3.5, fill=INK, opacity=0.25) + card, x, y, scale, turn)
