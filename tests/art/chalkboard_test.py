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
CLEARANCE = 1  # units on either side of a screen's edge, where not even a stroke's soft rim may reach


def drawings_alone():
    """The alpha of the board's drawings without the board, a pixel for each quarter unit."""
    document = Picture("drawings", backgrounds.WIDTH, backgrounds.HEIGHT, backgrounds.doodles()).document()
    png = subprocess.run(["rsvg-convert", "--zoom", str(ZOOM)], input=document.encode(), capture_output=True,
                         check=True).stdout
    return numpy.asarray(Image.open(io.BytesIO(png)).convert("RGBA"))[..., 3]


def pixels(start, end):
    return slice(max(0, round(start * ZOOM)), max(0, round(end * ZOOM)))


class Chalkboard(unittest.TestCase):
    def test_every_drawing_lies_wholly_inside_or_outside_what_each_screen_shows(self):
        alpha = drawings_alone()
        middle = numpy.array((backgrounds.WIDTH, backgrounds.HEIGHT)) / 2
        for shown in backgrounds.SHOWN:
            left, top = middle - numpy.array(shown) / 2
            right, bottom = middle + numpy.array(shown) / 2
            rows, columns = pixels(top, bottom), pixels(left, right)
            edges = {"left": alpha[rows, pixels(left - CLEARANCE, left + CLEARANCE)],
                     "right": alpha[rows, pixels(right - CLEARANCE, right + CLEARANCE)],
                     "top": alpha[pixels(top - CLEARANCE, top + CLEARANCE), columns],
                     "bottom": alpha[pixels(bottom - CLEARANCE, bottom + CLEARANCE), columns]}
            for side, strip in edges.items():
                self.assertFalse(strip.any(), f"a drawing crosses the {side} of a screen that shows {shown}")


if __name__ == "__main__":
    unittest.main()
