"""The hidden-object game: its top bars, the status panel's trim, the wand and the smoke bomb."""

import random

from art import (Picture, circle, disc_button, gradient, group, icon, line, plate, polar, rays, rect, sheet,
                 sparkle, star, text, tile_word)
from art.palette import (AMBER, BRONZE, CREAM, DARK_GREY, GREY, ICE, LIGHT_GREY, MARINE, NAVY, NIGHT, ORANGE,
                         PURPLE, RED, WHITE, darker)

TITLED_BARS = [("newmatch", "New Match", "plus"), ("match", "Match", "friends"), ("PickaRoom", "Pick a Room", "search")]


def _bar(name, face):
    ground = rect(0, 0, 320, 44, darker(MARINE)) + rect(0, 0, 320, 41, MARINE)
    return Picture(f"{name}.png", 320, 44, ground + face)


def _top_bars():
    for name, title, glyph in TITLED_BARS:
        yield _bar(f"top_bar_{name}", icon(glyph, 155 - 5.6 * len(title), 20.5, 20, AMBER) + text(173, 20.5, title, 19, ICE))
    logo = tile_word(104, 20, "GLYPH", 15) + tile_word(203, 20, "TUMBLE", 15, first_colour=3)
    yield _bar("top_bar", logo)
    yield _bar("top_bar_free", logo + group(plate(30, 12, AMBER, size=8) + text(15, 5, "FREE", 8, NIGHT), x=236, y=28, rotate=-5))
    for name, glyph in (("refresh-topbar", "refresh"), ("arrow-left", "arrow_left")):
        yield Picture(f"icons/{name}.png", 39, 39, group(disc_button(31, ICE, glyph, ink=NAVY), x=4, y=4))


def _wand():
    """Held at the bottom left corner."""
    handle = line([(6, 58), (42, 22)], NIGHT, 9) + line([(6, 58), (42, 22)], PURPLE, 6) + line([(6, 58), (13, 51)], WHITE, 6)
    tip = group(star(0, 1.5, 15, BRONZE, rounding=1.5), star(0, 0, 15, AMBER, rounding=1.5), star(0, 0, 7, CREAM),
                x=44, y=20, rotate=20)
    return Picture("room/magic_wand.png", 64, 64, handle + tip + sparkle(17, 14, 6) + sparkle(55, 48, 5))


def _glow():
    halo = gradient(lambda fill: circle(40, 40, 40, fill), CREAM, AMBER + "90", AMBER + "00", radial=True)
    return Picture("room/starburst.png", 80, 80, halo + star(40, 40, 38, CREAM, tips=12, inner=0.4, opacity=0.55))


def _smoke_bomb(t):
    """A flash of fire that billows out into smoke."""
    chance = random.Random(4)
    reach = 1 - (1 - t) ** 3

    def puffs(count, distance, size, colour):
        return "".join(circle(*polar(0, -10 * t, distance * reach * chance.uniform(0.8, 1), 360 * (i + chance.random() / 2) / count),
                              size * (0.3 + 0.7 * reach) * chance.uniform(0.8, 1), colour) for i in range(count))

    smoke = puffs(11, 78, 38, DARK_GREY) + puffs(8, 52, 38, GREY) + puffs(5, 24, 34, LIGHT_GREY)
    blaze = max(0, min(0.25 + 7 * t, 2.4 * (0.6 - t), 1))
    fire = group(rays(0, 0, 118, AMBER, 10, opacity=0.6), star(0, 0, 92, RED, 10, 0.62), star(0, 0, 70, ORANGE, 10, 0.62),
                 star(0, 0, 48, AMBER, 10, 0.62), circle(0, 0, 20, CREAM), scale=blaze, rotate=70 * t) if blaze else ""
    return group(smoke, fire, x=128, y=130, opacity=min(1, 3 * (1 - t)))


def pictures():
    yield from _top_bars()
    yield Picture("room/header_bar.png", 320, 4, rect(0, 0, 320, 4, BRONZE) + rect(0, 0, 320, 2.5, AMBER))
    yield _wand()
    yield _glow()
    yield sheet("sprite_sheets/bomb_flame.png", 256, 256, 32, 8, _smoke_bomb)
