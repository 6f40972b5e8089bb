"""The cards that the game deals, small for the board and big for the piles."""
from kit.card_parts import BACKS, HEIGHT, RADIUS, WIDTH, back, blank, rule
from kit.plates import outlined_line
from kit.style import BLACK, RED
from kit.svg import Picture, blurred, box, place

BIG_OUTLINE = 0.9  # before scaling: a big card gets a finer line than a small one would, enlarged
BIG_FACE = (239, 299)
BIG_RULE_Y = 95


def pictures():
    for number in BACKS:
        yield Picture(f"cardBG{number}", WIDTH, HEIGHT, back(number))
        yield Picture(f"cardBG{number}Big", 3 * WIDTH, 3 * HEIGHT, place(back(number, BIG_OUTLINE), scale=3))
    big_scale = BIG_FACE[0] / WIDTH
    big_blank = blank(BIG_OUTLINE)
    yield Picture("blankWideCard", 79, 99, place(blank(), scale=79 / WIDTH))
    yield Picture("blankWideCardBig", *BIG_FACE, place(big_blank, scale=big_scale))
    yield Picture("blankFlashcard", WIDTH, HEIGHT, blank() + rule())
    yield Picture("blankFlashcardBig", *BIG_FACE, place(big_blank + rule(BIG_RULE_Y / big_scale), scale=big_scale))
    yield Picture("cardShadow", 92, 110, blurred(box(WIDTH - 1, HEIGHT - 1, RADIUS, fill=BLACK, opacity=0.55), 3))
    yield Picture("UI/cardX", 59, 50, outlined_line("M-19-17Q2-3 19 17M19-17Q-1-1-19 17", RED, 9, 1.6))
