"""Speaking a line: Festival says the words, then Praat gives them their tune."""

import re
from pathlib import Path
from typing import NamedTuple

from scipy import signal

from studio import levels
from studio.clip import Clip
from studio.shaping import RATE_HZ, brighten, fade, high_pass, sample_count, trim
from studio.tools import run, scratch_folder
from voice import six

HERE = Path(__file__).parent
CLIP_RATE_HZ = 24_000  # Keeps all of an "s" in three quarters of the memory.
FASTEST_PACE = 1.5
PACE_STEP = 0.02
START_DB, END_DB = -40, -50  # A word cut off sooner seems to end on a "t".
HUM_HZ = 200  # The synthesiser hums down here as a vowel ends, which sounds like an "n".
PRESENCE_HZ, PRESENCE_DB = 2000, 5  # The voice is dark; consonants must carry on small speakers.


class Vowel(NamedTuple):
    word: str
    phone: str
    is_stressed: bool
    start_s: float
    end_s: float


def record(line):
    samples = _slowest_take(line)
    samples = levels.limit(levels.with_average(samples, levels.VOICE_DB), levels.VOICE_CEILING)
    return Clip(signal.resample_poly(samples, CLIP_RATE_HZ, RATE_HZ), CLIP_RATE_HZ)


def say(text, mood):
    with scratch_folder() as folder:
        path = folder / "take.wav"
        vowels = _synthesise(text, mood.pace, path)
        _clean(path)
        accent = _accented(text, vowels)
        run("praat_nogui", "--run", "--no-pref-files", HERE / "intone.praat", path,
            accent.start_s, accent.end_s, mood.lead, mood.accent, mood.end)
        samples = six.mend(Clip.read(path).samples, vowels)
    return fade(trim(brighten(samples, PRESENCE_HZ, PRESENCE_DB), START_DB, END_DB), out_s=0.015)


def _slowest_take(line):
    room = sample_count(line.max_ms / 1000)
    pace = line.mood.pace
    while pace <= FASTEST_PACE:
        take = say(line.text, line.mood._replace(pace=pace))
        if len(take) < room:
            return take
        pace = max(pace + PACE_STEP, pace * len(take) / room)
    raise ValueError(f'"{line.text}" cannot be said clearly in {line.max_ms} ms')


def _synthesise(text, pace, path):
    """Writes the words to `path`; returns their vowels."""
    words = text.replace("*", "")
    printed = run("festival", "--batch", HERE / "speak.scm", f'(speak "{words}" {pace} "{path}")')
    return [Vowel(word, phone, stress != "0", float(start_s), float(end_s))
            for word, phone, stress, start_s, end_s in map(str.split, printed.splitlines())]


def _accented(text, vowels):
    stressed = {vowel.word: vowel for vowel in vowels if vowel.is_stressed}
    starred = re.search(r"\*(\w+)", text)
    return stressed[starred[1] if starred else re.findall(r"\w+", text)[-1]]


def _clean(path):
    # Half scale leaves Praat room: raising the pitch packs the pulses closer together.
    samples = high_pass(Clip.read(path).samples, HUM_HZ)
    Clip(levels.with_peak(samples, 0.5), RATE_HZ).write(path)
