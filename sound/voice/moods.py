"""How each kind of line is said. The neural voice has a tune of its own, which follows the
punctuation: an ending "!" cheers, "?" asks, "," leaves the line open, "." closes it. So a mood is
mostly a pace and a liveliness, and the punctuation that it ends on where the script has none."""

from typing import NamedTuple


class Mood(NamedTuple):
    pace: float  # Against the voice's own; a line short of time goes faster still.
    liveliness: float  # How far the voice strays from its plainest tune.
    ending: str  # Given to a line that ends without punctuation.
    width: float = 0.333  # How far the lengths of its sounds stray from their plainest.


TELLING = Mood(pace=1.0, liveliness=0.6, ending=".")
GOING_ON = Mood(pace=1.0, liveliness=0.6, ending=",")
# A hundred that opens a longer number. With "," or "." the voice still lets it fall; its asking
# tune only holds the pitch up.
OPENING = Mood(pace=1.0, liveliness=0.6, ending="?")
INVITING = Mood(pace=1.0, liveliness=0.75, ending="!")
CHEERING = Mood(pace=1.3, liveliness=0.9, ending="!")
ASKING = Mood(pace=1.0, liveliness=0.75, ending="?")
