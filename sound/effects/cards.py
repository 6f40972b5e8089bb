"""Paper: cards that turn, slide and land."""

import numpy as np

from effects.synth import glide, noise, struck, swish, tone
from studio.shaping import delay, mix

RIFFLE_CARDS = 18


def flip():
    return mix(0.5 * swish(0.11, (900, 2500), (2500, 6500), seed=1), delay(_tap(seed=2), 0.08))


def slide():
    return mix(swish(0.26, (1200, 3000), (2200, 6000), seed=3), delay(0.35 * _tap(seed=4), 0.22))


def put_back():
    return mix(0.6 * swish(0.2, (2200, 5500), (700, 2000), seed=5), delay(_tap(seed=6), 0.17))


def whoosh():
    return swish(0.5, (300, 900), (1800, 4500), seed=7)


def riffle():
    """The cards fall faster and faster from the thumb, then the pile is squared."""
    falls_s = np.cumsum(np.geomspace(0.06, 0.026, RIFFLE_CARDS)) - 0.06
    weights = np.random.default_rng(8).uniform(0.45, 0.8, RIFFLE_CARDS)
    flicks = [delay(weight * struck(noise(0.05, (1200, 6000), seed), 0.008), fall_s)
              for seed, (fall_s, weight) in enumerate(zip(falls_s, weights))]
    return mix(*flicks, delay(_tap(seed=9), falls_s[-1] + 0.12))


def _tap(seed):
    edge = struck(noise(0.08, (700, 5000), seed), 0.012)
    table = struck(tone(glide(0.08, 260, 170)), 0.014)
    return mix(edge, 0.35 * table)
