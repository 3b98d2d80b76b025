"""The controls of the ad break."""

from art import Picture, button_pair, circle, icon
from art.palette import GREEN, NIGHT, WHITE


def pictures():
    yield from button_pair("buttons/continue", 230, 56, GREEN, "Continue", "play")
    # A light ring round a dark disc shows on any ad; the clear margin widens the target for a finger.
    yield Picture("revmob/close_button.png", 48, 48,
                  circle(24, 24, 17, WHITE) + circle(24, 24, 14.5, NIGHT) + icon("close", 24, 24, 17))
