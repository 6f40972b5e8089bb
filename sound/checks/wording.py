"""Bringing what a line says and what a listener heard to the same words, so that they can be
compared: a listener may write "9" or "nine", "42%" or "forty-two percent"."""

import re

from voice.number_words import in_words

# Words that sound the same as a number: a listener cannot tell them apart, so neither can this.
SOUND_ALIKES = {"to": "two", "too": "two", "for": "four", "won": "one", "ate": "eight"}


def normalised(text):
    """Words alone, lowercase, numbers and signs spelt out: "42%" is "forty two percent"."""
    text = text.lower().replace("*", "").replace("%", " percent")
    text = re.sub(r"(\d)\s*-\s*(\d)", r"\1 to \2", text)
    text = re.sub(r"\d+", _spelt, text)
    words = re.sub(r"[^a-z0-9 ]", "", text.replace("-", " ")).split()
    return " ".join(SOUND_ALIKES.get(word, word) for word in words)


def _spelt(number):
    """A number below a thousand in words; a larger one, which no line says, stays as it is."""
    value = int(number[0])
    return f" {in_words(value)} " if value < 1000 else f" {number[0]} "


def heard_as(heard, said):
    return normalised(heard) == normalised(said)
