"""The one room in which the band and the crowd are heard."""

import numpy as np
from scipy import signal

from studio.shaping import band_pass, delay, gain, mix, sample_count

REVERB_S = 1.0  # Until the echoes have fallen by 60 dB.
FIRST_ECHO_S = 0.018
ECHO_BAND_HZ = (250, 4500)  # Deeper echoes are mud, higher ones hiss.


def in_room(samples, echo_db, ear=0):
    """Adds the room's echoes. Each ear hears different ones, which makes stereo wide."""
    return mix(samples, gain(echo_db) * signal.fftconvolve(samples, _echoes(ear)))


def _echoes(ear):
    count = sample_count(REVERB_S)
    noise = np.random.default_rng(ear).standard_normal(count)
    echoes = band_pass(noise, *ECHO_BAND_HZ) * gain(np.linspace(0, -60, count))
    return delay(echoes / np.linalg.norm(echoes), FIRST_ECHO_S)
