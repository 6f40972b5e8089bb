"""The buttons that lead back, home and onwards, their counterparts for a remote, and the peek button."""
from kit.lettering import chunky, plain
from kit.pieces import piece, sticker
from kit.plates import paper_plate, plate, round_plate
from kit.style import GREEN, INK, ORANGE, PAPER, PURPLE, WHITE, YELLOW, lighter
from kit.svg import Picture, disc, group, line, path, place

CORNER_BUTTON = 38.5  # the rest of its picture is only there to be touched
BACK_KEY = line("M-6-3H2.5a4.2 4.2 0 0 1 0 8.4H-3M-2.8-6.6L-6.4-3-2.8 .6", WHITE, 2.1)
MENU_KEY = line("M-6-4.6H6M-6 0H6M-6 4.6H6", WHITE, 2.1)
PLAY_PAUSE_KEY = (path("M-7-4.5L-.8 0-7 4.5Z", fill=WHITE, stroke=WHITE, stroke_width=1.4)
                  + line("M3-4.3V4.3M7-4.3V4.3", WHITE, 2.1))


def corner_button(colour, symbol):
    return (round_plate(CORNER_BUTTON, colour, 3, outline=1.8)
            + piece(symbol, 0, -1.3, 0.95, fill=PAPER, stroke_width=1.6))


def replay_button():
    return round_plate(104, GREEN, 7, outline=2.6) + piece("replay-arrow", -0.5, -3, fill=PAPER, stroke_width=2.6)


def peek_button():
    return group(plate(53, 59, YELLOW, 12, 4, 1.8), piece("eye", 0, -9.5, 0.92, stroke_width=1.9),
                 plain("Peek", 16, y=12.5))


def remote_hint(key_symbol, words, width, height, size):
    """A key of the remote, and what it does."""
    radius = height / 2 - 5.5
    key_x = -width / 2 + height / 2 + 0.5
    key = disc(radius, fill="#33343a", stroke=INK) + place(key_symbol, scale=radius / 11.5)
    return group(paper_plate(width, height, height / 2, 3, 1.8), place(key, key_x, -1),
                 plain(words, size, x=height / 2 - 5, y=-1.2))


def parents_tag():
    """Hangs on two strings. Their pins are above the top of the screen, except inside a television's safe area."""
    strings = "M-34-32V-8M34-32V-8"
    holes = group(*(disc(2.6, x, -7, fill=INK) for x in (-34, 34)))
    pins = group(*(disc(4, x, -32, fill=YELLOW, stroke=INK, stroke_width=1.6) for x in (-34, 34)))
    return group(place(plate(108, 45, lighter(PURPLE, 0.08), 12, 4), y=8), holes, line(strings, INK, 3.6),
                 line(strings, PAPER, 1.8), pins, chunky("For Parents", 15.8, y=9))


def pictures():
    yield Picture("UI/selectScreenBackButton", 52, 52, corner_button(ORANGE, "back-arrow"))
    yield Picture("UI/homeButton", 52, 52, corner_button(GREEN, "house"))
    yield Picture("UI/replayButton", 120, 120, replay_button())
    yield Picture("UI/playArrow", 144, 156, sticker(piece("play-arrow", scale=0.92)))
    yield Picture("UI/peekButton", 53, 59, place(peek_button(), scale=0.92))
    yield Picture("UI/forParentsButton", 115, 75, parents_tag())
    yield Picture("UI/fireTVBackButton", 100, 46, remote_hint(BACK_KEY, "Back", 90, 34, 16))
    yield Picture("UI/fireTVHomeButton", 100, 46, remote_hint(MENU_KEY, "Home", 92, 34, 16))
    yield Picture("UI/fireTVPlayButton", 180, 45, remote_hint(PLAY_PAUSE_KEY, "Play again", 178, 44, 23))
