"""Draws contact sheets of the baked sounds' spectrograms into a folder, to be looked through."""

import sys
from pathlib import Path

import numpy as np
from matplotlib.figure import Figure
from scipy import signal

from studio.clip import AUDIO_FOLDER, Clip

ROWS, COLUMNS = 7, 8
SHEET_INCHES = (20, 12.5)
WINDOW_SAMPLES = 384
TOP_HZ = 9000
RANGE_DB = 65


def draw(axes, path):
    clip = Clip.read(path)
    mono = clip.samples.reshape(len(clip.samples), -1).mean(axis=1)
    _, _, spectrum = signal.stft(mono, nperseg=WINDOW_SAMPLES, noverlap=WINDOW_SAMPLES * 3 // 4)
    decibels = 20 * np.log10(np.abs(spectrum) + np.finfo(float).eps)
    axes.imshow(decibels, origin="lower", aspect="auto", cmap="magma",
                extent=(0, clip.seconds, 0, clip.rate_hz / 2), vmin=decibels.max() - RANGE_DB)
    axes.set(title=f"{path.stem} {clip.seconds:.2f} s", ylim=(0, TOP_HZ), xticks=[], yticks=[])


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    paths = sorted(path for path in AUDIO_FOLDER.iterdir() if path.suffix in (".mp3", ".wav"))
    for number, first in enumerate(range(0, len(paths), ROWS * COLUMNS), start=1):
        sheet = Figure(figsize=SHEET_INCHES, layout="tight")
        for axes, path in zip(sheet.subplots(ROWS, COLUMNS).flat, paths[first:]):
            draw(axes, path)
        sheet.savefig(folder / f"sheet{number}.png")


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])) if len(sys.argv) == 2 else __doc__)
