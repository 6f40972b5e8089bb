"""A finished sound, and how it is written to and read from the game's resources."""

from dataclasses import dataclass
from pathlib import Path

import numpy as np
import soundfile

from studio.tools import run, scratch_folder

AUDIO_FOLDER = Path(__file__).resolve().parents[2] / "resources" / "Audio"
LAME_QUALITY = 2  # Variable bit rate, from 0 (best) to 9.


@dataclass(frozen=True)
class Clip:
    """Samples between -1 and 1: a flat array for mono, a column a channel for stereo."""

    samples: np.ndarray
    rate_hz: int

    @classmethod
    def read(cls, path):
        return cls(*soundfile.read(path))

    @property
    def seconds(self):
        return len(self.samples) / self.rate_hz

    def write(self, path):
        if path.suffix == ".mp3":
            self._write_mp3(path)
        else:
            soundfile.write(path, self.samples, self.rate_hz, subtype="PCM_16")

    def _write_mp3(self, path):
        # LAME notes its padding in the header, so a decoder returns exactly our samples and
        # loops have no gap. Left to itself it may lower the rate, which would undo that.
        with scratch_folder() as folder:
            self.write(folder / "clip.wav")
            run("lame", "--quiet", "--noreplaygain", "-V", LAME_QUALITY,
                "--resample", self.rate_hz / 1000, folder / "clip.wav", path)
