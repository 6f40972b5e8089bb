"""SVG as plain strings. The origin is a picture's centre, and shapes are placed by their centres."""
import zlib
from typing import NamedTuple


class Picture(NamedTuple):
    name: str  # below Images/, without the suffix
    width: float
    height: float
    body: str

    def document(self):
        view = " ".join(map(number, (-self.width / 2, -self.height / 2, self.width, self.height)))
        return tag("svg", "\n" + self.body, xmlns="http://www.w3.org/2000/svg", width=self.width, height=self.height,
                   viewBox=view, stroke_linecap="round", stroke_linejoin="round")


def number(value):
    return f"{round(value, 3) + 0:g}"


def tag(name, *children, **attributes):
    """An element. An underscore in an attribute's name stands for a hyphen, and is dropped from its end."""
    opening = name
    for key, value in attributes.items():
        opening += f' {key.rstrip("_").replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
    return f"<{opening}>{''.join(children)}</{name}>\n" if children else f"<{opening}/>\n"


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def place(body, x=0, y=0, scale=1, turn=0):
    return group(body, transform=f"translate({number(x)} {number(y)}) rotate({number(turn)}) scale({scale:.5g})")


def box(width, height, radius=0, x=0, y=0, **attributes):
    return tag("rect", x=x - width / 2, y=y - height / 2, width=width, height=height, rx=radius, **attributes)


def disc(radius, x=0, y=0, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, **attributes)


def oval(radius_x, radius_y, x=0, y=0, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, **attributes)


def path(outline, **attributes):
    return tag("path", d=outline, **attributes)


def line(course, colour, width, **attributes):
    return path(course, fill="none", stroke=colour, stroke_width=width, **attributes)


def define(name, *children, **attributes):
    """A definition and the reference to it. The id comes from the content, so it is the same in every run."""
    identifier = f"{name}{zlib.crc32(tag(name, *children, **attributes).encode()):x}"
    return tag("defs", tag(name, *children, id=identifier, **attributes)), f"url(#{identifier})"


def clipped(shape, *children):
    definition, reference = define("clipPath", shape)
    return definition + group(*children, clip_path=reference)


def filtered(body, *primitives):
    definition, reference = define("filter", *primitives, x="-30%", y="-30%", width="160%", height="160%",
                                   color_interpolation_filters="sRGB")
    return definition + group(body, filter=reference)


def blurred(body, amount):
    return filtered(body, tag("feGaussianBlur", stdDeviation=amount))


def shaded(shape, kind, stops, **geometry):
    """Fills a shape with a gradient of that kind; a stop is (offset, colour, opacity)."""
    stop_tags = (tag("stop", offset=at, stop_color=colour, stop_opacity=opacity) for at, colour, opacity in stops)
    definition, reference = define(kind, *stop_tags, **geometry)
    return definition + group(shape, fill=reference)


def shaded_down(shape, *stops):
    return shaded(shape, "linearGradient", stops, x2=0, y2=1)


def shaded_out(shape, *stops, **geometry):
    return shaded(shape, "radialGradient", stops, **geometry)
