"""Choosing each line's take: one without a fault, that every listener hears right, and most
surely.

A line is tried in the ways of `VARIATIONS`, in their order, each with four seeds of
`SEED_ROUNDS`; the first way that gives a take heard right by all the listeners gives the line's
take, the one of its four that the Whispers hear most surely. So the choice depends on nothing
but the recipe, and two bakes make the same.
"""

from typing import NamedTuple

import numpy as np

from checks import listeners
from checks.clip_faults import faults
from checks.wording import heard_as
from studio.clip import Clip
from voice import speech
from voice.speech import Take

# Each way of saying a line is tried with four seeds; when none of them gives a take heard
# right in any way, every way again with the next four.
SEED_ROUNDS = [range(first, first + 4) for first in (0, 4, 8)]
LEAD_IN = "So"  # Ends on a vowel, so that the pause after it is clean.


class Variation(NamedTuple):
    name: str
    lead_in: str = ""
    held: bool = False
    ending: str | None = None  # In place of the line's own punctuation.
    liveliness: float = 1  # Against the mood's.


# Found by listening to takes of the short words that the voice swallows or blurs. Said after a
# pause, a first "n" or "f" comes out whole: "nine" is heard right in 5 of 6 takes, against none
# of 32 without. With its stressed vowel held, "ninety" keeps its stress on "nine", and is heard
# as "ninety" in 4 of 4 takes, where Whisper small heard "19" in all of 32 otherwise. An
# exclamation is said more firmly, and a calmer voice slurs less.
VARIATIONS = [
    Variation("as written"),
    Variation("after a pause", lead_in=LEAD_IN),
    Variation("held", held=True),
    Variation("held after a pause", lead_in=LEAD_IN, held=True),
    Variation("exclaimed", ending="!"),
    Variation("exclaimed after a pause", lead_in=LEAD_IN, ending="!"),
    Variation("calmer after a pause", lead_in=LEAD_IN, liveliness=0.5),
]


class Chosen(NamedTuple):
    take: Take
    variation: str
    heard: dict  # By listener: what it heard, and its mean log-probability per token.
    clip: Clip


class Unheard(Exception):
    pass


def choose(line):
    """The line's take, or Unheard naming what each listener heard of every take."""
    tried, said = [], set()
    for seeds, variation in ((seeds, variation) for seeds in SEED_ROUNDS
                             for variation in VARIATIONS):
        first_takes = tuple(_take(line, variation, seed) for seed in seeds)
        if first_takes in said:  # The line already ends so.
            continue
        said.add(first_takes)
        takes = [take for take in (speech.fitted(take, line.max_ms) for take in first_takes)
                 if take]
        clips = [speech.record(take) for take in takes]
        played = [listeners.as_played(clip) for clip in clips]
        found = [faults(samples, rate_hz, line.max_ms) for samples, rate_hz in played]
        verdicts = _verdicts(line.text, played, [not fault for fault in found])
        passed = [index for index, heard in enumerate(verdicts)
                  if heard and all(heard_as(text, line.text) for text, _ in heard.values())]
        if passed:
            best = max(passed, key=lambda index: _sureness(verdicts[index]))
            return Chosen(takes[best], variation.name, verdicts[best], clips[best])
        tried += [(variation.name, *attempt) for attempt in zip(takes, verdicts, found)]
        if not takes:
            tried.append((variation.name, None, None, None))
    raise Unheard(_failure(line, tried))


ROW_HEADINGS = ["line", "way", "seed", "pace", "liveliness", "width", "said", "lead-in", "held",
                *map(listeners.short_name, listeners.WHISPERS), "pocketsphinx"]


def row(name, chosen):
    """The chosen take of the named line, as a row under ROW_HEADINGS."""
    take, heard = chosen.take, chosen.heard
    return [name, chosen.variation, str(take.seed), f"{take.pace:.3f}", f"{take.liveliness:.3f}",
            f"{take.width:.3f}", take.text, take.lead_in, "held" if take.held else "",
            *(f"{heard[listener][0]} ({heard[listener][1]:.3f})" if listener in heard else ""
              for listener in ROW_HEADINGS[9:-1]),
            heard.get("pocketsphinx", ("",))[0]]


def _take(line, variation, seed):
    mood = line.mood
    text = speech.punctuated(line.said_as or line.text, mood.ending)
    if variation.ending and text.endswith("."):  # An asking or open tune is the line's own.
        text = text[:-1] + variation.ending
    return Take(text, mood.pace, mood.liveliness * variation.liveliness, mood.width, seed,
                variation.lead_in, variation.held)


def _verdicts(text, clips, sound):
    """What each listener heard of each clip that is `sound`, by listener, until one of them
    mishears it: then the clip's verdict is what they heard so far, with the mishearing."""
    verdicts = [{} for _ in clips]
    alive = [index for index in range(len(clips)) if sound[index]]
    for listener in listeners.listeners_of(text):
        if not alive:
            break
        heard = listeners.hear(listener, [clips[index] for index in alive])
        for index, result in zip(alive, heard):
            verdicts[index][listeners.short_name(listener)] = result
        alive = [index for index, (said, _) in zip(alive, heard) if heard_as(said, text)]
    return verdicts


def _sureness(heard):
    return np.mean([logprob for name, (_, logprob) in heard.items() if name != "pocketsphinx"])


def _failure(line, tried):
    rows = [f'No take of "{line.text}" is heard right by every listener:']
    for variation, take, heard, found in tried:
        if take is None:
            rows.append(f"  {variation}: no take fits {line.max_ms} ms")
            continue
        said = ", ".join(found or [f'{name} "{text}"' for name, (text, _) in heard.items()])
        rows.append(f"  {variation}, seed {take.seed}, pace {take.pace:.2f}: {said}")
    return "\n".join(rows)
