"""The chalkboard, the coloured band and the sheets laid over them."""
import random

from kit.figures import row
from kit.pieces import piece
from kit.style import BLACK, BLUE, BOARD, GREEN, PINK, WHITE, YELLOW, lighter
from kit.svg import Picture, box, define, disc, group, line, oval, path, place, shaded_down, shaded_out

WIDTH, HEIGHT = 850, 384
BAND_HEIGHT = 450
BAND_HEADROOM = 6  # keeps the trim clear of the lowest row of cards
SCALLOP = 34
GRID = 34

# How much of the board a screen of 4:3, 3:2, 16:10, 16:9 or 19.5:9 shows, and the whole board: a 3:2 screen is
# zoomed to fill it, and loses the top and the bottom. Every drawing lies wholly inside or wholly outside each of
# these, so that no screen cuts one in half: the bigger ones stand in the column that only the widest phones
# show, the small marks in the narrow strips nearer the middle, whose 512 units stay calm.
SHOWN = ((512, HEIGHT), (512, 512 / 1.5), (HEIGHT * 1.6, HEIGHT), (HEIGHT * 16 / 9, HEIGHT),
         (HEIGHT * 19.5 / 9, HEIGHT), (WIDTH, HEIGHT))

# Piece, colour, x, y, scale, turn.
DOODLES = (
    ("doodle-rocket", WHITE, -374, -146, 1, 24), ("doodle-planet", PINK, -379, -70, 0.85, -18),
    ("doodle-flower", YELLOW, -379, 40, 0.95, -6), ("heart", PINK, -324, 158, 1.1, -14),
    ("star", YELLOW, -324, -168, 1, -12), ("sparkle", WHITE, -272, -120, 0.7, 0),
    ("star", WHITE, -236, -52, 0.8, 14), ("sparkle", PINK, -243, 4, 0.6, 0),
    ("doodle-plane", WHITE, -222, 58, 0.8, 0), ("moon", YELLOW, -324, 50, 0.65, -10),
    ("doodle-cloud", WHITE, 378, -160, 1, 0), ("doodle-set-square", YELLOW, 382, -98, 0.9, 12),
    ("doodle-boat", BLUE, 379, 18, 0.9, -5), ("doodle-flower", GREEN, 380, 138, 0.8, 8),
    ("star", PINK, 324, -40, 1, 15), ("heart", PINK, 324, 112, 0.9, 10), ("sparkle", WHITE, 272, 150, 0.7, 0),
    ("sparkle", WHITE, 240, -100, 0.7, 0), ("star", YELLOW, 235, 66, 0.85, -10), ("sparkle", BLUE, 212, 84, 0.5, 0),
)
# Text, x, y, turn.
SUMS = (("2×3=6", -379, -16, -6), ("8÷2=4", 379, -44, 5), ("5×5=25", -379, 108, 3), ("9÷3=3", 379, 80, -4))
SUM_SCALE = 0.34
SMUDGES = ((-170, -100, 190, 60, -14), (150, 40, 230, 70, -10), (-60, 110, 170, 46, 6), (230, -130, 150, 44, 10),
           (-350, 30, 130, 70, -30), (370, 70, 120, 60, 24))


def smudges():
    """Where the sponge has been."""
    fading = ((0, WHITE, 0.05), (0.4, WHITE, 0.036), (0.8, WHITE, 0.007), (1, WHITE, 0))
    return group(*(place(shaded_out(oval(width, height), *fading), x, y, turn=turn)
                   for x, y, width, height, turn in SMUDGES))


def doodles():
    marks = [piece(name, x, y, scale, turn, fill="none", stroke=lighter(colour, 0.45), stroke_width=2.1 / scale)
             for name, colour, x, y, scale, turn in DOODLES]
    sums = [place(row(text, WHITE, -2.5), x, y, SUM_SCALE, turn) for text, x, y, turn in SUMS]
    return group(*marks, *sums, opacity=0.3)


def grain():
    """Flecks of board colour, which break the doodles' lines up into chalk."""
    dice, side = random.Random(7), 47
    flecks = (disc(0.25 + 0.35 * dice.random(), side * dice.random(), side * dice.random()) for _ in range(620))
    definition, reference = define("pattern", group(*flecks, fill=BOARD), width=side, height=side,
                                   patternUnits="userSpaceOnUse")
    return definition + box(WIDTH, HEIGHT, fill=reference, opacity=0.8)


def chalkboard():
    vignette = shaded_out(box(WIDTH, HEIGHT), (0.35, BLACK, 0), (1, BLACK, 0.28), r=0.72)
    return group(box(WIDTH, HEIGHT, fill=BOARD), doodles(), grain(), smudges(), vignette)


def band():
    """Squared paper under a scalloped trim, like the border of a classroom's notice board."""
    left, top, bottom = -WIDTH / 2, -BAND_HEIGHT / 2 + BAND_HEADROOM, BAND_HEIGHT / 2
    scallops = f"q{SCALLOP / 2} -15 {SCALLOP} 0" * (WIDTH // SCALLOP)
    sheet = f"M{left} {top + 11}{scallops}V{bottom}H{left}Z"
    squares = ("".join(f"M{left + x} {top + 24}V{bottom}" for x in range(GRID, WIDTH, GRID))
               + "".join(f"M{left} {top + y}H{-left}" for y in range(24 + GRID, BAND_HEIGHT, GRID)))
    return group(
        place(path(sheet, fill=BLACK, opacity=0.22), y=-2.5),
        path(sheet, fill=WHITE),
        line(squares, "#f4f4f4", 1.4),
        path(f"M{left} {top + 11}{scallops}V{top + 24}H{left}Z", fill="#dedede"),
        line(f"M{left + 4.25} {top + 17.5}H{-left}", WHITE, 1.8, stroke_dasharray="8.5 8.5"))


def stripes():
    return group(*(box(WIDTH, 28.5, y=y, fill=WHITE, opacity=opacity)
                   for y, opacity in ((-30, 0.09), (0, 0.035), (30, 0.09))))


def countdown_band():
    sheet = shaded_down(box(1000, 218), (0, BLACK, 0), (0.07, BLACK, 0.72), (0.93, BLACK, 0.72), (1, BLACK, 0))
    return sheet + line("M-500-82H500M-500 82H500", YELLOW, 4, stroke_dasharray="0.1 14", opacity=0.85)


def pictures():
    yield Picture("UI/bgWide", WIDTH, HEIGHT, chalkboard())
    yield Picture("UI/underlineWide", WIDTH, BAND_HEIGHT, band())
    yield Picture("UI/stripesWide", WIDTH, 90, stripes())
    yield Picture("UI/readyGoBG", 1000, 218, countdown_band())
    yield Picture("UI/backdrop", 900, HEIGHT, box(900, HEIGHT, fill="#08140f", opacity=0.6))
