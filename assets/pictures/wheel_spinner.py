"""The wheel: a strip of wedges for each mode, the cabinet around it, and its cover."""

from pathlib import Path

from art import Picture, circle, gradient, group, icon, path, polygon, rays, rect, sparkle, star, text, tile_word
from art.palette import (AMBER, BRONZE, CREAM, GREEN, ICE, INK, LIGHT_GREY, MARINE, NAVY, NIGHT, ORANGE, PINK, PURPLE,
                         RED, SKY, WHITE, darker, ink_on, mix)

# One column for each mode. The game is compiled from the same table.
WEDGES = Path(__file__).with_name("wheel_wedges.txt")

POINT_COLOURS = (SKY, RED, PURPLE, ORANGE, MARINE, PINK, darker(GREEN, 0.15))
SPECIAL = {"bankrupt": ("BANKRUPT", INK), "turn_loss": ("LOSE A TURN", LIGHT_GREY), "freespin": ("FREE SPIN", GREEN)}


def _wedge(index, value):
    """Its label keeps to the top, since a short screen cuts the foot off."""
    if value in SPECIAL:
        label, colour = SPECIAL[value]
        face = group(text(0, 0, label, 19, ink_on(colour), anchor="start", fit=122), x=20, y=14, rotate=90)
    else:
        jackpot = int(value) > 1000
        colour = AMBER if jackpot else POINT_COLOURS[index % len(POINT_COLOURS)]
        step = min(27, 90 / len(value))
        face = "".join(text(20, 26 + step * i, digit, 1.1 * step, ink_on(colour)) for i, digit in enumerate(value))
        face += star(20, 140, 10, CREAM) if jackpot else circle(20, 140, 4, WHITE, opacity=0.4)
    plank = rect(0, 0, 40, 175, NIGHT) + rect(1, 1, 38, 173, darker(colour), 5) + rect(1, 1, 38, 166, colour, 5)
    return group(plank, face, x=40 * index)


def _strips():
    for mode, *values in zip(*(row.split() for row in WEDGES.read_text().splitlines())):
        body = "".join(_wedge(index, value) for index, value in enumerate(values))
        yield Picture(f"spinner/tilestrip_{mode}.png", 800, 175, body, scales=(1, 2))


def _bulbs(points):
    return "".join(circle(x, y, 3, CREAM if i % 2 else AMBER) for i, (x, y) in enumerate(points))


def _window():
    """Hangs 45 below the panel's top. The fan stands in its opening, and the strip shows dimly on both sides."""
    opening = "M52 38H268Q284 38 284 54V192Q284 208 268 208H52Q36 208 36 192V54Q36 38 52 38Z"
    shade = (gradient(lambda fill: rect(x, 74, 36, 88, fill), *colours, across=True)
             for x, colours in ((34, (NIGHT + "f0", NIGHT + "70")), (250, (NIGHT + "70", NIGHT + "f0"))))
    cabinet = path("M0 0H320V330H0Z" + opening, NAVY, fill_rule="evenodd") + path(opening, stroke=AMBER, stroke_width=4)
    cabinet += rect(0, 0, 320, 3, MARINE) + _bulbs((16 + 24 * i, 226) for i in range(13))
    cabinet += _bulbs((x, 19) for x in (16, 40, 280, 304))
    pointer = (polygon([(149, 25), (171, 25), (160, 51)], BRONZE, rounding=3)
               + polygon([(149, 22), (171, 22), (160, 47)], WHITE, rounding=2) + circle(160, 29, 4, RED))
    hint = text(108, 19, "SWIPE", 13, ICE) + text(214, 19, "TO SPIN", 13, ICE)
    hint += icon("back", 68, 19, 13, SKY) + icon("forward", 256, 19, 13, SKY)
    return Picture("spinner/spinner_window.png", 320, 330, "".join(shade) + cabinet + hint + pointer, scales=(1, 2))


def _cover():
    body = rect(0, 0, 320, 340, MARINE) + rays(160, 110, 400, mix(MARINE, SKY, 0.25), 14)
    body += rect(0, 0, 320, 14, NAVY) + _bulbs((16 + 24 * i, 7) for i in range(13)) + tile_word(160, 110, "SPIN", 46)
    body += sparkle(42, 70, 11, AMBER) + sparkle(280, 150, 9, AMBER)
    return Picture("wheelcover.png", 320, 340, body, scales=(1, 2))


def pictures():
    yield from _strips()
    yield _window()
    yield _cover()
    surface = rect(0, 0, 320, 260, NIGHT) + rays(160, 250, 190, mix(NIGHT, NAVY, 0.6), 18)
    yield Picture("wheel_surface.png", 320, 260, surface, scales=(1, 2))
