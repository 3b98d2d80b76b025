"""The rows of the menu lists, the switch and the sunken panel."""

from art import Picture, circle, disc_button, gradient, group, icon, plate, rect
from art.palette import GREEN, GREY, ICE, MARINE, NAVY, NIGHT, ORANGE, PINK, PURPLE, RED, SKY, WHITE, darker, lighter

ROW_ICONS = [
    ("core/icons/sound_icon", "sound", darker(SKY, 0.15)),
    ("core/icons/music_icon", "music", PURPLE),
    ("core/icons/vibrate_icon", "vibrate", darker(PINK, 0.15)),
    ("core/icons/randoms_icon", "dice", GREEN),
    ("core/icons/notification_icon", "bell", RED),
    ("core/icons/login_icon", "login", MARINE),
    ("core/icons/settings_icon", "pencil", ORANGE),
    ("core/icons/password_icon", "key", NAVY),
]
HELP_ICONS = [("info_block_icon", "info", GREEN), ("sound_icon", "sound", ORANGE), ("sound_icon_down", "mute", GREY)]
LAMPS = [("green", GREEN, "check"), ("red", RED, "close"), ("grey", GREY, "minus")]


def _sunken_panel():
    """Twice the size at which it is shown. The pieces overlap by a unit, so they are opaque."""
    for piece, top in (("top", 0), ("mid", -30), ("bot", -66)):
        panel = rect(0, top, 580, 90, MARINE, 20) + rect(4, top + 4, 572, 82, NIGHT, 16)
        yield Picture(f"menu_pages/embossed_bg_{piece}.png", 580, 24, panel, scales=(1, 2))


def pictures():
    for path, glyph, colour in ROW_ICONS:
        yield Picture(f"{path}.png", 34, 34, plate(34, 34, colour, glyph=glyph, ink=WHITE))
    for name, glyph, colour in HELP_ICONS:
        yield Picture(f"icons/{name}.png", 54, 54, group(disc_button(44, colour, glyph, ink=WHITE), x=5, y=5))
    # One unit wide: the row stretches it. The shade at its foot sets a row off from the next.
    shade = gradient(lambda fill: rect(-4, 1, 9, 54, fill), WHITE + "e0", lighter(ICE, 0.6) + "e0", lighter(ICE, 0.2) + "e0")
    yield Picture("button_gradient.png", 1, 60, shade, scales=(1,))
    for name, colour, glyph in LAMPS:
        lamp = circle(15, 15, 15, WHITE) + circle(15, 15, 13, colour) + icon(glyph, 15, 15, 15, weight=4)
        yield Picture(f"icons/difficulty_{name}.png", 30, 30, lamp)
    yield from _sunken_panel()
