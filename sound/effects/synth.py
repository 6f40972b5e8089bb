"""The raw stuff of the synthesised effects: tones, noise and their envelopes."""

import numpy as np

from studio.levels import with_peak
from studio.shaping import RATE_HZ, band_pass, fade, sample_count

SHARPEST_ATTACK_S = 0.0005


def clock(seconds):
    """The time of every sample in that span."""
    return np.arange(sample_count(seconds)) / RATE_HZ


def glide(seconds, *stops_hz):
    """A pitch for every sample, moving evenly (to the ear) through the stops."""
    stops_s = np.linspace(0, seconds, len(stops_hz))
    return np.exp(np.interp(clock(seconds), stops_s, np.log(stops_hz)))


def tone(pitch_hz, harmonics=(1,)):
    phase = 2 * np.pi * np.cumsum(pitch_hz) / RATE_HZ
    return sum(weight * np.sin(number * phase) for number, weight in enumerate(harmonics, start=1))


def noise(seconds, band_hz, seed):
    white = np.random.default_rng(seed).standard_normal(sample_count(seconds))
    return with_peak(band_pass(white, *band_hz), 1)


def struck(samples, decay_s):
    """Starts at once, and falls by a factor of e in every `decay_s`."""
    envelope = np.exp(-np.arange(len(samples)) / RATE_HZ / decay_s)
    return fade(samples * envelope, in_s=SHARPEST_ATTACK_S)


def swish(seconds, from_band_hz, to_band_hz, seed):
    """Noise that swells and dies away while its colour moves from one band to the other."""
    progress = clock(seconds) / seconds
    start, end = noise(seconds, from_band_hz, seed), noise(seconds, to_band_hz, seed + 1)
    return fade(start * (1 - progress) + end * progress, in_s=0.35 * seconds, out_s=0.6 * seconds)
