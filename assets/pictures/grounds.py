"""Screen backgrounds, and the panels and tabs that stand on them."""

from art import Picture, backdrop, rect
from art.palette import DARK_GREY, ICE, MARINE, ORANGE, SKY, WHITE, darker, mix

PANEL = mix(WHITE, ICE, 0.35)


def _slices(names, lengths, breadth, drawing, across):
    """Cuts one drawing into consecutive pieces, of which the game stretches the middle one."""
    start = 0
    for name, length in zip(names, lengths):
        width, height = (length, breadth) if across else (breadth, length)
        shift = f"{-start} 0" if across else f"0 {-start}"
        yield Picture(name, width, height, f'<g transform="translate({shift})">{drawing}</g>')
        start += length


def _gloss():
    """Lies over a coloured button 28 high at (3, 2), and is tinted black when that is pressed."""
    sheen = rect(3, 2, 17, 28, WHITE, 3, opacity=0.2) + rect(3, 2, 17, 25, WHITE, 3, opacity=0.12)
    names = [f"buttons/button_{piece}.png" for piece in ("left", "middle", "right")]
    return _slices(names, (8, 8, 7), 32, sheen, across=True)


def _popup():
    panel = rect(0, 3, 250, 47, darker(DARK_GREY), 12) + rect(0, 0, 250, 47, DARK_GREY, 12)
    names = [f"menu_pages/menu_popup_{piece}.png" for piece in ("top", "mid", "bot")]
    return _slices(names, (20, 10, 20), 250, panel, across=False)


def _panel():
    panel = rect(0, -10, 308, 30, mix(ICE, MARINE, 0.35), 8) + rect(0, -10, 308, 27, PANEL, 7)
    return _slices(("menu_pages/menu_bgbody.png", "menu_pages/menu_bottomcap.png"), (10, 10), 308, panel,
                   across=False)


def _tabs():
    yield Picture("menu_tab.png", 136, 28, rect(0, 0, 136, 40, darker(SKY, 0.15), 9))
    yield Picture("menu_tab_b.png", 136, 28, rect(0, -12, 136, 40, darker(ORANGE), 9) + rect(0, -12, 136, 37, ORANGE, 9))
    names = [f"tab_{piece}.png" for piece in ("left", "middle", "right")]
    yield from _slices(names, (10, 10, 10), 30, rect(0, 0, 30, 40, darker(SKY, 0.15), 9), across=True)


def pictures():
    for name in ("background.png", "menu_bg.png", "menu_bg.jpg"):
        yield Picture(name, 320, 570, backdrop(320, 570), scales=(1, 2))
    for family in (_gloss, _popup, _panel, _tabs):
        yield from family()
