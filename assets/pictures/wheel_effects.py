"""The wheel game's fireworks, its cheer for a jackpot, and its running lights."""

from art import circle, group, line, polar, rays, sheet, sparkle, star, text
from art.palette import AMBER, CREAM, FESTIVE, LIME, NIGHT, RED, SKY, WHITE, darker, mix


def _shell(t, x, y, radius, colours, sparks):
    """One burst, which lasts while 0 < t < 1."""
    if not 0 < t < 1:
        return ""
    reach = radius * (1 - (1 - t) ** 3)
    trails = ""
    for i in range(sparks):
        angle, colour, length = 360 * i / sparks, colours[i % len(colours)], reach * (1 - 0.25 * (i % 2))
        tip = polar(0, 0, length, angle)
        trails += line([polar(0, 0, length * (0.45 + 0.5 * t), angle), tip], colour, 5 - 3 * t) + sparkle(*tip, 7 - 4 * t)
    return group(trails, x=x, y=y + 10 * t * t, opacity=min(1, 3 * (1 - t)))


def _cheer(t, word, colour):
    outline = text(0, 0, word, 46, NIGHT, stroke=NIGHT, stroke_width=10)
    pop = min(1.15, 0.2 + 6 * t) if t < 0.25 else max(1, 1.15 - 2 * (t - 0.25))
    return group(outline, text(0, 0, word, 46, colour), x=128, y=128, scale=pop, rotate=-6, opacity=min(1, 5 * (1 - t)))


def _nice(t):
    return _shell(t, 128, 122, 108, (SKY, LIME), 20) + _cheer(t, "Nice!", WHITE)


def _great(t):
    shells = ((0, 128, 122, 110), (0.15, 66, 74, 56), (0.3, 192, 176, 56))
    return "".join(_shell((t - start) / 0.7, *where, FESTIVE, 18) for start, *where in shells) + _cheer(t, "Great!", AMBER)


def _wow(t):
    reach = 1 - (1 - t) ** 4
    burst = rays(0, 0, 122, AMBER, 14, opacity=0.6) + star(0, 0, 98, RED, 14, 0.76) + star(0, 0, 84, AMBER, 14, 0.76)
    return (group(burst, x=128, y=128, scale=0.1 + 0.9 * reach, rotate=50 * t, opacity=min(1, 4 * (1 - t)))
            + _cheer(t, "WOW!", WHITE))


def _lights(colour):
    def bulb(t, i):
        glow = (1 - (2 * t - i / 6) % 1) ** 2
        at = polar(56, 56, 44, 30 * i)
        return circle(*at, 10, colour, opacity=0.45 * glow) + circle(*at, 6, mix(darker(colour, 0.2), CREAM, glow))

    return lambda t: "".join(bulb(t, i) for i in range(12))


def pictures():
    for name, draw in (("firework_nice", _nice), ("firework_great", _great), ("starburst_wow", _wow)):
        yield sheet(f"sprite_sheets/{name}.png", 256, 256, 32, 8, draw)
    for name, colour in (("red", RED), ("blue", SKY)):
        yield sheet(f"sprite_sheets/wheel_lights_{name}.png", 112, 112, 20, 5, _lights(colour))
