"""The drawing library. Everything here returns SVG text, so drawings are joined with +."""

from art import palette
from art.icons import ICONS, icon
from art.picture import Picture, mask, sheet
from art.plates import button_pair, disc_button, plate, tile
from art.shapes import (circle, clipped, ellipse, gradient, group, line, path, polar, polygon, rays,
                        rect, sparkle, star, text)

__all__ = ["ICONS", "Picture", "button_pair", "circle", "clipped", "disc_button", "ellipse",
           "gradient", "group", "icon", "line", "mask", "palette", "path", "plate", "polar",
           "polygon", "rays", "rect", "sheet", "sparkle", "star", "text", "tile"]
