"""Mixing the scores into loops."""

from typing import NamedTuple

import numpy as np

from music.score import Score
from studio import levels, sampler
from studio.clip import Clip
from studio.room import in_room
from studio.shaping import RATE_HZ, fold, gain, high_pass

ECHO_DB = -11
RUMBLE_HZ = 55  # Small speakers play nothing below this; it would only use up headroom.


class Seat(NamedTuple):
    """A part's place in the mix."""

    loudest_db: float  # Against the other parts; the whole mix is levelled afterwards.
    pan: float = 0  # From -1, left, to 1, right.


MENU = {
    "flute": Seat(0, -0.15),
    "clarinet": Seat(-2, 0.25),
    "glockenspiel": Seat(-5, 0.45),
    "strings": Seat(-10, -0.3),
    "guitar": Seat(-5, -0.45),
    "bass": Seat(-3),
    "brushes": Seat(-9, 0.15),
}

VICTORY = {
    "trumpet": Seat(0, -0.15),
    "horn": Seat(-6, 0.35),
    "glockenspiel": Seat(-5, 0.45),
    "piano": Seat(-6, -0.45),
    "tuba": Seat(-3),
    "drums": Seat(-6, 0.1),
}

GAME_LAYERS = {
    "matchingDrums": {"congas": Seat(-1), "kick": Seat(-6), "shaker": Seat(-11)},
    "matchingBass": {"bass": Seat(-3)},
    "matchingTriangle": {"triangle": Seat(-6)},
    "matchingInstrument": {"marimba": Seat(2), "flute": Seat(-7), "guitar": Seat(-6)},
}


def stereo_tune(score_name, seats):
    score = Score(score_name)
    parts = [(_perform(score, name, seat), seat.pan) for name, seat in seats.items()]
    left = _loop(score, sum(samples * np.sqrt(1 - pan) for samples, pan in parts), ear=0)
    right = _loop(score, sum(samples * np.sqrt(1 + pan) for samples, pan in parts), ear=1)
    stereo = np.column_stack([left, right]) * _music_gain((left + right) / 2)
    ducking = levels.limiter_gain(np.abs(stereo).max(axis=1), levels.MUSIC_CEILING)
    return Clip(stereo * ducking[:, np.newaxis], RATE_HZ)


def game_layers():
    """The four layers by name. They share one gain, so that together they are the whole mix."""
    score = Score("game")
    layers = {layer: _loop(score, sum(_perform(score, *part) for part in seats.items()))
              for layer, seats in GAME_LAYERS.items()}
    together = sum(layers.values())
    shared = _music_gain(together)
    shared *= levels.limiter_gain(np.abs(together * shared), levels.MUSIC_CEILING)
    return {layer: Clip(samples * shared, RATE_HZ) for layer, samples in layers.items()}


def _perform(score, part_name, seat):
    samples = high_pass(sampler.render(score.midi(part_name)), RUMBLE_HZ)
    return fold(levels.with_loudest_moment(samples, seat.loudest_db), score.seconds)


def _loop(score, samples, ear=0):
    return fold(in_room(samples, ECHO_DB, ear), score.seconds)


def _music_gain(samples):
    return gain(levels.MUSIC_DB - levels.average_db(samples))
