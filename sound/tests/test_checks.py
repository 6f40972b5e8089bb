"""The listening check's judgements of a clip, on small made-up clips whose faults are known."""

import unittest

import numpy as np

from checks.clip_faults import faults
from checks.wording import heard_as, normalised

RATE_HZ = 24_000


def tone(seconds, level=0.3, hz=220, fade_s=0.004):
    """A faded tone: a clip with nothing wrong with it."""
    time = np.arange(round(seconds * RATE_HZ)) / RATE_HZ
    edge = np.minimum(1, np.minimum(time, time[::-1]) / fade_s)
    return level * np.sin(2 * np.pi * hz * time) * edge


def silence(seconds):
    return np.zeros(round(seconds * RATE_HZ))


def burst(seconds, level):
    """A burst of noise, as a "t" or an "s" makes: its samples jump, but as much as their
    neighbours do."""
    return level * np.random.default_rng(1).uniform(-1, 1, round(seconds * RATE_HZ))


def with_step(samples, at_s, size):
    """The wave jumps by `size` and glides back, as where two takes were cut together."""
    time = np.arange(len(samples)) / RATE_HZ - at_s
    return samples + np.where(time >= 0, size * np.exp(-np.maximum(time, 0) / 0.02), 0)


class ClipFaults(unittest.TestCase):
    def test_each_fault_is_found_alone(self):
        clean = tone(0.4)
        cases = {
            "a clean clip": (clean, 500, []),
            "speech with a burst of noise in it": (
                np.concatenate([tone(0.2), burst(0.03, 0.2), tone(0.2)]), 500, []),
            "a clip as long as its slot": (clean, 400, ["lasts 400 ms of its 400 ms"]),
            "a clip that starts late": (
                np.concatenate([silence(0.08), clean]), 500, ["starts speaking after"]),
            "a soft start is a start": (np.concatenate([tone(0.08, level=0.02), clean]), 500, []),
            "a clip that peaks too high": (tone(0.4, level=0.99), 500, ["peaks at 0.990"]),
            "a clip that is cut off": (clean[:-40], 500, ["does not fade at its ends"]),
            "a soft clip with a step in its wave": (with_step(tone(0.4, level=0.02), 0.25, 0.05),
                                                    500, ["clicks at 250 ms"]),
        }
        for name, (samples, max_ms, expected) in cases.items():
            with self.subTest(name):
                found = faults(samples, RATE_HZ, max_ms)
                self.assertEqual(len(found), len(expected), found)
                for fault, start in zip(found, expected):
                    self.assertTrue(fault.startswith(start), f"{fault!r} for {start!r}")

    def test_a_step_too_small_to_hear_is_no_click(self):
        self.assertEqual(faults(with_step(tone(0.4, level=0.02), 0.25, 0.005), RATE_HZ, 500), [])


class Wording(unittest.TestCase):
    def test_what_is_heard_is_compared_as_words(self):
        cases = [
            ("42%", "forty two percent"),
            ("Let's *do it!", "lets do it"),
            ("You're doing great!", "youre doing great"),
            ("9.", "nine"),
            ("100", "one hundred"),
            ("144", "one hundred forty four"),
            ("Twenty-one", "twenty one"),
            ("10-50", "ten two fifty"),
            ("one to three", "one two three"),
            ("2000 years", "2000 years"),
        ]
        for text, words in cases:
            with self.subTest(text):
                self.assertEqual(normalised(text), words)

    def test_a_line_is_heard_right_only_as_its_own_words(self):
        cases = [
            ("9", "nine", True),
            ("Nine!", "nine", True),
            ("Bye.", "nine", False),
            ("", "nine", False),
            ("Time.", "five", False),
            ("Five, five.", "five", False),
            ("Well.", "Wow!", False),
            ("30", "thirty", True),
            ("13", "thirty", False),
            ("1 to 3", "one to three", True),
        ]
        for heard, said, right in cases:
            with self.subTest(f"{heard!r} for {said!r}"):
                self.assertEqual(heard_as(heard, said), right)


if __name__ == "__main__":
    unittest.main()
