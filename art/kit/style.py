"""The colours and measures that make all pictures look drawn by one hand."""

RED = "#e30613"
BLUE = "#36b8ea"
PURPLE = "#86438f"
ORANGE = "#ff8100"
GREEN = "#91cc30"
PINK = "#ffa7d5"
YELLOW = "#fbe015"

INK = "#4a2a20"  # the one outline colour
PAPER = "#fffaf0"
PAPER_EDGE = "#e9d3ae"
WHITE = "#ffffff"
BLACK = "#000000"
GOLD = "#fbc802"
LILAC = "#c98ad6"
WOOD = "#e0a458"
BOARD = "#22553f"
SLATE = "#173a2d"
PENCIL = "#404040"  # what the game tints its digits with

OUTLINE = 2
CORNER = 16


def mix(colour, other, share):
    """The colour moved that share of the way to the other."""
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def lighter(colour, share=0.25):
    return mix(colour, WHITE, share)


def darker(colour, share=0.3):
    """Shadows lean towards the warm ink, which keeps yellows and oranges from turning muddy."""
    return mix(colour, "#5a1a10", share)
