"""What shows the focus to a child with a remote or a controller: the hand and the glowing frames."""
from kit.pieces import piece
from kit.style import CORNER, INK, WHITE, YELLOW
from kit.svg import Picture, blurred, box

GAP = 3  # from a button's edge to the middle of the frame's line

# Name: size of the picture, size of the button inside it.
FRAMES = {
    "controllerOptionButtonCursor": ((466, 128), (430, 93)),
    "activityButtonCursor": ((296, 212), (256, 174)),
    "controllerRangeButtonCursor": ((174, 103), (138, 67)),
    "controllerMultiplierButtonCursor": ((143, 88), (107, 52)),
    "controllerMultiplierRangeButtonCursor": ((180, 88), (144, 52)),
}


def frame(width, height):
    def ring(colour, thickness):
        return box(width + 2 * GAP, height + 2 * GAP, CORNER + GAP + 1, fill="none", stroke=colour,
                   stroke_width=thickness)

    return blurred(ring("#fff7a8", 14), 3) + ring(INK, 8.4) + ring(YELLOW, 6) + ring(WHITE, 1.4)


def pictures():
    yield Picture("UI/cursorHand", 59, 59, piece("hand", 4, 4, 0.8))
    for name, (size, button) in FRAMES.items():
        yield Picture(f"UI/{name}", *size, frame(*button))
