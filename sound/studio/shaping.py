"""Cutting, filtering and mixing mono samples."""

import numpy as np
from scipy import signal

RATE_HZ = 32_000  # The voice's own rate; everything is made at it.
DECLICK_S = 0.004


def sample_count(seconds):
    return round(seconds * RATE_HZ)


def gain(decibels):
    return 10 ** (decibels / 20)


def low_pass(samples, hz):
    return _filter(samples, hz, "lowpass")


def high_pass(samples, hz):
    return _filter(samples, hz, "highpass")


def band_pass(samples, low_hz, high_hz):
    return _filter(samples, (low_hz, high_hz), "bandpass")


def _filter(samples, hz, kind):
    return signal.sosfilt(signal.butter(2, hz, kind, fs=RATE_HZ, output="sos"), samples)


def brighten(samples, above_hz, decibels):
    """A shelf. Its filter runs both ways, so that what it adds is in phase with the rest."""
    treble = signal.filtfilt(*signal.butter(1, above_hz, "highpass", fs=RATE_HZ), samples)
    return samples + (gain(decibels) - 1) * treble


def power_envelope(samples, window_s):
    window = np.hanning(sample_count(window_s))
    return np.abs(signal.fftconvolve(samples**2, window / window.sum(), "same"))


def trim(samples, start_db, end_db):
    """Drops each end for as long as it stays that far below the loudest moment."""
    level = np.sqrt(power_envelope(samples, window_s=0.015))
    first = np.flatnonzero(level > level.max() * gain(start_db))[0]
    last = np.flatnonzero(level > level.max() * gain(end_db))[-1]
    return samples[first:last + 1]


def fade(samples, in_s=DECLICK_S, out_s=DECLICK_S):
    index = np.arange(len(samples))
    rise = np.minimum(1, index / sample_count(in_s))
    fall = np.minimum(1, index[::-1] / sample_count(out_s))
    return samples * np.sin(rise * fall * np.pi / 2) ** 2


def stretched(samples, factor, window=1024, hop=128):
    """The samples drawn out `factor` times, at their own pitch: a phase vocoder, which keeps
    each frequency's magnitude and lets its phase run on at that frequency's own rate."""
    _, _, spectrum = signal.stft(samples, nperseg=window, noverlap=window - hop)
    expected = 2 * np.pi * hop * np.arange(spectrum.shape[0]) / window
    phase = np.angle(spectrum[:, 0])
    frames = []
    for step in np.arange(0, spectrum.shape[1] - 1, 1 / factor):
        before, after = spectrum[:, int(step)], spectrum[:, int(step) + 1]
        share = step - int(step)
        frames.append(((1 - share) * np.abs(before) + share * np.abs(after)) * np.exp(1j * phase))
        turn = np.angle(after) - np.angle(before) - expected
        phase = phase + expected + turn - 2 * np.pi * np.round(turn / (2 * np.pi))
    return signal.istft(np.array(frames).T, nperseg=window, noverlap=window - hop)[1]


def delay(samples, seconds):
    return np.pad(samples, (sample_count(seconds), 0))


def mix(*sounds):
    total = np.zeros(max(map(len, sounds)))
    for sound in sounds:
        total[:len(sound)] += sound
    return total


def fold(samples, loop_s):
    """Makes a loop: whatever still rings past its end is heard over its start."""
    length = sample_count(loop_s)
    return np.pad(samples, (0, -len(samples) % length)).reshape(-1, length).sum(axis=0)
