"""The plum, Plumora's mascot. Its body is about 110 across; from leaf to feet it spans -82 to 66."""
from .card_parts import blank
from .figures import outlined_row
from .pieces import piece
from .style import INK
from .svg import disc, group, line, place

SKIN = "#9a4fa6"
LEFT, RIGHT = -1, 1


def _arm(side, hand_x, hand_y):
    course = f"M{44 * side} 16Q{(hand_x - 4) * side} {max(hand_y, 0) + 20} {hand_x * side} {hand_y}"
    return line(course, INK, 15) + line(course, SKIN, 9.5)


def _hand(side, x, y):
    return disc(8.5, x * side, y, fill=SKIN, stroke=INK, stroke_width=2.8)


def sign_card(sign, colour):
    return blank(3.4) + place(outlined_row(sign, colour, 1.5), y=-6, scale=1.6)


def holding_up(left_card, right_card):
    return group(_arm(LEFT, 80, 2), _arm(RIGHT, 80, 2), piece("plum"),
                 place(left_card, -89, -27, 0.72, -14), place(right_card, 89, -27, 0.72, 14),
                 _hand(LEFT, 80, 3), _hand(RIGHT, 80, 3))


def cheering():
    return group(_arm(LEFT, 74, -12), _arm(RIGHT, 74, -12), piece("plum"), _hand(LEFT, 74, -12), _hand(RIGHT, 74, -12))
