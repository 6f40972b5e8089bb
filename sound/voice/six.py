"""The voice says the "i" of "six" so open that it is heard as an "e", which makes another word.
So a filter moves the vowel's two lowest formants away from those of an "e"."""

import numpy as np
from scipy import fft

from studio.shaping import RATE_HZ

# From this voice's "e" to a woman's usual "i". Much further, and the word becomes "seeks".
FORMANT_MOVES_HZ = [(750, 520), (1800, 2300)]
FORMANT_WIDTH_HZ = 400
BLEND_S = 0.02  # Outside the vowel, in the "s" and in the silence of the "k".


def mend(samples, vowels):
    """Closes the "i" of every "six", "sixteen" and "sixty" among the line's vowels."""
    for vowel in vowels:
        if vowel.word.lower().startswith("six") and vowel.phone == "ih":
            samples = _with_formants_moved(samples, vowel.start_s, vowel.end_s)
    return samples


def _with_formants_moved(samples, start_s, end_s):
    # The filter leaves the phase alone, so that blending it in cancels nothing.
    hz = fft.rfftfreq(len(samples), 1 / RATE_HZ)
    gains = np.prod([_resonance(hz, new) / _resonance(hz, old) for old, new in FORMANT_MOVES_HZ], 0)
    moved = fft.irfft(fft.rfft(samples) * gains, len(samples))
    share = np.interp(np.arange(len(samples)) / RATE_HZ,
                      [start_s - BLEND_S, start_s, end_s, end_s + BLEND_S], [0, 1, 1, 0])
    return samples + share * (moved - samples)


def _resonance(hz, centre_hz):
    return centre_hz**2 / np.hypot(centre_hz**2 - hz**2, FORMANT_WIDTH_HZ * hz)
