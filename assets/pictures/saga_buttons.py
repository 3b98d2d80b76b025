"""The buttons of the saga layer's modals, its settings corner and the new-user screen."""

from art import Picture, button_pair, circle, disc_button, ellipse, group, icon, line, plate
from art.palette import AMBER, GREEN, GREY, MARINE, NAVY, NIGHT, ORANGE, RED, SKY, darker

NEUTRAL = darker(SKY, 0.15)

SETTINGS = [
    ("facebook_connect", NAVY, "Friends", "friends"),
    ("howto", NEUTRAL, "How to", "play"),
    ("faq", NEUTRAL, "FAQ", "help"),
    ("account", MARINE, "Account", "user"),
    ("more_coins", AMBER, "Coins", "coin"),
    ("reset", RED, "Reset", "refresh"),
    ("username", MARINE, "Name", "pencil"),
    ("password", MARINE, "Password", "key"),
    ("login_wide", GREEN, "Log in", "login"),
]
LEVEL = [
    ("retry", 130, 54, ORANGE, "Retry", "refresh"),
    ("next", 130, 54, GREEN, "Next", "play"),
    ("invite", 180, 48, GREEN, "Invite friends", "friends"),
    ("cancel", 86, 42, MARINE, "Cancel", None),
    ("exit", 86, 42, RED, "Exit", "exit"),
]
NEW_USER = [
    ("fb_login", 200, 54, NAVY, "Social log-in", "friends"),
    ("continue_btn", 200, 54, GREEN, "Continue", "play"),
    ("contact_btn", 124, 32, MARINE, "Contact us", "mail"),
]
# These stand right under the score box, so their pictures bring a gap of their own.
UNDER_SCORE = [
    ("icons/exit", 86, RED, "Exit", "exit"),
    ("buttons/rematch", 104, GREEN, "Play", "refresh"),  # again after a level, and on from a dialog within one
]
CORNER = [("info", MARINE, "info"), ("settings", MARINE, "gear"), ("login", RED, "exit")]


def _under_score():
    for name, width, colour, label, glyph in UNDER_SCORE:
        for suffix, pressed in (("", False), ("_down", True)):
            yield Picture(f"{name}{suffix}.png", width, 48, group(plate(width, 42, colour, label, glyph, pressed), y=6))


def _corner_button(name, colour, glyph, pressed=False, extra=""):
    """A little smaller than its picture, so that neighbours do not touch."""
    return Picture(f"buttons/{name}.png", 40, 40, group(disc_button(36, colour, glyph, pressed), x=2, y=2) + extra)


def _corner():
    for name, colour, glyph in CORNER:
        yield _corner_button(name, colour, glyph)
        yield _corner_button(f"{name}_down", colour, glyph, pressed=True)
    slash = line([(10, 9), (30, 29)], GREY, 6) + line([(10, 9), (30, 29)], RED, 3)
    for name in ("sound", "music"):  # The pressed face is also the mark of a switch that is off.
        yield _corner_button(name, GREEN, name)
        yield _corner_button(f"{name}_down", GREY, name, extra=slash)
    # The screen's corner falls on (187, 169) of the open panel, and on (87, 74) of the toggle.
    yield Picture("corner_bg.png", 192, 174, ellipse(187, 169, 150, 135, SKY) + ellipse(187, 169, 146, 131, NIGHT))
    toggle = circle(87, 74, 60, ORANGE) + circle(87, 74, 56, AMBER) + icon("gear", 64, 51, 30, NIGHT)
    yield Picture("buttons/corner_off.png", 92, 79, toggle)


def pictures():
    for name, colour, label, glyph in SETTINGS:
        yield from button_pair(f"buttons/{name}", 120, 46, colour, label, glyph, size=16)
    for name, *look in LEVEL:
        yield from button_pair(f"buttons/{name}", *look)
    for name, *look in NEW_USER:
        yield from button_pair(f"buttons/{name}", *look, suffixes=("_up", "_down"))
    yield from _under_score()
    for suffix, pressed in (("", False), ("_down", True)):
        yield Picture(f"icons/login_icon{suffix}.png", 54, 54, group(disc_button(44, MARINE, "exit", pressed), x=5, y=5))
    yield from _corner()
