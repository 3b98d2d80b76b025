"""The colours of the game's colour roles, and a few in-between tones for art."""

WHITE = "#ffffff"
BLACK = "#000000"
INK = "#191919"
DARK_GREY = "#646464"
GREY = "#969696"
LIGHT_GREY = "#dcdcdc"

NIGHT = "#081a45"
NAVY = "#0c2c7c"
MARINE = "#096ea5"
SKY = "#3db4f5"
ICE = "#d2e6ff"

AMBER = "#fabc00"
GOLD = "#e6cc80"
MANILA = "#fae691"
CREAM = "#fdfac5"
ORANGE = "#f7861e"
BRONZE = "#cb7918"
BROWN = "#6e3c1e"
RED = "#ff4208"
BLOOD = "#9b0000"

GREEN = "#0ab900"
LIME = "#7dff0c"
KIWI = "#cef98a"
PURPLE = "#a335ee"
PINK = "#e600dc"

FESTIVE = (AMBER, SKY, RED, LIME, PURPLE, WHITE)


def mix(colour, other, amount):
    """`colour` moved towards `other`; `amount` runs from 0 to 1."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def darker(colour, amount=0.28):
    return mix(colour, BLACK, amount)


def lighter(colour, amount=0.28):
    return mix(colour, WHITE, amount)


def ink_on(colour):
    """The colour of a label that reads well on `colour`."""
    red, green, blue = bytes.fromhex(colour[1:])
    return INK if 0.299 * red + 0.587 * green + 0.114 * blue > 170 else WHITE
