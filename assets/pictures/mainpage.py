"""The main page's buttons, and the pictures that promote the game."""

from art import (Picture, backdrop, circle, group, icon, plate, rect, sparkle, star, text, tile_word)
from art.palette import (AMBER, BLACK, CREAM, GREEN, ICE, INK, MARINE, NAVY, ORANGE, SKY, WHITE, darker)


def _spots():
    # White, so that the game's tint gives the face its colour and the lip a darker one.
    face = circle(54, 56, 52, darker(WHITE, 0.38)) + circle(54, 52, 51.5, WHITE)
    yield Picture("spot_white.png", 108, 108, face)
    yield Picture("spot_black.png", 108, 108, circle(54, 53, 46, BLACK, stroke=WHITE, stroke_width=2))


def _rate_us():
    """A quarter disc for the top left corner; its first 10 units stay off the screen."""
    stars = (star(x, y, size, WHITE, rounding=1) for x, y, size in ((-19, 47, 6), (0, 43, 9), (19, 47, 6)))
    label = group(*stars, text(0, 67, "Rate us!", 16, INK), rotate=-45)
    return Picture("rate_us.png", 90, 90, circle(0, 0, 90, ORANGE) + circle(0, 0, 86, AMBER) + label)


def _title(y):
    glints = (sparkle(x, y + dy, size, CREAM) for x, dy, size in ((24, -16, 9), (278, 8, 7), (268, -22, 4)))
    return tile_word(150, y, "GLYPH", 38) + tile_word(150, y + 45, "TUMBLE", 38, first_colour=3) + "".join(glints)


def _postcard(path, drawing):
    """Laid out 300 units wide, as the game shows it."""
    return Picture(path, 600, 400, group(backdrop(300, 200, (NAVY, MARINE)), drawing, scale=2), scales=(1,))


def _postcards():
    # The game writes the score in black across the light band.
    band = rect(0, 0, 300, 49, AMBER) + rect(0, 0, 300, 46, CREAM) + icon("trophy", 32, 23, 28, ORANGE, weight=2)
    yield _postcard("share_score.jpg", band + _title(87) + text(150, 178, "Can you beat it?", 16, ICE))
    yield _postcard("come_play.jpg", _title(46) + group(plate(170, 42, GREEN, "Come play!", size=21), x=65, y=136))


def _edge_tabs():
    """Both slide in from an edge of the screen, only far enough to show the part with the words."""
    share = plate(230, 267, darker(SKY, 0.15), radius=30) + icon("share", 52, 56, 54)
    share += group(text(0, 0, "Share", 50), x=52, y=168, rotate=-90)
    yield Picture("core/share_tab.png", 174, 267, share, scales=(1, 2))
    maker = rect(0, -30, 300, 180, INK, 26) + star(42, 109, 19, AMBER, rounding=2) + text(172, 108, "tolvane", 52)
    yield Picture("core/tolvane_logo.png", 300, 150, maker, scales=(1, 2))


def pictures():
    yield from _spots()
    yield _rate_us()
    yield from _postcards()
    yield from _edge_tabs()
