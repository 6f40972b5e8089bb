"""The tunes of speech. The synthesiser reads everything in one flat tone, whatever the
punctuation, so each line is given one of these."""

from typing import NamedTuple


class Mood(NamedTuple):
    """Semitones above the synthesiser's pitch: before the accent, on it, and at the end."""

    lead: float
    accent: float
    end: float
    pace: float = 0.9  # Against the synthesiser's own; a line short of time goes faster.


TELLING = Mood(lead=2, accent=4.5, end=0.5)
GOING_ON = Mood(lead=2, accent=3, end=3.5)
INVITING = Mood(lead=3, accent=7, end=0.5, pace=0.86)
CHEERING = Mood(lead=4.5, accent=10, end=2, pace=0.75)
ASKING = Mood(lead=4, accent=4, end=11, pace=0.75)
