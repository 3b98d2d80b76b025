"""Buttons and letter tiles: a flat face on a darker lip, which sinks when pressed."""

from art.icons import icon
from art.palette import darker, ink_on
from art.picture import Picture
from art.shapes import group, rect, text


def _caption(width, height, label, glyph, ink, size):
    middle = height / 2
    if not glyph:
        return text(width / 2, middle, label, size, ink, fit=width - 14)
    if not label:
        return icon(glyph, width / 2, middle, 0.62 * min(width, height), ink)
    indent = 0.9 * height
    return (icon(glyph, 0.55 * height, middle, 0.58 * height, ink)
            + text((indent + width - 4) / 2, middle, label, size, ink, fit=width - indent - 12))


def plate(width, height, colour, label="", glyph=None, pressed=False, radius=None, ink=None, size=None):
    """A plate that fills (0, 0, width, height), with a label, an icon, both or neither."""
    lip = min(4, max(2, round(height * 0.08)))
    face = height - lip
    radius = min(10, height * 0.22) if radius is None else radius
    caption = _caption(width, face, label, glyph, ink or ink_on(colour), size or 0.46 * face)
    if pressed:
        return group(rect(0, 0, width, face, darker(colour, 0.18), radius), caption, y=lip)
    return rect(0, lip, width, face, darker(colour), radius) + rect(0, 0, width, face, colour, radius) + caption


def disc_button(size, colour, glyph=None, pressed=False, label="", ink=None):
    """A round plate that fills (0, 0, size, size)."""
    return plate(size, size, colour, label, glyph, pressed, radius=size / 2, ink=ink)


def tile(cx, cy, size, letter, colour, rotate=0, ink=None):
    """A letter tile centred on (cx, cy)."""
    face = plate(size, size, colour, radius=0.16 * size)
    face += text(size / 2, 0.46 * size, letter, 0.64 * size, ink or ink_on(colour))
    return group(group(face, x=-size / 2, y=-size / 2), x=cx, y=cy, rotate=rotate)


def button_pair(name, width, height, colour, label="", glyph=None, suffixes=("", "_down"), **options):
    """The resting and the pressed picture of a button; `name` has no extension."""
    for suffix, pressed in zip(suffixes, (False, True)):
        yield Picture(f"{name}{suffix}.png", width, height,
                      plate(width, height, colour, label, glyph, pressed, **options))
