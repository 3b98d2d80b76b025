"""The store's rows, the padlocks of the categories and the coin modal's hoard."""

from art import Picture, coin, ellipse, group, icon, plate, rays, rect, sparkle
from art.palette import AMBER, BRONZE, CREAM, DARK_GREY, GREEN, NAVY, ORANGE, PURPLE, WHITE, darker

ROW_ICONS = [
    ("icons/store_icon", "cart", PURPLE, WHITE),
    ("icons/lock", "lock", ORANGE, WHITE),
    ("core/icons/lock_gold", "lock", NAVY, AMBER),
    ("core/icons/lock_unlock", "unlock", GREEN, WHITE),
]
# From the back to the front: x, the ground's y, coins.
STACKS = [(72, 88, 8), (108, 90, 6), (38, 96, 4), (142, 98, 3)]


def _stack(x, ground, coins):
    def layer(i):
        cx, y = x + (-1.5, 1, 0, 2)[i % 4], ground - 7 * i
        return (ellipse(cx, y, 19, 7, BRONZE) + rect(cx - 19, y - 5, 38, 5, BRONZE)
                + ellipse(cx, y - 5, 19, 7, AMBER))

    return "".join(map(layer, range(coins)))


def _hoard():
    glints = (sparkle(x, y, size, CREAM) for x, y, size in ((26, 42, 8), (112, 22, 10), (154, 52, 6)))
    drawing = (group(rays(0, 0, 58, WHITE, opacity=0.08), x=90, y=58) + ellipse(90, 102, 82, 11, darker(DARK_GREY))
               + "".join(_stack(*stack) for stack in STACKS) + coin(76, 91, 17) + coin(108, 96, 13))
    return Picture("coin_hoard.png", 180, 116, drawing + "".join(glints))


def pictures():
    for path, glyph, colour, ink in ROW_ICONS:
        yield Picture(f"{path}.png", 36, 36, plate(36, 36, colour) + icon(glyph, 18, 16.5, 22, ink))
    yield Picture("icons/money_icon.png", 36, 36, plate(36, 36, GREEN) + coin(18, 16.5, 12.5))
    yield _hoard()
