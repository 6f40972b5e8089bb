"""The controls of the parents' menu, the parental gate and the rating window."""
from kit.lettering import chunky, plain
from kit.plates import paper_plate, plate, round_plate, tintable_plate, well
from kit.style import GREEN, INK, ORANGE, PAPER, PAPER_EDGE, WHITE
from kit.svg import Picture, box, group, line, place

SWITCH = (74.5, 25)
SWITCHED_OFF = "#b9b0a6"
LEFT, RIGHT = -1, 1


def switch(words, colour, knob_side):
    knob = round_plate(25, PAPER, 2.5, outline=1.5, edge=PAPER_EDGE)
    return group(well(72, 22.5, colour, 11.25, 1.5), place(knob, 24.5 * knob_side),
                 plain(words, 16, x=-10.5 * knob_side, y=0.5))


def time_switch():
    return paper_plate(76, 28, 10, 2.5, 1.5) + line("M-15.5-8V6M15.5-8V6", PAPER_EDGE, 1)


def go_button():
    return group(plate(77, 27, ORANGE, 13, 2.5, 1.5), chunky("Go", 17, x=-6, y=-1.5),
                 line("M15-5.5L19.5-1 15 3.5", INK, 5.6), line("M15-5.5L19.5-1 15 3.5", PAPER, 3))


def pictures():
    yield Picture("UI/onButton", *SWITCH, switch("On", GREEN, RIGHT))
    yield Picture("UI/offButton", *SWITCH, switch("Off", SWITCHED_OFF, LEFT))
    yield Picture("UI/timeSwitch", 76, 28, time_switch())
    yield Picture("UI/goButton", 77, 27, go_button())
    yield Picture("UI/parentalGateBackground", 344, 312, box(342, 310, 24, fill=WHITE))
    yield Picture("UI/parentalGateButton", 52, 52, tintable_plate(52, 52, 26, 3.5))
    yield Picture("UI/parentalGateTextbox", 224, 52, well(221, 49, PAPER, 14))
    yield Picture("UI/parentalGateTextboxUnderlines", 144, 8, line("M-69 0h34M-17 0h34M35 0h34", WHITE, 4))
    yield Picture("UI/buttonPlate", 304, 84, tintable_plate(304, 84, 18, 6))
    yield Picture("UI/closeCross", 20, 20, line("M-6-6L6 6M6-6L-6 6", WHITE, 4.6))
