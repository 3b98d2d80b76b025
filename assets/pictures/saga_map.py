"""The saga map: its ground, the level spots and the player's character."""

import math
import random

from art import Picture, circle, ellipse, gradient, group, line, path, plate, polygon, rect, tile
from art.emblems import TILE_COLOURS
from art.palette import (AMBER, BLACK, BROWN, CREAM, GOLD, GREEN, GREY, ICE, INK, MARINE, ORANGE, PINK, SKY, WHITE,
                         darker, lighter)

# The road runs under the spots of src/dormant/map/level_path.hpp.
ROAD = [(40, 960), (135, 925), (300, 961), (500, 836), (670, 868), (800, 840), (935, 750), (900, 620), (785, 546),
        (605, 625), (505, 725), (355, 740), (280, 653), (160, 617), (90, 535), (109, 395), (280, 402), (430, 478),
        (625, 488), (800, 429), (928, 340), (942, 190), (840, 91), (705, 107), (663, 195), (570, 265), (450, 195),
        (345, 140), (240, 180), (124, 160), (62, 30)]
PONDS = [(165, 785, 95, 52), (745, 705, 85, 48), (765, 280, 75, 58), (400, 600, 60, 34), (300, 290, 90, 40),
         (500, 70, 80, 34), (640, 960, 60, 22)]
HEADROOM = 120
MEADOW, UPLAND, LEAF = "#5fbf4a", "#3fa35c", "#1f7d3d"


def _from_road(x, y):
    def from_stretch(start, end):
        across, down = end[0] - start[0], end[1] - start[1]
        along = min(1, max(0, ((x - start[0]) * across + (y - start[1]) * down) / (across ** 2 + down ** 2)))
        return math.dist((x, y), (start[0] + along * across, start[1] + along * down))

    return min(map(from_stretch, ROAD, ROAD[1:]))


def _is_free(x, y):
    dry = all(math.hypot((x - cx) / (rx + 26), (y - cy) / (ry + 26)) > 1 for cx, cy, rx, ry in PONDS)
    return dry and _from_road(x, y) > 46


def _pond(cx, cy, rx, ry):
    ripples = (path(f"M{cx + dx * rx - 12} {cy + dy * ry}q6 5 12 0q6 5 12 0", stroke=ICE, stroke_width=2.5)
               for dx, dy in ((-0.45, -0.1), (0.1, 0.4), (0.4, -0.3)))
    return (ellipse(cx, cy, rx + 7, ry + 7, GOLD) + ellipse(cx, cy, rx, ry, darker(SKY, 0.15))
            + ellipse(cx, cy + 2.5, rx - 2, ry - 2.5, SKY) + "".join(ripples))


def _shade(radius):
    return ellipse(0, 16, radius, radius / 3, BLACK, opacity=0.14)


def _tree(_):
    crown = circle(0, -5, 16, darker(LEAF, 0.2)) + circle(0, -8, 15, LEAF) + circle(-5, -13, 5, lighter(LEAF, 0.15))
    return _shade(14) + rect(-3, 4, 6, 13, BROWN, 2) + crown


def _pine(_):
    tiers = (polygon([(0, top), (half, top + 17), (-half, top + 17)], colour, rounding=2)
             for top, half, colour in ((-9, 14, darker(LEAF, 0.3)), (-22, 10, darker(LEAF, 0.12))))
    return _shade(13) + rect(-2.5, 6, 5, 11, BROWN, 2) + "".join(tiers)


def _fallen_tile(chance):
    return _shade(15) + tile(0, 3, 25, chance.choice("GLYPHTUMBE"), chance.choice(TILE_COLOURS), chance.uniform(-25, 25))


def _flowers(chance):
    colour = chance.choice((WHITE, CREAM, lighter(PINK, 0.6)))
    return "".join(circle(x, y, 3.8, colour) + circle(x, y, 1.5, ORANGE) for x, y in ((-9, 4), (2, -5), (9, 7)))


def _rock(_):
    return _shade(13) + polygon([(-11, 14), (-7, 3), (3, 0), (11, 14)], lighter(GREY, 0.3), rounding=2)


def _ground():
    chance = random.Random(11)
    drawing = gradient(lambda fill: rect(0, -HEADROOM, 1000, 1000 + HEADROOM, fill), UPLAND, MEADOW)
    for _ in range(46):
        size = chance.uniform(40, 95)
        drawing += ellipse(chance.uniform(0, 1000), chance.uniform(0, 1000), size, 0.55 * size, WHITE, opacity=0.055)
    drawing += "".join(_pond(*pond) for pond in PONDS)
    drawing += group(line(ROAD, darker(GOLD), 26), y=3) + line(ROAD, darker(GOLD, 0.08), 26)
    for row in range(-2, 21):
        for column in range(19):
            x, y = 56 * column + 28 * (row % 2) + chance.uniform(-12, 12), 50 * row + chance.uniform(-10, 10)
            # Pines take over towards the top of the map.
            thing, = chance.choices((_tree, _pine, _fallen_tile, _flowers, _rock, None), (abs(y), abs(1000 - y), 260, 380, 110, 450))
            if thing and _is_free(x, y):
                drawing += group(thing(chance), x=x, y=y, scale=chance.uniform(0.85, 1.15))
    return Picture("saga_map.jpg", 1000, 1000 + HEADROOM, group(drawing, y=HEADROOM), scales=(1, 2))


def _spots():
    rim = circle(25, 27, 22, darker(WHITE, 0.3)) + circle(25, 24, 22, WHITE)
    yield Picture("spot_green.png", 50, 50, rim + circle(25, 24, 18, darker(GREEN, 0.25)))
    battlements = "".join(rect(x, 1, 12, 14, WHITE, 2) for x in (2, 19, 36))
    wall = rect(2, 12, 46, 37, darker(WHITE, 0.3), 5) + rect(2, 8, 46, 38, WHITE, 5) + battlements
    yield Picture("spot_blue.png", 50, 50, wall + rect(6, 12, 38, 30, MARINE, 3))


def _character():
    """A letter tile on legs. The clear part below it lifts it onto the rim of its spot, off the number."""
    limbs = (line(points, INK, 3) for points in ([(-7, 30), (-7, 42), (-12, 42)], [(7, 30), (7, 42), (12, 42)],
                                                 [(-16, 20), (-24, 27)], [(16, 18), (25, 8)]))
    eyes = (circle(x, 12, 4.6, WHITE) + circle(x + 1, 12.5, 2.3, INK) for x in (-7, 7))
    smile = path("M-7 21q7 8 14 0", stroke=INK, stroke_width=2.4)
    figure = group(*limbs, group(plate(36, 35, AMBER, radius=8), x=-18), *eyes, smile, x=36, y=1)
    return Picture("character.png", 80, 98, figure)


def pictures():
    yield _ground()
    yield from _spots()
    yield _character()
