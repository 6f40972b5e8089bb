"""Plays the numbers 0 to 100 to a speech recogniser that knows only those numbers."""

import sys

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


def recognise(phrases_by_name):
    """Which of the phrases is heard in each named file."""
    with scratch_folder() as folder:
        for name in phrases_by_name:
            _in_a_room(Clip.read(AUDIO_FOLDER / f"{name}.mp3")).write(folder / f"{name}.wav")
        (folder / "names").write_text("\n".join(phrases_by_name) + "\n")
        choices = " | ".join(sorted(set(phrases_by_name.values())))
        (folder / "grammar").write_text(f"#JSGF V1.0; grammar game; public <line> = {choices};")
        run("pocketsphinx_batch", "-hmm", f"{MODEL}/en-us", "-dict", f"{MODEL}/cmudict-en-us.dict",
            "-jsgf", folder / "grammar", "-ctl", folder / "names", "-hyp", folder / "heard",
            "-adcin", "yes", "-adchdr", 44, "-cepdir", folder, "-cepext", ".wav")
        heard = [row.split("(")[0].strip() for row in (folder / "heard").read_text().splitlines()]
    return dict(zip(phrases_by_name, heard, strict=True))


def _in_a_room(clip):
    samples = signal.resample_poly(clip.samples, MODEL_RATE_HZ, clip.rate_hz)
    samples = np.pad(samples, round(PAUSE_S * MODEL_RATE_HZ))
    noise = np.random.default_rng(0).normal(scale=ROOM_NOISE, size=len(samples))
    return Clip(samples + noise, MODEL_RATE_HZ)


def main():
    said = {number_name(number): in_words(number) for number in NUMBERS}
    misheard = {name: heard for name, heard in recognise(said).items() if heard != said[name]}
    for name, heard in misheard.items():
        print(f'"{said[name]}" is heard as "{heard}"')
    print(f"{len(said) - len(misheard)} of {len(said)} numbers are heard right")
    return len(misheard) > MISHEARINGS_ALLOWED


if __name__ == "__main__":
    sys.exit(main())
