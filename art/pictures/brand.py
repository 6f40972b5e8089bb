"""The logos, the icon and the promotion tile."""
from kit import mascot
from kit.card_parts import Fact, equation_card
from kit.lettering import letter_outline, letter_starts, plain, swollen
from kit.pieces import piece, sticker
from kit.plates import plate
from kit.style import BLUE, GREEN, INK, LILAC, ORANGE, PAPER, PAPER_EDGE, PINK, RED, WHITE, YELLOW, darker, lighter
from kit.svg import Picture, box, clipped, group, path, place

NAME = "Plumora"
# Colour, lift in ems and turn of each letter.
LETTERS = ((lighter(RED, 0.14), 0, -5), (ORANGE, -0.02, 3), (YELLOW, 0.01, -3), (GREEN, -0.025, 2),
           (BLUE, 0.01, 0), (LILAC, -0.02, -3), (PINK, 0.005, 4))
NAME_SIZE = 100
NAME_WEIGHT = 6.5


def _letters(draw):
    """One layer of the name: draw(outline, colour) for each letter, in its place."""
    starts = letter_starts(NAME, NAME_SIZE, tracking=0.04)
    return group(*(place(draw(letter_outline(letter, NAME_SIZE, -25), colour), x + 25, lift * NAME_SIZE, turn=turn)
                   for letter, x, (colour, lift, turn) in zip(NAME, starts, LETTERS)))


def wordmark():
    """About 430 wide."""
    border = _letters(lambda outline, _: swollen(outline, INK, NAME_WEIGHT + 11.5))
    edge = _letters(lambda outline, colour: swollen(outline, darker(colour), NAME_WEIGHT))
    shine = _letters(lambda outline, colour: swollen(outline, lighter(colour, 0.55), NAME_WEIGHT))
    face = _letters(lambda outline, colour: swollen(outline, colour, NAME_WEIGHT - 2))
    backing = box(360, 26, y=11, fill=INK)  # closes the pinholes that the border leaves in and between the letters
    return group(backing, place(border, y=5), border, place(edge, y=4), shine, place(face, y=1.1))


def ribbon(words, width):
    outline = {"stroke": INK, "stroke_width": 2}
    tail = path(f"M{width / 2 - 12} -7H{width / 2 + 17}l-7 12 7 12H{width / 2 - 12}Z", fill=PAPER_EDGE, **outline)
    return group(tail, group(tail, transform="scale(-1 1)"), box(width, 26, 6, fill=PAPER, **outline),
                 plain(words, 16, y=0.5))


def stars(*places):
    return group(*(piece("star", x, y, scale, turn, fill=colour, stroke_width=1.6 / scale)
                   for x, y, scale, turn, colour in places))


def plum_with_signs():
    return mascot.holding_up(mascot.sign_card("×", ORANGE), mascot.sign_card("÷", BLUE))


def title_logo(plum, subject, ribbon_width):
    backing = box(ribbon_width, 30, y=70, fill=PAPER)
    emblem = group(backing, place(plum, y=-37, scale=0.97), place(ribbon(subject, ribbon_width), y=90.5),
                   place(wordmark(), y=51, scale=0.575))
    return sticker(emblem) + stars((-58, -104, 0.8, -14, YELLOW), (78, -108, 0.55, 12, PINK))


def times_only_logo():
    plum = mascot.holding_up(mascot.sign_card("×", ORANGE), equation_card(Fact(3, "×", 4)))
    return place(title_logo(plum, "Multiplication", 150), y=5)


def startup_logo():
    emblem = place(wordmark(), y=55, scale=0.92) + place(mascot.cheering(), y=-29, scale=0.84)
    return sticker(emblem) + stars((-112, -44, 1.3, -14, YELLOW), (-160, -18, 0.8, 10, BLUE), (-88, -84, 0.7, 8, PINK),
                                   (112, -50, 1.1, 16, ORANGE), (158, -14, 0.9, -8, GREEN), (150, -76, 0.6, 0, YELLOW))


def rays(count, reach):
    wedge = path(f"M0 0L{-reach * 1.5 / count} {-reach}h{reach * 3 / count}Z")
    return group(*(place(wedge, turn=360 * index / count) for index in range(count)), fill=WHITE, opacity=0.22)


def icon():
    cards = (place(mascot.sign_card("×", ORANGE), -70, 62, 0.98, -13)
             + place(mascot.sign_card("÷", GREEN), 70, 62, 0.98, 13))
    return group(plate(244, 244, BLUE, 54, 12, 5), clipped(box(234, 222, 50, y=-6), rays(12, 190)),
                 piece("plum", 0, 6, 1.42), cards)


def promotion_tile():
    friends = piece("pear", -17, -8, 0.66, -8) + piece("cherry", 21, -1, 0.62, 9)
    label = box(86, 21, 9, y=28, fill=PAPER, stroke=INK, stroke_width=1.6) + plain("More games", 12.8, y=27.5)
    return group(plate(100, 100, BLUE, depth=5), clipped(box(94, 89, 14, y=-2.5), rays(10, 80)), friends, label)


def pictures():
    yield Picture("UI/logo", 506, 214, startup_logo())
    yield Picture("UI/playButtonColorLogo", 272, 252, title_logo(plum_with_signs(), "Multiplication & Division", 214))
    yield Picture("UI/playButtonColorLogo2", 348, 237, times_only_logo())
    yield Picture("icon", 256, 256, icon())
    yield Picture("promoTile", 100, 100, promotion_tile())
