"""The small pictures of the interface kit."""

from art import Picture, circle, coin, icon, polygon, star, tile
from art.palette import AMBER, INK, MARINE, RED, SKY, WHITE


def _close(path, size):
    middle = size / 2
    disc = circle(middle, middle, middle, WHITE) + circle(middle, middle, 0.86 * middle, INK)
    return Picture(path, size, size, disc + icon("close", middle, middle, 0.56 * size, weight=4.2))


def _arrow(width, height, shaft, head):
    """Points right; the height puts the shaft where a callout sets its caption."""
    middle, neck = height / 2, 0.76 * width
    outline = [(2, middle - shaft), (neck, middle - shaft), (neck, middle - head), (width - 2, middle),
               (neck, middle + head), (neck, middle + shaft), (2, middle + shaft)]
    return Picture(f"arrow_{width}.png", width, height, polygon(outline, MARINE, stroke=WHITE, stroke_width=2))


def pictures():
    yield _close("core/menu_pages/menu_popup_close.png", 20)
    yield _close("core/ex.png", 26)
    yield _arrow(70, 36, shaft=11.5, head=16.5)
    yield _arrow(120, 62, shaft=16.5, head=24)
    for path, size in (("coin_small.png", 16), ("coin_big.png", 32), ("buttons/currency/coins.png", 50)):
        yield Picture(path, size, size, coin(size / 2, size / 2, size / 2))
    yield Picture("round_notification_bg.png", 17, 17, circle(8.5, 8.5, 8.5, WHITE) + circle(8.5, 8.5, 7.3, RED))
    yield Picture("reload_icon.png", 30, 30, icon("refresh", 15, 15, 30))
    yield Picture("forward.png", 12, 18, icon("forward", 6, 9, 18, SKY, weight=4))
    yield Picture("star_tiny.png", 12, 12, star(6, 6.5, 5.4, WHITE, rounding=0.5))
    yield Picture("loading_icon.png", 56, 56, tile(28, 28, 54, "G", AMBER))
    yield Picture("icons/unread.png", 12, 12, circle(6, 6, 6, SKY))
    yield Picture("icons/achievements_icon.png", 20, 20, icon("trophy", 10, 10, 19, AMBER, weight=2))
