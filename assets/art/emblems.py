"""Drawings that stand for the game, shared by pictures of several subjects."""

import random

from art.palette import AMBER, BRONZE, CREAM, KIWI, MARINE, NAVY, NIGHT, ORANGE, PINK, SKY, WHITE, lighter
from art.plates import tile
from art.shapes import circle, gradient, group, rect, star, text

TILE_COLOURS = (lighter(SKY, 0.35), lighter(AMBER, 0.25), KIWI, lighter(PINK, 0.6), lighter(ORANGE, 0.35), WHITE)


def coin(cx, cy, radius):
    face = circle(0, 0, 16, BRONZE) + circle(0, 0, 13.5, AMBER) + star(0, 0.5, 8, CREAM, rounding=0.8)
    return group(face, x=cx, y=cy, scale=radius / 16)


def tile_word(cx, cy, word, size, first_colour=0):
    """A word in letter tiles that lean this way and that, centred on (cx, cy)."""
    leans = (-7, 4, -3, 6, -5, 3)
    return "".join(tile(cx + (i - (len(word) - 1) / 2) * 1.1 * size, cy + leans[i % 6] * size / 120, size, letter,
                        TILE_COLOURS[(first_colour + i) % 6], leans[i % 6]) for i, letter in enumerate(word))


def backdrop(width, height, colours=(NIGHT, NAVY, MARINE), spacing=82):
    """A ground with faint letter tiles tumbling over it."""
    chance = random.Random(7)
    drawing = gradient(lambda fill: rect(0, 0, width, height, fill), *colours)
    for row in range(height // spacing + 2):
        for column in range(width // spacing + 2):
            ghost = rect(-20, -20, 40, 40, WHITE, 7, opacity=0.055)
            ghost += text(0, 0, chance.choice("GLYPHTUMBLEWORDS"), 25, opacity=0.1)
            drawing += group(ghost, x=(column + row % 2 / 2) * spacing + chance.uniform(-11, 11),
                             y=row * spacing + chance.uniform(-14, 14),
                             scale=chance.uniform(0.65, 1.2), rotate=chance.uniform(-35, 35))
    return drawing
