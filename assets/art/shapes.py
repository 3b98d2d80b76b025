"""SVG elements. Extra keywords become attributes: stroke_width=2 gives stroke-width="2"."""

import math
import zlib
from html import escape

from art.palette import WHITE

SLAB = "Roboto Slab"
SANS = "Roboto"


def element(name, body="", **attributes):
    def spell(value):
        return f"{round(value, 3):g}" if isinstance(value, float) else value

    pairs = "".join(f' {key.replace("_", "-")}="{spell(value)}"'
                    for key, value in attributes.items() if value is not None)
    return f"<{name}{pairs}>{body}</{name}>"


def _points(points):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def _name(definition):
    """An id that is the same on every run, so that content hashes hold."""
    return f"d{zlib.crc32(definition.encode()):x}"


def polar(cx, cy, radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    angle = math.radians(degrees)
    return cx + radius * math.sin(angle), cy - radius * math.cos(angle)


def rect(x, y, width, height, fill, radius=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def circle(cx, cy, radius, fill, **style):
    return element("circle", cx=cx, cy=cy, r=radius, fill=fill, **style)


def ellipse(cx, cy, rx, ry, fill, **style):
    return element("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **style)


def path(data, fill="none", **style):
    return element("path", d=data, fill=fill, **style)


def polygon(points, fill, rounding=0, **style):
    """`rounding` softens the corners, and grows the shape by as much."""
    if rounding:
        style = {"stroke": fill, "stroke_width": 2 * rounding, **style}
    return element("polygon", points=_points(points), fill=fill, **style)


def line(points, colour, width=2, **style):
    return element("polyline", points=_points(points), fill="none", stroke=colour,
                   stroke_width=width, **style)


def star(cx, cy, radius, fill, tips=5, inner=0.5, **style):
    corners = [polar(cx, cy, radius * (inner if i % 2 else 1), 180 * i / tips) for i in range(2 * tips)]
    return polygon(corners, fill, **style)


def sparkle(cx, cy, radius, fill=WHITE, **style):
    return star(cx, cy, radius, fill, tips=4, inner=0.3, **style)


def rays(cx, cy, radius, fill, count=12, **style):
    """A sunburst: `count` wedges with gaps of the same width."""
    step = 360 / count
    wedges = (polygon([(cx, cy), polar(cx, cy, radius, (i - 0.25) * step),
                       polar(cx, cy, radius, (i + 0.25) * step)], fill) for i in range(count))
    return group(*wedges, **style)


def _text_width(label, size):
    """A slight overestimate, good enough to keep a label inside its plate."""
    def advance(letter):
        if letter in " iIjl.,:;!'":
            return 0.33
        return 0.95 if letter in "mwMW" else 0.7 if letter.isupper() else 0.57

    return size * sum(map(advance, label))


def text(x, y, label, size, fill=WHITE, anchor="middle", fit=None, font=SLAB, weight="bold", **style):
    """A line whose capitals are centred on `y`, shrunk if need be to the width `fit`."""
    if fit and label:
        size *= min(1, fit / _text_width(label, size))
    return element("text", escape(label), x=x, y=y + 0.355 * size, font_size=size, fill=fill,
                   text_anchor=anchor, font_family=font, font_weight=weight, **style)


def group(*parts, x=0, y=0, scale=1, rotate=0, **style):
    """The parts, scaled and turned about their origin, which is then moved to (x, y)."""
    transform = f"translate({x:.2f} {y:.2f}) rotate({rotate:.2f}) scale({scale:.4f})"
    return element("g", "".join(parts), transform=transform, **style)


def clipped(outline, *parts):
    """The parts, shown only inside the shape `outline`."""
    name = _name(outline)
    return element("clipPath", outline, id=name) + element("g", "".join(parts), clip_path=f"url(#{name})")


def gradient(shape, *colours, radial=False, across=False):
    """Fills `shape(fill)` with evenly spaced colours ("#rrggbb" or "#rrggbbaa"), top to bottom."""
    stops = "".join(element("stop", offset=i / (len(colours) - 1), stop_color=colour[:7],
                            stop_opacity=int(colour[7:] or "ff", 16) / 255)
                    for i, colour in enumerate(colours))
    name = _name(f"{stops}{radial}{across}")
    definition = (element("radialGradient", stops, id=name) if radial else
                  element("linearGradient", stops, id=name, x2=int(across), y2=int(not across)))
    return definition + shape(f"url(#{name})")
