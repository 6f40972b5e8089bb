"""The class: clapping, and going "wow"."""

import numpy as np
from scipy import signal

from effects.synth import noise, struck
from studio.clip import AUDIO_FOLDER, Clip
from studio.levels import with_average
from studio.room import in_room
from studio.sampler import Note, play
from studio.shaping import RATE_HZ, delay, fade, low_pass, mix, stretched

APPLAUSE_PROGRAM, APPLAUSE_KEY = 126, 60
APPLAUSE_S = 4.8
CROWD_SIZE = 16


def short_clap():
    return in_room(_clappers(count=5, seconds=1.2), echo_db=-8)


def applause():
    """A hall from the soundfont, with a front row whose single claps can be told apart."""
    hall = play(APPLAUSE_PROGRAM, [Note(APPLAUSE_KEY, length_s=APPLAUSE_S)])
    front_row = in_room(_clappers(count=7, seconds=APPLAUSE_S), echo_db=-8)
    return fade(mix(with_average(hall, -2), with_average(front_row, 0)), in_s=0.15)


def amazed_crowd():
    chance = np.random.default_rng(1)
    wow = _spoken_wow()
    children = [delay(_childs_wow(wow, chance), chance.uniform(0, 0.15))
                for _ in range(CROWD_SIZE)]
    return in_room(low_pass(mix(*children), 5000), echo_db=-4)


def _spoken_wow():
    """The game's own "wow", as the voice baked it."""
    clip = Clip.read(AUDIO_FOLDER / "wow.mp3")
    return signal.resample_poly(clip.samples, RATE_HZ, clip.rate_hz)


def _childs_wow(wow, chance):
    """The game's voice, drawn out, and played fast to make her throat a child's size."""
    drawn_out = stretched(wow, chance.uniform(3.4, 4.6))
    shrunk = signal.resample(drawn_out, round(len(drawn_out) / chance.uniform(1.05, 1.3)))
    return fade(with_average(shrunk, chance.uniform(-4, 0)), in_s=0.03, out_s=0.45)


def _clappers(count, seconds):
    return mix(*(_clapper(seconds, np.random.default_rng(seed)) for seed in range(count)))


def _clapper(seconds, chance):
    """One pair of hands, with a pace and a hollow of its own, tiring towards the end."""
    period_s, hollow_hz = chance.uniform(0.19, 0.27), chance.uniform(900, 1900)
    claps = []
    for due_s in np.arange(chance.uniform(0, period_s), seconds, period_s):
        band_hz = hollow_hz * chance.uniform(0.9, 1.1) * np.array([0.6, 1.9])
        clap = struck(noise(0.06, band_hz, seed=chance), decay_s=0.008)
        strength = chance.uniform(0.7, 1) * (1 - 0.6 * (due_s / seconds) ** 2)
        claps.append(delay(strength * clap, due_s + chance.uniform(0, 0.02)))
    return mix(*claps)
