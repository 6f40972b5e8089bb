"""Reading an ABC score, one part at a time.

The part named "chords" holds only rests under chord symbols. It is never played: it states the
harmony, and the tune's length.
"""

import re
from fractions import Fraction
from pathlib import Path

import mido

from studio.tools import run, scratch_folder

SCORES_FOLDER = Path(__file__).parent / "scores"


class Score:
    def __init__(self, name):
        self.name = name
        text = (SCORES_FOLDER / f"{name}.abc").read_text()
        self._header, *parts = re.split(r"^(?=V:)", text, flags=re.MULTILINE)
        self._parts = {re.match(r"V:(\w+)", part)[1]: part for part in parts}
        self._chords = self._parts.pop("chords")

    @property
    def part_names(self):
        return list(self._parts)

    @property
    def beat_s(self):
        return 60 / int(self._field("Q").split("=")[1])

    @property
    def chords(self):
        """Each chord's symbol and how many seconds it lasts, in order."""
        beats_per_unit = Fraction(self._field("L")) / Fraction(self._field("Q").split("=")[0])
        return [(symbol, int(units) * beats_per_unit * self.beat_s)
                for symbol, units in re.findall(r'"(\S+?)"z(\d+)', self._chords)]

    @property
    def seconds(self):
        return sum(seconds for _, seconds in self.chords)

    def midi(self, part_name):
        with scratch_folder() as folder:
            (folder / "part.abc").write_text(self._header + self._parts[part_name])
            printed = run("abc2midi", folder / "part.abc", "-o", folder / "part.mid")
            # A bar of the wrong length is only a warning to abc2midi, and it exits happily.
            if re.search("Error|Warning", printed):
                raise ValueError(f"{self.name}.abc, {part_name}:\n{printed}")
            return mido.MidiFile(folder / "part.mid")

    def _field(self, letter):
        return re.search(rf"^{letter}:(.*)$", self._header, re.MULTILINE)[1]
