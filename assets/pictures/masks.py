"""The masks of the screen changes."""

from art import circle, mask
from art.palette import BLACK, WHITE

# The radius is the diagonal of the tallest screen, 320 x 570, so a disc covers it from any start.
DISC_RADIUS = 654


def _disc(path, colour, ground):
    middle = DISC_RADIUS + 4
    return mask(path, 2 * middle, 2 * middle, circle(middle, middle, DISC_RADIUS, colour), ground)


def pictures():
    yield _disc("core/masks/circle_mask.png", WHITE, BLACK)
    yield _disc("core/masks/circle_mask_invert.png", BLACK, WHITE)
