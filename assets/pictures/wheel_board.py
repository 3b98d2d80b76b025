"""The phrase board of the wheel game, with its tiles and its coin."""

from art import Picture, circle, coin, gradient, rect, sparkle, tile_word
from art.palette import AMBER, BLACK, CREAM, MARINE, NIGHT, SKY, WHITE, darker

# Whether a word's frame closes on the tile's left and on its right.
PLACES = {"single": (True, True), "beginning": (True, False), "middle": (False, False), "end": (False, True)}


def _tile(place, left, right):
    """Neighbours overlap by 2, so that a word's tiles share one frame."""
    start, end = 0 if left else -8, 27 if right else 35
    frame = rect(start, 0, end - start, 34, NIGHT, 6)
    yield Picture(f"frame_{place}.png", 27, 34, frame + rect(2, 2, 23, 30, WHITE, 4))
    cover = rect(2, 2, 23, 30, darker(SKY), 4) + rect(2, 2, 23, 27.5, SKY, 4)
    yield Picture(f"cover_{place}.png", 27, 34, frame + cover)
    glow = rect(3, 3, 25, 32, AMBER, 5, fill_opacity=0.92, stroke=CREAM, stroke_width=3)
    yield Picture(f"active_{place}.png", 31, 38, glow)


def _header():
    body = rect(0, 0, 320, 40, NIGHT) + rect(0, 38, 320, 2, AMBER)
    body += tile_word(88, 19, "SPIN", 24) + tile_word(218, 19, "SOLVE", 24, first_colour=4)
    body += sparkle(146.5, 19, 5, AMBER) + circle(16, 19, 3, CREAM) + circle(304, 19, 3, CREAM)
    return Picture("phrase_board_top_logo.png", 320, 40, body)


def pictures():
    for place, closes in PLACES.items():
        yield from _tile(place, *closes)
    yield _header()
    yield Picture("phrase_base.png", 320, 195, gradient(lambda fill: rect(0, 0, 320, 195, fill), MARINE, SKY), scales=(1,))
    # Grey, for the game to tint: its full blue would outshine the tiles.
    bar = gradient(lambda fill: rect(0, 0, 320, 39, fill), darker(WHITE, 0.3), darker(WHITE, 0.55))
    yield Picture("action_bar.png", 320, 39, bar + rect(0, 36, 320, 3, BLACK, opacity=0.25))
    plaque = rect(0, 0, 320, 2, AMBER) + rect(42, -10, 236, 35, AMBER, 10) + rect(44, 2, 232, 21, NIGHT, 8)
    yield Picture("phrase_board_bottom.png", 320, 26, plaque)
    yield Picture("play_coin.png", 20, 20, coin(10, 10, 10))
