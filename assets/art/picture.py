"""What a module of pictures/ yields."""

import math
from dataclasses import dataclass

from art.palette import BLACK
from art.shapes import clipped, element, group, rect


@dataclass(frozen=True)
class Picture:
    path: str  # Under images/, ending in .png or .jpg.
    width: int  # In design units, which are the plain file's pixels.
    height: int
    body: str
    scales: tuple = (1, 2, 4)
    grey: bool = False

    def svg(self):
        return element("svg", self.body, xmlns="http://www.w3.org/2000/svg", width=self.width,
                       height=self.height, stroke_linecap="round", stroke_linejoin="round")


def mask(path, width, height, body, ground=BLACK, scales=(1,)):
    """An opaque grey picture: white shows, black hides, and the edge continues for ever."""
    return Picture(path, width, height, rect(0, 0, width, height, ground) + body, scales, grey=True)


def sheet(path, width, height, frames, columns, draw, scales=(1,)):
    """A sprite sheet, row by row. `draw(t)` gives one frame of width x height, for 0 <= t < 1."""
    # The clear rim keeps a frame from bleeding into its neighbours when it is scaled.
    window = rect(1, 1, width - 2, height - 2, BLACK)
    cells = (group(clipped(window, draw(i / frames)), x=i % columns * width, y=i // columns * height)
             for i in range(frames))
    return Picture(path, columns * width, math.ceil(frames / columns) * height, "".join(cells), scales)
