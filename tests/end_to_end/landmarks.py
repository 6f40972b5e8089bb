"""Tells the game's screens apart by the pictures that stand still on them."""

from dataclasses import dataclass

import numpy as np
from PIL import Image

# The window has its usual size, in which the "@2x" pictures are drawn pixel for pixel.
PIXELS_PER_UNIT = 2
OPAQUE = 255
COLOUR_TOLERANCE = 24
# Figures, confetti or the hand may cover the rest.
MATCHING_SHARE = 0.7


@dataclass(frozen=True)
class Landmark:
    picture: str
    centre: tuple[int, int]  # In content units.

    def is_in(self, screenshot, resources):
        with Image.open(resources / "Images" / f"{self.picture}@2x.png") as file:
            expected = np.asarray(file.convert("RGBA"), dtype=int)
        height, width, _ = expected.shape
        x, y = in_pixels(self.centre)
        left, top = x - width // 2, y - height // 2
        seen = np.asarray(screenshot.crop((left, top, left + width, top + height)), dtype=int)
        matches = np.abs(seen - expected[..., :3]).max(axis=2) <= COLOUR_TOLERANCE
        return matches[expected[..., 3] == OPAQUE].mean() >= MATCHING_SHARE


def in_pixels(spot):
    return [units * PIXELS_PER_UNIT for units in spot]


TITLE = [Landmark("UI/playButtonColorLogo", (254, 170))]
QUIZ = [Landmark("UI/progressBar", (256, 312))]
QUIZ_SCORE = [Landmark("UI/reportCard", (256, 192)), Landmark("UI/replayButton", (256, 300))]
PRACTICE = [Landmark("masteredButton", (256, 322))]
HAND_ON_MASTERED = [Landmark("UI/cursorHand", (311, 340))]
PRACTICE_SCORE_ON_TV = [Landmark("UI/reportCardMastered", (256, 162)), Landmark("UI/fireTVPlayButton", (256, 282))]
