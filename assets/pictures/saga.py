"""Stars, lives and the other pictures of the saga layer's modals and screens."""

from art import (Picture, backdrop, circle, coin, group, icon, mask, plate, polar, polygon, rect, sparkle, star,
                 text, tile_word)
from art.palette import AMBER, BLACK, BLOOD, CREAM, DARK_GREY, GREY, ICE, LIGHT_GREY, NIGHT, RED, SKY, WHITE, darker


def _level_star(name, radius, lean):
    """White, for the game to tint; the shadow picture shades one half of every tip."""
    def placed(drawing):
        return group(drawing, x=60, y=60, rotate=lean)

    inner = 0.52
    yield Picture(f"star_{name}.png", 120, 120, placed(star(0, 0, radius, WHITE, inner=inner, rounding=3)))
    facets = (polygon([(0, 0), polar(0, 0, radius, 72 * i), polar(0, 0, inner * radius, 72 * i + 36)], BLACK)
              for i in range(5))
    yield Picture(f"star_{name}_shadow.png", 120, 120, placed(group(*facets, opacity=0.2)))


def _boom():
    """Shown at 0.3 to 0.5 of its size, around a star."""
    rings = ((150, 26, 0, AMBER), (215, 19, 18, CREAM))
    sparks = (star(*polar(240, 240, distance, turn + 36 * i), size, colour, rounding=2)
              for distance, size, turn, colour in rings for i in range(10))
    return Picture("effects/boom_stars.png", 480, 480, "".join(sparks), scales=(1,))


def _lives():
    upright = (group(group(text(0, 0, letter, 17), y=80), rotate=-73 + 14 * i) for i, letter in enumerate("SEVIL"))
    yield Picture("lives_txt.png", 100, 100, circle(0, 0, 99, SKY) + circle(0, 0, 95, NIGHT) + "".join(upright))
    # Two glints that sweep over the picture; after the mask's 2000 degrees they rest off the screen.
    glints = (polygon([(128, 128), polar(128, 128, 126, angle - 6), polar(128, 128, 126, angle + 6)], LIGHT_GREY)
              for angle in (55, 85))
    yield mask("lives_txt_mask.png", 256, 256, "".join(glints), WHITE)
    # Dark inside, so that the green figures on it can be read.
    heart = icon("heart", 25, 25, 56, RED) + icon("heart", 25, 24.6, 49, darker(BLOOD, 0.6))
    yield Picture("heart.png", 50, 50, heart)


def _title(x, y):
    glints = (sparkle(x + dx, y + dy, size, AMBER) for dx, dy, size in ((-126, -16, 9), (128, 8, 7), (118, -22, 4)))
    return tile_word(x, y, "GLYPH", 38) + tile_word(x, y + 45, "TUMBLE", 38, first_colour=3) + "".join(glints)


def pictures():
    for look in (("left", 31, -14), ("center", 38, 0), ("right", 31, 14)):
        yield from _level_star(*look)
    yield _boom()
    yield from _lives()
    yield Picture("coin.png", 40, 40, coin(20, 20, 20))
    # White, for the game to tint.
    need = plate(220, 54, WHITE, "Not enough coins", "coin", size=19)
    yield Picture("need_coins.png", 220, 54, need)
    empty = rect(0, 0, 50, 50, darker(DARK_GREY), 9) + icon("user", 25, 25, 32, GREY)
    yield Picture("icons/usr_img_light.png", 50, 50, empty)
    yield Picture("title_tiles.png", 280, 100, _title(140, 28))
    loading = backdrop(320, 570) + _title(160, 230) + text(160, 345, "Loading...", 18, ICE)
    yield Picture("loading_bg.jpg", 320, 570, loading, scales=(1, 2))
    yield Picture("loading_bg.png", 320, 570, loading, scales=(1,))
