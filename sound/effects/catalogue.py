"""Every effect: its recipe, how loud it is and how long it may last."""

from functools import partial
from typing import Callable, NamedTuple

from effects import audience, band, cards, toys
from studio import levels
from studio.clip import Clip
from studio.shaping import RATE_HZ, fade, sample_count, trim

SILENCE_DB = -50
ATTACK_S = 0.0005
FADING_SHARE = 0.4  # Of a sound that rings for longer than it may.
DRUM_ROLL_DB = -31  # The voice counts balloons over it.


class Effect(NamedTuple):
    recipe: Callable
    loudest_db: float
    max_ms: int


EFFECTS = {
    **{f"mastered{step if step > 1 else ''}.mp3": Effect(partial(band.chime, key), -21, 1000)
       for step, key in enumerate(band.CHIME_KEYS, start=1)},
    "pop1.mp3": Effect(partial(toys.balloon_pop, body_hz=330), -24, 400),
    "pop2.mp3": Effect(partial(toys.balloon_pop, body_hz=420), -24, 400),
    "pop3.mp3": Effect(partial(toys.balloon_pop, body_hz=260), -24, 400),
    "corner.mp3": Effect(toys.hop, -23, 450),
    "pop.mp3": Effect(toys.hint, -24, 450),
    "bwip.mp3": Effect(toys.wrong_answer, -22, 600),
    "points.wav": Effect(toys.count_tick, -30, 80),
    "click.mp3": Effect(toys.click, -28, 150),
    "flip.mp3": Effect(cards.flip, -28, 250),
    "nextCard.mp3": Effect(cards.slide, -27, 450),
    "cardReturn.mp3": Effect(cards.put_back, -27, 450),
    "slideOff.mp3": Effect(cards.whoosh, -26, 650),
    "cardsAppear.mp3": Effect(cards.riffle, -27, 1100),
    "shake.mp3": Effect(band.shake, -30, 200),
    "timesUpWhistle.mp3": Effect(band.whistle, -23, 1600),
    "drumFinish.mp3": Effect(band.drum_finish, -22, 2300),
    # The game plays the short clap at half volume, and the other two at three quarters.
    "soundShortClap.mp3": Effect(audience.short_clap, -23, 1700),
    "crowdAmazed.mp3": Effect(audience.amazed_crowd, -21, 2600),
    "applause.mp3": Effect(audience.applause, -25, 4800),
}


def record(effect):
    samples = _cut(trim(effect.recipe(), SILENCE_DB, SILENCE_DB), effect.max_ms / 1000)
    samples = levels.with_loudest_moment(samples, effect.loudest_db)
    return Clip(levels.limit(samples, levels.EFFECT_CEILING), RATE_HZ)


def record_drum_roll():
    """The one effect that loops, and so is neither trimmed nor faded."""
    return Clip(levels.with_average(band.drum_roll(), DRUM_ROLL_DB), RATE_HZ)


def _cut(samples, max_s):
    if len(samples) <= sample_count(max_s):
        return fade(samples, in_s=ATTACK_S)
    return fade(samples[:sample_count(max_s)], in_s=ATTACK_S, out_s=FADING_SHARE * max_s)
