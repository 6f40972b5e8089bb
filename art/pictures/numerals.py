"""The digits and signs that the game tints and lays on cards and buttons, and the quiz's chalk marks."""
from kit.figures import figure
from kit.style import WHITE
from kit.svg import Picture, box, clipped, disc, group, line, path, place

CELL = 50
SLIM = "scale(0.91 0.96)"  # leaves a margin around three digits on a card, and around "100-144" on its plate
SIGNS = {"multiply": "×", "divide": "÷", "minus": "-", "plus": "+"}


def hatched(*shapes):
    """Shapes outlined and shaded in with chalk, to go with the face of the quiz's equation."""
    strokes = "".join(f"M{x} 30L{x + 44 + x % 3} -30" for x in range(-70, 30, 3))
    return (clipped("".join(shapes), box(60, 60, fill=WHITE, opacity=0.5), line(strokes, WHITE, 1.5))
            + group(*shapes, fill="none", stroke=WHITE, stroke_width=1.7))


def chalk_division_sign():
    """A little right of centre, away from the dividend, which is the longer number."""
    return hatched(path("M-12-3.7L17.6-4.2 18 3.7-11.6 4.1Z"), disc(5, 3.3, -14.5), disc(5, 2.7, 14.5))


def answer_slot():
    dashes = box(59, 73, 8, fill="none", stroke=WHITE, stroke_width=3, stroke_dasharray="10.1 7.77")
    second_pass = box(59, 73, 8, fill="none", stroke=WHITE, stroke_width=1, opacity=0.3)
    return box(59, 73, 8, fill=WHITE, opacity=0.08) + place(second_pass, turn=1.5) + dashes


def pictures():
    for digit in "0123456789":
        yield Picture(f"{digit}Digit", CELL, CELL, group(figure(digit, WHITE), transform=SLIM))
    for name, sign in SIGNS.items():
        yield Picture(name, CELL, CELL, figure(sign, WHITE))
    yield Picture("UI/divisionSymbol", 40, 52, chalk_division_sign())
    yield Picture("UI/blankCard", 65, 79, answer_slot())
