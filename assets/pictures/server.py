"""What the local server serves: the sample players' portraits and the house ad, in two sizes."""

from art import Picture, backdrop, circle, clipped, ellipse, group, path, plate, rect, sparkle, text, tile_word
from art.palette import (AMBER, BRONZE, BROWN, CREAM, GREEN, ICE, INK, KIWI, LIGHT_GREY, MANILA, MARINE, NAVY, ORANGE,
                         PINK, PURPLE, RED, SKY, WHITE, darker, lighter)

# Hair, as what lies behind the head and what lies over the brow.
FRINGE = "M28 46Q26 18 50 18T72 46Q66 34 58 31Q44 39 28 46Z"
PARTING = "M28 48Q26 18 50 18T72 48Q60 41 50 29Q40 41 28 48Z"
CROP = "M29 42Q28 19 50 19T71 42Q66 31 50 31T29 42Z"
LONG = "M24 46Q24 15 50 15T76 46L79 80H21Z"
BUN = "M39 15a11 11 0 1 0 22 0a11 11 0 1 0-22 0Z"
CLOUD = "M19 38a31 29 0 1 0 62 0a31 29 0 1 0-62 0Z"

# ground, skin, shirt, hair colour, hair behind, hair in front, glasses
PORTRAITS = [
    (ICE, "#f3c9a5", RED, BROWN, "", FRINGE, False),
    (MANILA, "#8d5a3a", MARINE, INK, CLOUD, CROP, False),
    (KIWI, "#f7d7bd", PURPLE, ORANGE, LONG, PARTING, False),
    (lighter(PINK, 0.7), "#c68b5e", GREEN, INK, "", CROP, True),
    (SKY, "#e8b48c", NAVY, LIGHT_GREY, BUN, PARTING, True),
    (lighter(ORANGE, 0.45), "#dba77c", MARINE, darker(BRONZE, 0.7), LONG, FRINGE, False),
]


def portrait(ground, skin, shirt, hair, behind, in_front, glasses):
    drawing = rect(0, 0, 100, 100, ground) + path(behind, hair)
    drawing += ellipse(50, 103, 36, 27, shirt) + rect(42, 62, 16, 22, darker(skin, 0.12), 8)
    drawing += ellipse(50, 47, 21, 24, skin) + path(in_front, hair)
    for x in (41, 59):
        drawing += circle(x, 49, 2.4, INK)
        if glasses:
            drawing += circle(x, 49, 7.6, "none", stroke=INK, stroke_width=2.2)
    return drawing + path("M43 59H57Q56 66 50 66T43 59Z", WHITE)


def house_ad():
    drawing = clipped(rect(0, 0, 300, 250, WHITE), backdrop(300, 250, (darker(PURPLE, 0.55), PURPLE)))
    drawing += text(150, 32, "Words are better", 26)
    drawing += tile_word(150, 88, "SHARED", 41)
    drawing += text(150, 146, "Show Glyph Tumble to a friend", 17, CREAM, fit=280)
    drawing += group(plate(170, 46, AMBER, "Learn more"), x=65, y=178)
    drawing += sparkle(34, 200, 13) + sparkle(266, 200, 13)
    return drawing + rect(2, 2, 296, 246, "none", stroke=WHITE, stroke_width=4, stroke_linejoin="miter")


def house_ad_full():
    """The same ad for a whole portrait screen, drawn at twice the design size so that it stays sharp."""
    drawing = backdrop(320, 568, (darker(PURPLE, 0.55), PURPLE))
    drawing += text(160, 150, "Words are better", 34)
    drawing += tile_word(160, 226, "SHARED", 44)
    drawing += text(160, 318, "Show Glyph Tumble to a friend", 20, CREAM, fit=280)
    drawing += text(160, 350, "and see who gets further", 16, CREAM, fit=280)
    drawing += group(plate(200, 54, AMBER, "Learn more"), x=60, y=410)
    drawing += sparkle(32, 437, 15) + sparkle(288, 437, 15)
    return group(drawing, scale=2)


def pictures():
    for number, features in enumerate(PORTRAITS, 1):
        yield Picture(f"server/profile_{number}.jpg", 100, 100, portrait(*features), scales=(1,))
    yield Picture("server/house_ad.png", 300, 250, house_ad(), scales=(1,))
    yield Picture("server/house_ad_full.png", 640, 1136, house_ad_full(), scales=(1,))
