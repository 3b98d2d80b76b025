"""The mask that clips a web page to its frame."""

from art import mask, rect
from art.palette import WHITE


def pictures():
    yield mask("core/masks/frame_mask.png", 256, 256, rect(1, 1, 254, 254, WHITE))
