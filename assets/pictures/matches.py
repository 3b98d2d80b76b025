"""The match summary: its header, its frame and its buttons."""

from art import Picture, button_pair, circle, disc_button, group, icon, plate, rect, text
from art.palette import AMBER, GREEN, ICE, INK, MARINE, NAVY, SKY, WHITE, darker

# They join the wheel game's round Play, Chat and Block.
ROUND = [("done", GREEN, "check"), ("unblock", ICE, "unlock")]


def _button_line():
    for name, colour, glyph in ROUND:
        for suffix, pressed in (("", False), ("_down", True)):
            yield Picture(f"buttons/{name}{suffix}.png", 64, 64, group(disc_button(58, colour, glyph, pressed), x=3, y=3))


def _favourite():
    """The pressed face is also the mark of a player who is a favourite."""
    for suffix, colour, ink in (("UP", NAVY, ICE), ("DN", AMBER, INK)):
        face = plate(55, 24, colour) + icon("star", 9, 11, 10, ink) + text(34, 11, "Favorite", 9, ink, fit=38)
        yield Picture(f"buttons/favorite_{suffix}.png", 55, 24, face)


def _header():
    ground = rect(0, 0, 290, 90, MARINE, 10) + rect(0, 65, 290, 3, darker(MARINE))
    return Picture("matchstat_menu_bg.png", 290, 68, ground + circle(145, 46, 14, AMBER) + text(145, 46, "VS", 13, INK))


def pictures():
    yield _header()
    # Its ground is the colour of the filler that continues it.
    yield Picture("matchstat_frame_bottom.png", 320, 28, rect(0, 0, 320, 28, NAVY) + rect(0, 0, 320, 3, SKY))
    yield Picture("checkmark.png", 18, 18, icon("check", 9, 9, 18, WHITE, weight=4.5))
    yield from _button_line()
    yield from _favourite()
    yield from button_pair("buttons/bonus_coins", 104, 42, AMBER, "Bonus", "coin")
