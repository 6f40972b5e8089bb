"""What keeps the score: the clock, the quiz's progress bar, the mastered button and the report cards."""
from kit.lettering import chunky
from kit.pieces import piece
from kit.plates import outlined_line, paper_plate, plate, slate, well
from kit.style import GOLD, GREEN, INK, PAPER, PAPER_EDGE, PURPLE, RED, WHITE, WOOD, YELLOW, darker, mix
from kit.svg import Picture, box, disc, group, place

CHECK = "M-9 1L-3 8Q2-3 10-10"
PROGRESS_SLOTS_X = (-134, -105, -75, -45, -14, 15, 45, 75, 105, 137)
METER_Y = 22  # from the report card's centre
METER_LENGTH = 224
FACTOR_FIELD_X = -168


def mastered_button(colour, check_colour):
    return group(plate(124, 44, colour, 14, 4), place(outlined_line(CHECK, check_colour, 5.5, 1.6), -44, -1.5, 0.85),
                 chunky("Mastered", 17.5, x=12, y=-2))


def progress_bar():
    slots = (disc(10.5, x, -0.8, fill=mix(PAPER, PAPER_EDGE, 0.7), stroke=darker(PAPER_EDGE, 0.2), stroke_width=1)
             for x in PROGRESS_SLOTS_X)
    return group(paper_plate(300, 32, 12, 2.5, 1.5), *slots)


def report_card():
    """Dark enough for the white line of text above the track; the track is light under a meter of any colour."""
    track = box(METER_LENGTH + 4, 15, 7.5, y=METER_Y, fill=PAPER, stroke=INK, stroke_width=1.5)
    return plate(244, 84, darker(PURPLE, 0.12), depth=5) + track


def meter():
    return (box(METER_LENGTH, 11, 5.5, fill="#d0d0d0") + box(METER_LENGTH - 2, 8.5, 4.25, y=-1.25, fill=WHITE))


def practice_report():
    """The game writes the factor on the field, and the number of cards between it and "Mastered!"."""
    return group(plate(472, 88, darker(PURPLE, 0.12), depth=5), place(well(114, 68, PAPER, 11), FACTOR_FIELD_X, -2),
                 chunky("Mastered!", 32, YELLOW, x=136, y=-2),
                 piece("star", 217, -27, 0.8, 14, fill=YELLOW), piece("star", 198, -31, 0.42, -10, fill=PAPER))


def pictures():
    yield Picture("masteredButton", 124, 44, mastered_button(GREEN, PAPER))
    yield Picture("masteredButtonGold", 124, 44, mastered_button(GOLD, GREEN))
    yield Picture("scoreBox", 116, 48, slate(116, 48, WOOD, 12))
    yield Picture("timerBox", 80, 32, slate(80, 32, WOOD, 9, 3.2))
    yield Picture("timerIcon", 16, 24, piece("hourglass", scale=0.92))
    yield Picture("UI/progressBar", 300, 32, progress_bar())
    yield Picture("UI/progressCheck", 32, 40, place(outlined_line(CHECK, GREEN, 6, 1.5), -1, 3))
    yield Picture("UI/progressX", 24, 28, place(outlined_line("M-6-6L6 6M6-6L-6 6", RED, 5.4, 1.5), y=-0.8))
    yield Picture("UI/reportCard", 244, 84, report_card())
    yield Picture("UI/reportCardMastered", 472, 88, practice_report())
    yield Picture("UI/meter", 244, 12, meter())
    yield Picture("UI/meterMask", 488, 12, box(488, 12, fill=WHITE))
