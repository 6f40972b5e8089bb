"""The lettered lines: each game's two lines of instructions, the praise and the countdown."""
from typing import NamedTuple

from kit.lettering import chunky, require_fit
from kit.pieces import sticker
from kit.style import BLACK, BLUE, GREEN, INK, PAPER, PINK, YELLOW, lighter, mix
from kit.svg import Picture

SKY = lighter(BLUE, 0.3)
LIME = lighter(GREEN, 0.15)
DEEP_INK = mix(INK, BLACK, 0.55)  # the usual ink is as dark as the board, and looks muddy on it
LINE_STEP = 1.3  # ems


class Message(NamedTuple):
    name: str
    width: int
    height: int
    words: str
    size: float  # the two lines of one instruction share a size
    y: float  # a line with descenders stands higher in its picture
    accents: dict


MESSAGES = (
    Message("matchTheEquations", 435, 51, "Match the equations", 38, -3, {"equations": YELLOW}),
    Message("toTheirAnswer", 346, 39, "to their answer!", 38, -0.5, {"answer!": LIME}),
    Message("matchEquationsWith", 443, 50, "Match equations with", 37, -3, {"equations": YELLOW}),
    Message("theSameAnswer", 379, 38, "the same answer!", 37, -0.5, {"same answer!": LIME}),
    Message("pickTheCard", 360, 44, "Pick the card with", 38, -0.5, {"card": YELLOW}),
    Message("theCorrectAnswer", 420, 40, "the correct answer!", 38, -0.5, {"correct answer!": LIME}),
    Message("answerAsManyAsYou", 372, 32, "Answer as many as you", 27, -3.3, {"many": YELLOW}),
    Message("canBeforeTimeRunsOut", 308, 88, "can before time\nruns out!", 27, -24, {"time": PINK, "runs out!": PINK}),
    Message("masterAllTheCards", 408, 44, "Master all the cards", 38, -0.5, {"Master": YELLOW}),
    Message("inThePracticeDeck", 417, 53, "in the practice deck!", 38, -3, {"practice deck!": SKY}),
    Message("popThoseBalloons", 404, 51, "Pop those balloons!", 39, -3.5, {"Pop": YELLOW, "balloons!": PINK}),
    Message("youreDoingGreat", 378, 50, "You're doing great!", 39, -3.5, {"great!": YELLOW}),
)
# These stand on a nearly black band, so they get a paper rim.
COUNTDOWN = (
    Message("ready", 314, 89, "Ready?", 68, -7.5, {"Ready?": YELLOW}),
    Message("go", 314, 89, "Go!", 80, -1.5, {"Go!": GREEN}),
)


def lettered(message, ink):
    body = ""
    for index, words in enumerate(message.words.split("\n")):
        y = message.y + index * LINE_STEP * message.size
        require_fit(words, message.size, message.width, message.height, y)
        accents = {word: colour for word, colour in message.accents.items() if word in words}
        body += chunky(words, message.size, PAPER, y=y, accents=accents, ink=ink)
    return body


def pictures():
    for message in MESSAGES:
        yield Picture(f"UI/{message.name}", message.width, message.height, lettered(message, DEEP_INK))
    for message in COUNTDOWN:
        yield Picture(f"UI/{message.name}", message.width, message.height, sticker(lettered(message, INK)))
