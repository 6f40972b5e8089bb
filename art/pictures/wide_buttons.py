"""The wide buttons of the choose screens. Each has its own colour and a scene that tells it without reading."""
from kit.card_parts import Fact, back_card, equation_card, laid, number_card
from kit.figures import outlined_row
from kit.lettering import chunky
from kit.pieces import piece
from kit.plates import outlined_line, plate, well
from kit.style import GREEN, INK, ORANGE, PAPER, PURPLE, RED, YELLOW, lighter, mix
from kit.svg import Picture, group, path, place

WIDTH, HEIGHT = 430, 93
SCENE_X, SCENE_SIZE = -130, (150, 70)
FACE_Y = -3
LABEL_X, LABEL_SIZE = 78, 35
CARD = 0.62  # the scale of the cards in a scene


def rows_of_plums():
    plums = (piece("small-plum", x, y, 0.98, stroke_width=1.7) for x in (-2, 25, 52) for y in (-14, 17))
    return group(place(outlined_row("×", ORANGE, 1.3), -45, 0, 1.65), *plums)


def shared_pie():
    slices = (place(piece("pie-slice", pull, -pull, 0.92), 30, 1, turn=turn)
              for turn, pull in ((0, 5), (90, 2), (180, 2), (270, 2)))
    return group(place(outlined_row("÷", lighter(PURPLE, 0.15), 1.3), -40, 0, 1.55), *slices)


def flash_card_pile():
    fact = Fact(2, "×", 4)
    pile = (laid(back_card(2), x, 1, CARD, turn) for x, turn in ((-46, -10), (-41, -3)))
    arrow = (outlined_line("M-9 4Q0-8 12-2", ORANGE, 5, 1.5)
             + path("M14-10L20 3 6 5Z", fill=ORANGE, stroke=INK, stroke_width=1.5))
    return group(*pile, laid(equation_card(fact), -35, 1, CARD, 4),
                 laid(number_card(fact.answer), 44, 1, CARD, 6), place(arrow, -1, 1))


def question_and_clock():
    return group(laid(number_card("?", RED), -38, 1, CARD + 0.04, -7), piece("stopwatch", 31, 6, 1, 8))


def matched_pair():
    fact = Fact(2, "×", 3)
    return group(laid(equation_card(fact), -41, 1, CARD, -7), laid(number_card(fact.answer), 41, 1, CARD, 7),
                 piece("heart", 0, 2, 1.45, fill=lighter(RED, 0.14), stroke_width=1.3),
                 piece("sparkle", -6, -21, 0.5, fill=YELLOW), piece("sparkle", 8, 23, 0.4, fill=YELLOW))


def fanned(*cards):
    return group(*(laid(card, 46 * side, 2 * abs(side), CARD, 7 * side) for card, side in zip(cards, (-1, 0, 1))))


def face_down_cards():
    return fanned(back_card(2), back_card(6), back_card(4))


def face_up_cards(fact, other):
    return fanned(equation_card(fact), number_card(fact.answer), equation_card(other))


def button(name, label, colour, scene):
    window = well(*SCENE_SIZE, mix(colour, PAPER, 0.74), 10) + scene
    body = group(plate(WIDTH, HEIGHT, colour), place(window, SCENE_X, FACE_Y),
                 chunky(label, LABEL_SIZE, x=LABEL_X, y=FACE_Y - 1))
    return Picture(f"UI/{name}", WIDTH, HEIGHT, body)


def pictures():
    plum = lighter(PURPLE, 0.12)
    yield button("multiplicationButton", "Multiplication", ORANGE, rows_of_plums())
    yield button("divisionButton", "Division", plum, shared_pie())
    yield button("practiceButton", "Practice", GREEN, flash_card_pile())
    yield button("quizGamesButton", "Quiz Games", ORANGE, question_and_clock())
    yield button("matchGamesButton", "Match Games", plum, matched_pair())
    yield button("traditionalModeButton", "Memory", plum, face_down_cards())
    yield button("showMeModeButton", "Show Me", GREEN, face_up_cards(Fact(3, "×", 4), Fact(2, "×", 6)))
    yield button("showMeModeButtonDivision", "Show Me", GREEN, face_up_cards(Fact(12, "÷", 4), Fact(6, "÷", 2)))
