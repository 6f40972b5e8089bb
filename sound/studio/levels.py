"""Measuring loudness, and bringing samples to a level under a ceiling.

The game sums its channels as they are, so the balance between voice, music and effects is
settled here. Levels are in dB against full scale.
"""

import numpy as np
from scipy import ndimage

from studio.shaping import brighten, gain, high_pass, power_envelope, sample_count

VOICE_DB = -19
MUSIC_DB = -30

# A voice, an effect and the music that all peak on one sample come to about full scale.
VOICE_CEILING = 0.45
EFFECT_CEILING = 0.30
MUSIC_CEILING = 0.22

MOMENT_S = 0.2  # About how long the ear gathers a sound before judging its loudness.
LIMITER_S = 0.008  # Longer than a period of the voice, so that the gain does not follow the wave.


def as_heard(samples):
    """Weighs the spectrum roughly as the ear does (after ITU-R BS.1770)."""
    return brighten(high_pass(samples, 60), above_hz=1500, decibels=4)


def average_db(samples):
    return 10 * np.log10(np.mean(as_heard(samples) ** 2))


def loudest_moment_db(samples):
    padded = np.pad(samples, sample_count(MOMENT_S))
    return 10 * np.log10(power_envelope(as_heard(padded), MOMENT_S).max())


def with_average(samples, decibels):
    return samples * gain(decibels - average_db(samples))


def with_loudest_moment(samples, decibels):
    return samples * gain(decibels - loudest_moment_db(samples))


def with_peak(samples, peak):
    return samples * peak / np.abs(samples).max()


def limiter_gain(magnitudes, ceiling):
    """A gain that dips smoothly around every peak above the ceiling; it wraps, as loops do."""
    width = sample_count(LIMITER_S) | 1
    needed = ceiling / np.maximum(magnitudes, ceiling)
    held = ndimage.minimum_filter1d(needed, width, mode="wrap")
    return ndimage.uniform_filter1d(held, width, mode="wrap")


def limit(samples, ceiling):
    return samples * limiter_gain(np.abs(samples), ceiling)
