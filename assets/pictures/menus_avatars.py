"""The numbered avatars, which are letter tiles with faces, and what goes with a profile picture."""

from art import Picture, circle, clipped, group, icon, mask, path, plate, rect
from art.palette import AMBER, GREEN, ICE, INK, KIWI, MARINE, ORANGE, PINK, PURPLE, RED, SKY, WHITE, lighter, mix


def _stroke(data):
    return path(data, stroke=INK, stroke_width=3.2)


EYES = {
    "open": circle(22, 24, 4, INK) + circle(43, 24, 4, INK),
    "wink": circle(22, 24, 4, INK) + _stroke("M38 25q5-5 10 0"),
    "happy": _stroke("M17 26q5-7 10 0M38 26q5-7 10 0"),
    "shades": path("M11 18h43v5q0 9-10 9t-10-9h-3q0 9-10 9t-10-9Z", INK),
}
MOUTHS = {
    "smile": _stroke("M21 40q11.5 11 23 0"),
    "grin": path("M19 38h27q-1 14-13.5 14T19 38Z", INK) + path("M22.5 40.5h20l-1 3.5h-18Z", WHITE),
    "smirk": _stroke("M24 45q11 3 19-5"),
    "gasp": circle(32.5, 44, 6, INK),
}
AVATARS = [
    (SKY, "open", "smile"), (AMBER, "happy", "grin"), (KIWI, "wink", "smile"), (lighter(PINK, 0.6), "open", "gasp"),
    (ORANGE, "shades", "smirk"), (lighter(PURPLE, 0.4), "wink", "grin"), (lighter(GREEN, 0.3), "shades", "smile"),
    (lighter(RED, 0.35), "happy", "smirk"),
]


def _face(colour, eyes, mouth):
    return plate(65, 65, colour, radius=12) + EYES[eyes] + MOUTHS[mouth]


def pictures():
    for number, features in enumerate(AVATARS, 1):
        yield Picture(f"core/icons/avatars/avatar_{number}.png", 65, 65, _face(*features))
    yield Picture("core/icons/avatars/avatar_smile.png", 34, 34, group(_face(AMBER, "open", "smile"), scale=34 / 65))
    ground = rect(0, 0, 50, 50, ICE, 4)
    yield Picture("core/icons/facebook_default_icon.png", 50, 50,
                  clipped(ground, ground, icon("user", 25, 31, 48, mix(ICE, MARINE, 0.5))))
    yield mask("avatar_mask.png", 87, 87, rect(1, 1, 85, 85, WHITE, 12), scales=(1, 2))
    yield Picture("avatar_frame.png", 67, 67, rect(6.5, 6.5, 54, 54, "none", 9, stroke=WHITE, stroke_width=5))
