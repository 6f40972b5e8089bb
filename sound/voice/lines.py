"""The script: what each file says, in which mood, and how long the game lets it take.

A star marks the word that carries the accent, where that is not the last one.
"""

from typing import NamedTuple

from voice.moods import ASKING, CHEERING, GOING_ON, INVITING, OPENING, TELLING, Mood
from voice.number_words import in_words


class Line(NamedTuple):
    text: str
    max_ms: int  # Then the game cuts the clip off, or speaks the next word.
    mood: Mood = TELLING
    said_as: str | None = None  # What the voice reads, where it says the line better so.


TABLE_RANGES = [(1, 6), (6, 12), (1, 12)]
PRODUCT_RANGES = [(1, 3), (1, 5), (5, 12), (1, 12), (10, 50), (50, 100), (1, 100), (100, 144),
                  (1, 144)]
DIVIDEND_RANGES = [(1, 6), (1, 12), (10, 20), (1, 20), (1, 50), (50, 100), (1, 100), (100, 144),
                   (1, 144)]

SIGNS = {
    "times": Line("times", 515, GOING_ON),
    "dividedBy": Line("*divided by", 850, GOING_ON),
}

CALLS = {
    "goodJob": Line("Good job!", 1100, CHEERING),
    "terrific": Line("Terrific!", 1100, CHEERING),
    "excellent": Line("Excellent!", 1100, CHEERING),
    "wow": Line("Wow!", 1100, CHEERING, said_as="Wow."),  # With "!" it says "well".
    "great": Line("Great!", 1100, CHEERING),
    "youDidIt": Line("You *did it!", 1100, CHEERING),
    "awesome": Line("Awesome!", 1100, CHEERING),
    "letsDoIt": Line("Let's *do it!", 1100, CHEERING),
    "letsPlay": Line("Let's play!", 1100, CHEERING),
    "timesUp": Line("Time's up!", 1100, INVITING),
    "ready": Line("Ready?", 1000, ASKING),
    "go": Line("Go!", 900, CHEERING),
    "popThoseBalloons1": Line("Pop those balloons!", 2300, CHEERING),
    "youreDoingGreat": Line("You're doing great!", 2500, CHEERING),
    "percentCorrect": Line("percent correct!", 1500, INVITING),
}

INSTRUCTIONS = {
    "matchEquationsToTheirAnswer": "Match the equations to their answer!",
    "matchEquations": "Match equations with the *same answer!",
    "quizInstructions": "Pick the card with the *correct answer!",
    "practiceInstructions": "Master all the cards in the *practice deck!",
    "speedChallengeInstructions": "Answer as many as you can, before time runs out!",
}

MENU_BUTTONS = {
    "addition": "Multiplication",
    "subtraction": "Division",
    "matchGames": "*Match games",
    "quizGames": "*Quiz games",
    "practice": "Practice",
    "groups": "Equations and answers",
    "numbersAndGroups": "Equations and equations",
    "quiz": "Quiz",
    "speedChallenge": "*Speed challenge",
    "showMe": "*Show me",
    "flipIt3": "Memory",
}


# Without a pause the "d" of "speed" is lost before "ch": Whisper tiny heard "speak challenge" in
# all 60 takes tried, and in 2 of 4 with the pause.
MENU_SAID_AS = {"speedChallenge": "Speed, challenge!"}


def number_name(number):
    """The file of 21 is "twentyOne"."""
    first, *rest = in_words(number).split()
    return first + "".join(word.capitalize() for word in rest)


def script():
    """Every line, by the name of its file."""
    return {
        **dict(_numbers()),
        **dict(_scores()),
        **dict(_range_buttons()),
        **SIGNS,
        **CALLS,
        **{name: Line(text, 3300, INVITING) for name, text in INSTRUCTIONS.items()},
        **{name: Line(text, 2000, INVITING, said_as=MENU_SAID_AS.get(name))
           for name, text in MENU_BUTTONS.items()},
    }


def _numbers():
    for number in range(101):
        max_ms = 580 if 1 <= number <= 10 else 730 if number <= 20 else 900
        yield number_name(number), Line(in_words(number), max_ms)
    # These open a longer number, so "one hundred" is recorded a second time, without its fall.
    yield "oneHundred2", Line(in_words(100), 900, OPENING)
    for number in range(200, 1000, 100):
        yield number_name(number), Line(in_words(number), 900, OPENING)


def _scores():
    for percent in range(0, 101, 10):
        yield f"percentage{percent}", Line(f"{in_words(percent)} percent correct!", 2500, INVITING)


def _range_buttons():
    for table in range(1, 13):
        yield f"mRangeButton{table}", Line(in_words(table), 1000)
    for button, ends in enumerate(TABLE_RANGES, start=13):
        yield f"mRangeButton{button}", _range(*ends, max_ms=1500)
    for button, ends in enumerate(PRODUCT_RANGES, start=1):
        yield f"rangeButton{button}", _range(*ends, max_ms=2800)
    for button, ends in enumerate(DIVIDEND_RANGES, start=1):
        yield f"rangeButton{button}Division", _range(*ends, max_ms=2800)


def _range(low, high, max_ms):
    return Line(f"{in_words(low)} to {in_words(high)}", max_ms)
