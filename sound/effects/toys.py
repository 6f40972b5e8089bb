"""Pops, blips and clicks. The pitched ones are in C major, like the game's music."""

import numpy as np

from effects.synth import clock, glide, noise, struck, tone
from studio.room import in_room
from studio.shaping import delay, fade, mix

G3_HZ, C4_HZ, G4_HZ, C5_HZ, G5_HZ, C6_HZ, E6_HZ = 196, 262, 392, 523, 784, 1047, 1319
SOFT_REED = (1, 0.35, 0.18, 0.06)


def balloon_pop(body_hz):
    """More cork than gunshot: a short crack over a round, falling body."""
    crack = struck(noise(0.12, (600, 7000), seed=body_hz), 0.012)
    body = struck(tone(glide(0.12, 2 * body_hz, body_hz, 0.8 * body_hz, 0.7 * body_hz)), 0.022)
    return in_room(mix(crack, 0.6 * body), echo_db=-16)


def hop():
    seconds = 0.36
    spring = 1 + 0.1 * np.sin(2 * np.pi * 22 * clock(seconds)) * np.exp(-clock(seconds) / 0.2)
    pitch_hz = glide(seconds, G3_HZ, G4_HZ, C5_HZ, C5_HZ) * spring
    return fade(struck(tone(pitch_hz, SOFT_REED), 0.16), out_s=0.1)


def hint():
    return in_room(mix(_droplet(G5_HZ), delay(_droplet(C6_HZ), 0.09)), echo_db=-16)


def wrong_answer():
    """A curious "hm-oh": it lifts a little before it slides down, and has no buzz in it."""
    pitch_hz = glide(0.38, 0.9 * G4_HZ, G4_HZ, 0.85 * G4_HZ, C4_HZ, C4_HZ)
    return fade(tone(pitch_hz, SOFT_REED), in_s=0.025, out_s=0.2)


def count_tick():
    return fade(struck(tone(glide(0.07, E6_HZ, E6_HZ), (1, 0.2)), 0.018), out_s=0.02)


def click():
    wood = struck(tone(glide(0.08, C6_HZ, G5_HZ), (1, 0, 0.15)), 0.011)
    return mix(wood, 0.5 * struck(noise(0.02, (2000, 7000), seed=1), 0.003))


def _droplet(hz):
    return struck(tone(glide(0.16, 0.7 * hz, *[hz] * 6), (1, 0.12)), 0.035)
