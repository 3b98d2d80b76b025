"""The drawing library. Everything here returns SVG text, so drawings are joined with +."""

from art import palette
from art.emblems import backdrop, coin, tile_word
from art.icons import ICONS, icon
from art.picture import Picture, mask, sheet
from art.plates import button_pair, disc_button, plate, tile
from art.shapes import (circle, clipped, ellipse, gradient, group, line, path, polar, polygon, rays,
                        rect, sparkle, star, text)
