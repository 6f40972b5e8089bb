"""Plays the numbers 0 to 100 to a speech recogniser that knows only those numbers."""

import re
import sys
from pathlib import Path

import numpy as np
from scipy import signal

from studio.clip import AUDIO_FOLDER, Clip
from studio.tools import run, scratch_folder
from voice.lines import number_name
from voice.number_words import in_words

MODEL = "/usr/share/pocketsphinx/model/en-us"
MODEL_RATE_HZ = 16_000
NUMBERS = range(101)
MISHEARINGS_ALLOWED = 2
# The recogniser was trained on rooms, and is lost in digital silence.
ROOM_NOISE = 0.001
PAUSE_S = 0.3


def recognise(phrases_by_name, sound_alikes):
    """Which of the phrases is heard in each named file. A word may also be heard as one of its
    `sound_alikes`, which are made-up words with their phones."""
    with scratch_folder() as folder:
        for name in phrases_by_name:
            _in_a_room(Clip.read(AUDIO_FOLDER / f"{name}.mp3")).write(folder / f"{name}.wav")
        (folder / "names").write_text("\n".join(phrases_by_name) + "\n")
        (folder / "grammar").write_text(_grammar(phrases_by_name.values(), sound_alikes))
        (folder / "words").write_text(_dictionary(sound_alikes))
        run("pocketsphinx_batch", "-hmm", f"{MODEL}/en-us", "-dict", folder / "words",
            "-jsgf", folder / "grammar", "-ctl", folder / "names", "-hyp", folder / "heard",
            "-adcin", "yes", "-adchdr", 44, "-cepdir", folder, "-cepext", ".wav")
        heard = [row.split("(")[0].strip() for row in (folder / "heard").read_text().splitlines()]
    return dict(zip(phrases_by_name, heard, strict=True))


def _grammar(phrases, sound_alikes):
    choices = " | ".join(sorted(set(phrases)))
    for word, alikes in sound_alikes.items():
        choices = re.sub(rf"\b{word}\b", f"({' | '.join([word, *alikes])})", choices)
    return f"#JSGF V1.0; grammar game; public <line> = {choices};"


def _dictionary(sound_alikes):
    made_up = [f"{word} {phones}\n"
               for alikes in sound_alikes.values() for word, phones in alikes.items()]
    return Path(MODEL, "cmudict-en-us.dict").read_text() + "".join(made_up)


def _in_a_room(clip):
    samples = signal.resample_poly(clip.samples, MODEL_RATE_HZ, clip.rate_hz)
    samples = np.pad(samples, round(PAUSE_S * MODEL_RATE_HZ))
    noise = np.random.default_rng(0).normal(scale=ROOM_NOISE, size=len(samples))
    return Clip(samples + noise, MODEL_RATE_HZ)


def _count_mishearings(kind, said, sound_alikes):
    misheard = {name: heard for name, heard in recognise(said, sound_alikes).items()
                if heard != said[name]}
    for name, heard in misheard.items():
        print(f'"{said[name]}" is heard as "{heard}"')
    print(f"{len(said) - len(misheard)} of {len(said)} {kind} are heard right")
    return len(misheard)


def _misheard_numbers():
    said = {number_name(number): in_words(number) for number in NUMBERS}
    return _count_mishearings("numbers", said, sound_alikes={})


def main():
    return _misheard_numbers() > MISHEARINGS_ALLOWED


if __name__ == "__main__":
    sys.exit(main())
