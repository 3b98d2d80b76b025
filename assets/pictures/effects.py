"""Bursts, confetti, flames and the two busy indicators."""

import math
import random

from art import Picture, circle, group, path, polar, rect, sheet, sparkle, star, tile
from art.emblems import TILE_COLOURS
from art.palette import AMBER, CREAM, FESTIVE, ORANGE, RED, WHITE


def _star_wheel():
    """White despite its name: the game tints it, yellow unless told otherwise."""
    rings = ((48, 6, 8), (88, 9, 11), (126, 12, 13), (163, 14, 15))
    stars = (group(star(0, -radius, size * (1 - 0.3 * (i % 2)), WHITE, rounding=1), rotate=360 * i / count + radius)
             for radius, count, size in rings for i in range(count))
    return Picture("wheel_stars_yellow.png", 360, 360, group(*stars, x=180, y=180), scales=(1, 2))


def _starburst(t):
    reach = 1 - (1 - t) ** 3
    drawing = circle(0, 0, 10 + 100 * reach, "none", stroke=CREAM, stroke_width=14 * (1 - reach), opacity=1 - t)
    for i in range(10):
        size = (6 + 12 * reach) * (1 - t ** 3)
        x, y = polar(0, 0, 106 * reach, 36 * i)
        drawing += group(star(0, 0, size, AMBER if i % 2 else ORANGE, rounding=1), x=x, y=y, rotate=200 * t + 36 * i)
        drawing += sparkle(*polar(0, 0, 68 * reach, 36 * i + 18), 0.7 * size)
    return group(drawing, x=128, y=128, opacity=min(1, 4 * (1 - t)))


def _confetti(t):
    """Each scrap falls a short way and shrinks away within one loop, so the loop has no seam."""
    chance, scraps = random.Random(3), ""
    for i in range(80):
        x, y, age = chance.uniform(14, 306), chance.uniform(-30, 190), (t + chance.random()) % 1
        flutter = 2 + 5 * abs(math.sin(math.tau * age + i))
        scraps += group(rect(-5.5, -flutter / 2, 11, flutter, FESTIVE[i % len(FESTIVE)], 1),
                        x=x + 7 * math.sin(math.tau * age + i), y=y + 120 * age,
                        scale=min(1, 7 * age, 5 * (1 - age)), rotate=47 * i + 300 * age)
    return scraps


def _flame(t):
    def tongue(colour, size, phase):
        sway = 11 * math.sin(3 * math.tau * t + phase)
        outline = (f"M0 0C-44 0 -44 -42 {-26 + sway / 2:.1f} -68Q-22 -54 -14 -52Q-18 -84 {sway:.1f} -108"
                   f"Q8 -82 18 -66Q26 -68 {28 - sway / 3:.1f} -78C44 -40 42 0 0 0Z")
        return group(path(outline, colour), scale=size, y=-5 * (1 - size))

    life = min(1, 0.2 + 6 * t, 4 * (1 - t))
    embers = (circle(-40 + 20 * i, -50 - 60 * ((2 * t + 0.37 * i) % 1), 3.5 * (1 - (2 * t + 0.37 * i) % 1), AMBER)
              for i in range(5))
    return group(tongue(RED, 1, 0), tongue(ORANGE, 0.74, 1), tongue(AMBER, 0.5, 2), tongue(CREAM, 0.26, 3),
                 *embers, x=64, y=122, scale=life)


def _tile_ring(t):
    def spoke(i):
        freshness = 1 - (t - i / 8) % 1
        size = 24 + 24 * freshness
        return group(rect(-size / 2, -84 - size / 2, size, size, WHITE, size / 4.5),
                     rotate=45 * i, opacity=0.2 + 0.8 * freshness)

    return group(*map(spoke, range(8)), x=117.5, y=117.5)


def _tile_wave(t):
    def hop(i):
        return max(0, math.cos(math.tau * (t - i / 6)))

    return "".join(tile(45 + 42 * i, 82 - 24 * hop(i), 36, letter, TILE_COLOURS[i], -10 * hop(i))
                   for i, letter in enumerate("TUMBLE"))


def pictures():
    yield _star_wheel()
    yield sheet("sprite_sheets/starburst.png", 256, 256, 32, 8, _starburst)
    yield sheet("sprite_sheets/confetti.png", 320, 320, 30, 6, _confetti)
    yield sheet("sprite_sheets/wheel_flame.png", 128, 128, 32, 8, _flame)
    yield sheet("sprite_sheets/loading_sprite.png", 235, 235, 16, 4, _tile_ring)
    yield sheet("loading_spinner.png", 300, 142, 6, 3, _tile_wave)
