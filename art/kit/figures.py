"""Plumora's own digits and signs: one round pen, in the shapes that children are taught to write."""
from .style import INK
from .svg import disc, group, line, place

PEN = 8
DIGIT_STEP = 36
NARROW_BY = 3  # what a 1 saves on each side

# Pen courses inside a cell of 50 x 50. With the pen's width a digit is 44 high and at most 32 wide.
COURSES = {
    "0": "M0-18C8.5-18 12-10 12 0S8.5 18 0 18-12 10-12 0-8.5-18 0-18Z",
    "1": "M-8-11L1.5-18V18M-7.5 18H9",
    "2": "M-10.5-11C-8.5-15.5-4.5-18 0-18C6-18 10.5-14 10.5-8.5C10.5 0-2 8-11 18H11.5",
    "3": "M-9.5-13.5C-7-16.5-3.5-18 0-18C6-18 9.8-14.5 9.8-9.8S6-1.2-1.5-1.2"
         "C7-1.2 11.3 2.8 11.3 8.2S6.5 18-.5 18C-4.5 18-8.5 16.3-11 13",
    "4": "M-4.5-18L-12 7.5H11.5M5.5-6V18",
    "5": "M9.5-18H-7.5L-9.3-2C-6.5-3.7-3.5-4.6 0-4.6C6.8-4.6 11.5 0 11.5 6.5"
         "S6.5 18-.8 18C-4.8 18-8.3 16.6-10.8 14",
    "6": "M6.5-18C-4.5-16.5-11.7-6-11.7 6.3C-11.7 13.2-6.7 18 0 18S11.7 13.2 11.7 6.8"
         "S6.8-4 .3-4S-11.7 .5-11.7 6.3",
    "7": "M-11.5-18H11.5L-4 18",
    "8": "M0-1.5C-6-1.5-9.8-5-9.8-9.8S-5.8-18 0-18 9.8-14.6 9.8-9.8 6-1.5 0-1.5"
         "C-7-1.5-11.7 2.6-11.7 8.3S-6.8 18 0 18 11.7 14 11.7 8.3 7-1.5 0-1.5Z",
    "9": "M-6.5 18C4.5 16.5 11.7 6 11.7-6.3C11.7-13.2 6.7-18 0-18S-11.7-13.2-11.7-6.8"
         "S-6.8 4-.3 4S11.7-.5 11.7-6.3",
    "×": "M-8.5-8.5L8.5 8.5M8.5-8.5L-8.5 8.5",
    "÷": "M-10 0H10",
    "+": "M-11 0H11M0-11V11",
    "-": "M-8 0H8",
    "=": "M-9.5-6.5H9.5M-9.5 6.5H9.5",
    "?": "M-9.5-11C-8-15.5-4.5-18 0-18C6-18 10-14.5 10-9.5C10-2 0-2 0 5.5",
}
SIGN_PEN = 6.8
DOTS_Y = {"÷": (-11.5, 11.5), "?": (17.5,)}
DOT_RADIUS = 4.6


def figure(character, colour, extra_width=0):
    pen = SIGN_PEN if character in "×÷+-=" else PEN
    dots = (disc(DOT_RADIUS + extra_width / 2, y=y, fill=colour) for y in DOTS_Y.get(character, ()))
    return line(COURSES[character], colour, pen + extra_width) + "".join(dots)


def row(characters, colour, extra_width=0):
    """The figures side by side, centred."""
    widths = [DIGIT_STEP - (2 * NARROW_BY if character == "1" else 0) for character in characters]
    left = -sum(widths) / 2
    return group(*(place(figure(character, colour, extra_width), left + sum(widths[:index]) + widths[index] / 2)
                   for index, character in enumerate(characters)))


def outlined_row(characters, colour, border=2):
    rim = row(characters, INK, 2 * border)
    return place(rim, y=border * 0.7) + rim + row(characters, colour)
