"""The top bar, the navigation bar and the match column."""

from art import Picture, button_pair, disc_button, group, icon, plate, rect, text, tile_word
from art.palette import AMBER, GREEN, GREY, ICE, MARINE, NAVY, NIGHT, RED, SKY, WHITE, darker

NAVIGATION = [("leaderboard", "Leaders", "podium"), ("store", "Store", "cart"),
              ("help", "Help", "help"), ("settings", "Settings", "gear")]
MATCH = [("chat", MARINE), ("block", RED), ("play", GREEN)]


def _bar(path, height):
    return Picture(path, 320, height, rect(0, 0, 320, height, darker(MARINE)) + rect(0, 0, 320, height - 3, MARINE))


def _top_bar():
    yield _bar("topbar_bg.png", 43)
    yield _bar("topbar_bg_tall.png", 60)
    # The logo hangs from 3 units down, so its tiles keep to the top of the picture.
    logo = tile_word(44, 17, "GLYPH", 15) + tile_word(143, 17, "TUMBLE", 15, first_colour=3)
    yield Picture("top_logo.png", 196, 45, logo)
    free = group(plate(34, 13, AMBER, "FREE", size=9), x=158, y=28, rotate=-5)
    yield Picture("top_logo_free.png", 196, 45, logo + free)
    for name in ("refresh", "home", "back"):
        yield Picture(f"buttons/button_{name}_icon.png", 30, 30, disc_button(30, ICE, name, ink=NAVY))
    yield Picture("icons/refresh_white.png", 25, 25, icon("refresh", 12.5, 12.5, 17))


def _navigation():
    for name, label, glyph in NAVIGATION:
        for suffix, ground, rim, ink in (("UP", NIGHT, NAVY, ICE), ("DN", MARINE, AMBER, WHITE)):
            face = rect(0, 0, 80, 48, ground) + rect(0, 0, 80, 3, rim)
            face += icon(glyph, 40, 19, 21, SKY if suffix == "UP" else AMBER) + text(40, 39, label, 11, ink)
            yield Picture(f"buttons/buttonbar_{name}_{suffix}.png", 80, 48, face)
    yield Picture("menu_pages/menu_sidebar_RT_plain.png", 64, 480, rect(0, 0, 64, 480, NIGHT) + rect(0, 0, 3, 480, NAVY))


def _match_column():
    def inset(picture):
        return Picture(picture.path, 80, 48, group(picture.body, x=8, y=3))

    for name, colour in MATCH:
        yield from map(inset, button_pair(f"buttons/matchstats_{name}", 64, 44, colour, glyph=name, suffixes=("_UP", "_DN")))
        yield Picture(f"buttons/matchstats_text_{name}.png", 60, 16, text(30, 9, name.title(), 13))
    yield inset(Picture("buttons/matchstats_play_IN.png", 64, 44, plate(64, 44, GREY, glyph="play", ink=darker(GREY))))


def _share_strip():
    # Low in its square, to stay clear of the word above it.
    yield Picture("core/icons/share_white.png", 25, 25, icon("share", 12.5, 15.5, 19))
    yield Picture("ex_play.png", 12, 12, icon("close", 6, 6, 14, weight=4.2))


def pictures():
    for family in (_top_bar, _navigation, _match_column, _share_strip):
        yield from family()
