"""The tiles that choose a game. Each shows a moment of its game on a little chalkboard."""
from kit.card_parts import Fact, equation_card, laid, number_card
from kit.figures import row
from kit.lettering import chunky
from kit.pieces import piece
from kit.plates import outlined_line, plate, well
from kit.style import BOARD, GREEN, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW, lighter
from kit.svg import Picture, box, group, line, place

SIZE = (300, 174)
VISIBLE_WIDTH = 256  # the two tiles of a screen overlap in their empty margins
BOARD_Y, BOARD_SIZE = -24, (236, 106)
LABEL_Y = 54


def equal_cards(left, right):
    sparkles = (piece("sparkle", x, y, scale, fill=colour, stroke="none") for x, y, scale, colour in
                ((-4, -33, 0.6, YELLOW), (8, 34, 0.45, PINK), (-106, 34, 0.45, WHITE), (106, -34, 0.5, WHITE)))
    return group(laid(left, -59, 0, 1, -6), laid(right, 59, 0, 1, 6), place(row("=", YELLOW), scale=1.05), *sparkles)


def equation_and_answer(fact):
    return equal_cards(equation_card(fact), number_card(fact.answer))


def two_equations(fact, twin):
    assert fact.answer == twin.answer, (fact, twin)
    return equal_cards(equation_card(fact), equation_card(twin))


def ticked(x, y):
    return place(outlined_line("M-7 1L-2 6Q2-2 8-8", GREEN, 5, 1.5), x, y)


def quiz_question(fact):
    question = f"{fact.first}{fact.sign}{fact.second}="
    slot = box(27, 33, 5, fill="none", stroke=WHITE, stroke_width=1.8, stroke_dasharray="4.2 3.8")
    choices = ((-52, fact.answer - 2, -6), (0, fact.answer, 0), (52, fact.answer + 3, 6))
    return group(place(row(question, WHITE, -1), -20, -28, 0.62),
                 place(slot + place(row("?", YELLOW), scale=0.48), 14 * len(question) - 8, -28),
                 *(laid(number_card(value), x, 21, 0.58, turn) for x, value, turn in choices), ticked(17, 37))


def race(fact):
    rush = line("M-111-10h10M-113 2h12M-110 14h10", WHITE, 2.6, opacity=0.8)
    return group(rush, piece("stopwatch", -68, 6, 1.15, -10), laid(equation_card(fact), 8, 0, 1, 3),
                 laid(number_card(fact.answer), 78, -22, 0.52, 6), laid(number_card(fact.answer + 2), 76, 25, 0.52, -5),
                 ticked(97, -10))


def label(lines):
    if len(lines) == 1:
        return chunky(lines[0], 26, y=LABEL_Y - 1)
    return chunky(lines[0], 19.5, y=LABEL_Y - 11.5) + chunky(lines[1], 19.5, y=LABEL_Y + 10)


def tile(name, lines, colour, scene):
    board = place(well(*BOARD_SIZE, BOARD, 10) + scene, y=BOARD_Y)
    return Picture(f"UI/{name}", *SIZE, group(plate(VISIBLE_WIDTH, SIZE[1], colour), board, label(lines)))


def pictures():
    answers = (("Equations", "and Answers"), ORANGE)
    equations = (("Equations", "and Equations"), lighter(PURPLE, 0.12))
    quiz = (("Quiz",), GREEN)
    speed = (("Speed Challenge",), lighter(RED, 0.14))
    yield tile("flashcardMatchButton", *answers, equation_and_answer(Fact(3, "×", 4)))
    yield tile("flashcardMatchButtonDivision", *answers, equation_and_answer(Fact(12, "÷", 4)))
    yield tile("equationsMatchButton", *equations, two_equations(Fact(3, "×", 4), Fact(2, "×", 6)))
    yield tile("divisionEquationMatch", *equations, two_equations(Fact(12, "÷", 4), Fact(6, "÷", 2)))
    yield tile("flashCardsQuizButtonMultiplication", *quiz, quiz_question(Fact(2, "×", 3)))
    yield tile("divisionQuizButton", *quiz, quiz_question(Fact(8, "÷", 2)))
    yield tile("speedChallengeButton", *speed, race(Fact(5, "×", 2)))
    yield tile("speedChallengeButtonDivision", *speed, race(Fact(10, "÷", 2)))
