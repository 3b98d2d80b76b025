"""The masks of the screen changes, the tile decay and the tutorial."""

from art import Picture, circle, group, line, mask, polar, polygon, rect
from art.palette import BLACK, WHITE, mix

# The radius is the diagonal of the tallest screen, 320 x 570, so a disc covers it from any start.
DISC_RADIUS = 654


def _disc(path, colour, ground):
    middle = DISC_RADIUS + 4
    return mask(path, 2 * middle, 2 * middle, circle(middle, middle, DISC_RADIUS, colour), ground)


def _decay():
    """What is left of a decayed tile: a dim burr with one long thorn, and a few crumbs.

    It is drawn as it ends up, at 1.5 times the picture's size, where it must still fit into a 50-unit
    tile at any angle. The thorn points up, which is where the next tile lies at rotation 0.
    """
    rim, core, crumb = (mix(BLACK, WHITE, shown) for shown in (0.36, 0.56, 0.26))
    thorns = [polar(0, 0, 11.5 if i % 2 else 15, 22.5 * i) for i in range(1, 16)]
    burr = polygon(thorns, rim, rounding=1) + circle(0, 0, 10, core)
    burr += polygon([(0, -23.5), (7, -5), (-7, -5)], core, rounding=1)
    crumbs = (circle(*polar(0, 0, 20.5, angle), size, crumb)
              for angle, size in ((68, 1.7), (157, 1.2), (203, 1.9), (292, 1.3)))
    return mask("pointed_infection_mask.png", 40, 40, group(burr, *crumbs, x=20, y=20, scale=1 / 1.5),
                scales=(1, 2, 4))


def _chevrons(colour, width):
    """Three that lead upwards, around their middle."""
    return "".join(line([(-15, y + 7), (0, y - 7), (15, y + 7)], colour, width) for y in (-35, -12, 11))


def _spotlight():
    """A hole as high as the Find bar, 160 units above the centre, and chevrons that lead up to it."""
    holes = group(rect(-157, -185, 314, 50, BLACK, 25), group(_chevrons(BLACK, 7), y=-80), x=160, y=200)
    return mask("elipse_mask_arrows.png", 320, 400, holes, WHITE, scales=(1, 2))


def _swipe():
    """A swipe over five tiles, in units from the middle of the board."""
    stops = [(-125, -75), (-75, -75), (-25, -25), (25, -25), (75, 25)]
    trail = line([*stops, (115, 25)], BLACK, 15) + "".join(circle(x, y, 21, BLACK) for x, y in stops)
    head = polygon([(112, 8), (136, 25), (112, 42)], BLACK, rounding=2)
    # The tutorial squeezes the picture and shows it off centre; this undoes both.
    holes = f'<g transform="translate(200 130) scale({1 / 0.8} {1 / 0.7}) translate(15 30)">{trail}{head}</g>'
    return mask("path_mask.png", 400, 260, holes, WHITE, scales=(1, 2))


def pictures():
    yield _disc("core/masks/circle_mask.png", WHITE, BLACK)
    yield _disc("core/masks/circle_mask_invert.png", BLACK, WHITE)
    yield _decay()
    yield _spotlight()
    yield Picture("tutorial_arrows.png", 40, 100, group(_chevrons(WHITE, 8), x=20, y=50))
    yield _swipe()
