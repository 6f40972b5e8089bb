"""The light plates of the range screen; the game lays the digits on them."""
from kit.plates import paper_plate, plate
from kit.style import GOLD, YELLOW, darker, lighter
from kit.svg import Picture


def sunny_plate(width, height):
    """Sets the ranges apart from the single numbers above them."""
    return plate(width, height, lighter(YELLOW, 0.55), depth=5, edge=darker(GOLD, 0.08))


def pictures():
    yield Picture("UI/multiplierSmallButtonBG", 107, 52, paper_plate(107, 52))
    yield Picture("UI/multiplierBigButtonBG", 144, 52, sunny_plate(144, 52))
    yield Picture("UI/rangeButtonBG", 138, 67, sunny_plate(138, 67))
