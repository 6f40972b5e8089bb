"""The raised plates that buttons are made of, and the wells sunk into them."""
from .style import CORNER, INK, OUTLINE, PAPER, PAPER_EDGE, SLATE, WHITE, darker, lighter, mix
from .svg import box, clipped, line, shaded_down

MARGIN = 0.5  # keeps the outline's soft edge inside the picture


def plate(width, height, colour, radius=CORNER, depth=6, outline=OUTLINE, edge=None, ink=INK):
    """An outlined plate of that outer size with a soft bottom edge. Its face is centred depth / 2 above the origin."""
    width, height = width - outline - 2 * MARGIN, height - outline - 2 * MARGIN
    radius = min(radius, height / 2)
    shape = box(width, height, radius)
    face = box(width, height, radius, y=-depth)
    sheen = box(width + 6, height, radius + 3, y=outline + depth / 5, fill="none", stroke=WHITE,
                stroke_width=depth / 2.5, opacity=0.4)
    return (box(width, height, radius, fill=edge or darker(colour))
            + clipped(shape, shaded_down(face, (0, lighter(colour, 0.2), 1), (0.65, colour, 1)), sheen)
            + box(width, height, radius, fill="none", stroke=ink, stroke_width=outline))


def paper_plate(width, height, radius=CORNER, depth=5, outline=OUTLINE):
    return plate(width, height, PAPER, radius, depth, outline, edge=PAPER_EDGE)


def round_plate(diameter, colour, depth, **options):
    return plate(diameter, diameter, colour, diameter / 2, depth, **options)


def tintable_plate(width, height, radius, depth):
    """In white and greys, so that the game's tint colours the face, the edge and the outline together."""
    return plate(width, height, "#f2f2f2", radius, depth, edge="#bcbcbc", ink="#707070")


def well(width, height, colour, radius, outline=OUTLINE):
    """A field sunk into a plate, shadowed along its top."""
    shape = box(width, height, radius)
    return (box(width, height, radius, fill=mix(colour, INK, 0.16))
            + clipped(shape, box(width, height, radius, y=3, fill=colour))
            + box(width, height, radius, fill="none", stroke=INK, stroke_width=outline))


def slate(width, height, frame_colour, radius, frame=4.5):
    """A small dark board in a frame, for light figures."""
    inset = 2 * (frame + MARGIN)
    return (box(width - 2, height - 2, radius, fill=frame_colour, stroke=INK, stroke_width=1.2)
            + well(width - inset, height - inset, SLATE, radius - frame + 0.5, outline=1))


def outlined_line(course, colour, width, outline=OUTLINE):
    """A thick pen stroke with the house outline and a bottom edge: check marks, crosses, arrows."""
    return (line(course, INK, width + 2 * outline) + line(course, darker(colour, 0.22), width)
            + line(course, colour, width * 0.78, transform=f"translate(0 {-width * 0.11:.2f})"))
