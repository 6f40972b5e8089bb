"""No shape of screen cuts one of the chalkboard's drawings in half."""
import io
import subprocess
import sys
import unittest
from pathlib import Path

import numpy
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))
from kit.svg import Picture  # noqa: E402
from pictures import backgrounds  # noqa: E402

ZOOM = 4  # pixels a unit
CLEARANCE = 1  # units on either side of an edge, where not even a stroke's soft rim may reach


def drawings_alone():
    """The alpha of the board's drawings without the board, a pixel for each quarter unit."""
    document = Picture("drawings", backgrounds.WIDTH, backgrounds.HEIGHT, backgrounds.doodles()).document()
    png = subprocess.run(["rsvg-convert", "--zoom", str(ZOOM)], input=document.encode(), capture_output=True,
                         check=True).stdout
    return numpy.asarray(Image.open(io.BytesIO(png)).convert("RGBA"))[..., 3]


class Chalkboard(unittest.TestCase):
    def test_every_drawing_lies_wholly_on_one_side_of_every_screen_edge(self):
        alpha = drawings_alone()
        middle = backgrounds.WIDTH / 2
        for edge in backgrounds.SCREEN_EDGES:
            for x in (middle - edge, middle + edge):
                strip = alpha[:, max(0, round((x - CLEARANCE) * ZOOM)):round((x + CLEARANCE) * ZOOM)]
                self.assertFalse(strip.any(), f"a drawing crosses the screen's edge at {x - middle:+.1f}")
        rim = CLEARANCE * ZOOM
        self.assertFalse(alpha[:rim].any() or alpha[-rim:].any(), "a drawing crosses the top or the bottom")


if __name__ == "__main__":
    unittest.main()
