"""What can be wrong with a clip's samples, whatever it says: it lasts as long as its slot, starts
late, peaks too high, does not fade at its ends, or clicks."""

import numpy as np

ONSET_DB = -30  # Against the loudest moment: the first sound that is plainly speech.
LATEST_ONSET_S = 0.05
ENVELOPE_S = 0.01
PEAK_ALLOWED = 0.98
EDGE_ALLOWED = 0.01  # The fades bring both ends to silence.
CLICK_AROUND_S = 0.005
CLICK_RATIO = 15  # A jump this many times the wave's usual step around it is a click...
CLICK_FLOOR = 0.01  # ... when it is also at least this large, against full scale.


def faults(samples, rate_hz, max_ms):
    """What is wrong with a mono clip that the game gives `max_ms` to play, in words."""
    found = []
    length_ms = len(samples) * 1000 / rate_hz
    if length_ms >= max_ms:
        found.append(f"lasts {length_ms:.0f} ms of its {max_ms} ms")
    if onset_s(samples, rate_hz) > LATEST_ONSET_S:
        found.append(f"starts speaking after {1000 * onset_s(samples, rate_hz):.0f} ms")
    if np.abs(samples).max() > PEAK_ALLOWED:
        found.append(f"peaks at {np.abs(samples).max():.3f}")
    if max(abs(samples[0]), abs(samples[-1])) > EDGE_ALLOWED:
        found.append("does not fade at its ends")
    clicks = click_times_s(samples, rate_hz)
    if clicks:
        found.append(f"clicks at {', '.join(f'{1000 * s:.0f} ms' for s in clicks)}")
    return found


def envelope(samples, rate_hz):
    """The level, smoothed over a hundredth of a second."""
    window = np.hanning(round(ENVELOPE_S * rate_hz))
    return np.sqrt(np.abs(np.convolve(samples**2, window / window.sum(), "same")))


def onset_s(samples, rate_hz):
    level = envelope(samples, rate_hz)
    return np.flatnonzero(level > level.max() * 10 ** (ONSET_DB / 20))[0] / rate_hz


def click_times_s(samples, rate_hz):
    """Where the wave jumps between two samples far more than it moves around them, as at a cut
    and not in speech: even a "t" spreads its burst over a few milliseconds."""
    step = np.abs(np.diff(samples))
    around = round(CLICK_AROUND_S * rate_hz)
    nearby = (np.convolve(step**2, np.ones(2 * around + 1), "same")
              - np.convolve(step**2, np.ones(3), "same")) / (2 * around - 2)
    jumps = (step > CLICK_FLOOR) & (step > CLICK_RATIO * np.sqrt(np.maximum(nearby, 0)))
    return sorted({round(index / rate_hz, 3) for index in np.flatnonzero(jumps)})
