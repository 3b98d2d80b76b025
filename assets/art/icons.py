"""One-colour icons, drawn on a 24 x 24 grid."""

from art.palette import WHITE
from art.shapes import group, path, polar


def _ring(cx, cy, radius):
    return f"M{cx - radius} {cy}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def _box(x, y, width, height, r=2):
    across, down, corner = width - 2 * r, height - 2 * r, f"a{r} {r} 0 0 1 "
    return (f"M{x + r} {y}h{across}{corner}{r} {r}v{down}{corner}{-r} {r}h{-across}"
            f"{corner}{-r} {-r}v{-down}{corner}{r} {-r}Z")


def _round_shape(corners, cy=12):
    """A closed outline through (radius, degrees) corners."""
    return "M" + "L".join("%.2f %.2f" % polar(12, cy, *corner) for corner in corners) + "Z"


_STAR = _round_shape([(5.6 if i % 2 else 11.5, 36 * i) for i in range(10)], cy=13)
_COG = _round_shape([(radius, 45 * tooth + offset) for tooth in range(8)
                     for radius, offset in ((8, -15), (11, -9), (11, 9), (8, 15))])
_SPEAKER = "M2 9h4l6-5v16l-6-5H2Z"
_PADLOCK = _box(4, 10, 16, 12) + _ring(12, 16, 2)

# Name: (filled outline, in which overlaps are holes; stroked lines).
ICONS = {
    "arrow_left": ("", "M20 12H4M11 5l-7 7 7 7"),
    "arrow_right": ("", "M4 12h16M13 5l7 7-7 7"),
    "back": ("", "M15.5 4l-8 8 8 8"),
    "bell": ("M12 2c4.5 0 7 3 7 7.5V14l2 4H3l2-4V9.5C5 5 7.5 2 12 2ZM9 19.5h6a3 3 0 0 1-6 0Z", ""),
    "block": ("", _ring(12, 12, 9) + "M6 6l12 12"),
    "bolt": ("M14 1L4 14h6.5L9 23 20 9.5h-7Z", ""),
    "calendar": ("M4 5h16v5H4Z", _box(3.5, 5, 17, 16) + "M8 2.5V5M16 2.5V5"),
    "cart": ("M6 6h16l-2.5 8H8Z" + _ring(9, 20.5, 2) + _ring(18, 20.5, 2), "M2 3.5h3L8 16h11"),
    "chat": ("M5 3h14q3 0 3 3v9q0 3-3 3h-8l-5 4.5V18H5q-3 0-3-3V6q0-3 3-3Z"
             + _ring(7, 10.5, 1.5) + _ring(12, 10.5, 1.5) + _ring(17, 10.5, 1.5), ""),
    "check": ("", "M4 13l5.5 5.5L20 6"),
    "clock": ("", _ring(12, 12, 9.5) + "M12 7v5.5l3.5 2"),
    "close": ("", "M5 5l14 14M19 5L5 19"),
    "coin": (_ring(12, 12, 11) + _ring(12, 12, 8.5) + _ring(12, 12, 7) + "M12 7.5l3.5 4.5-3.5 4.5L8.5 12Z", ""),
    "crown": ("M1.5 6l6 5L12 3l4.5 8 6-5L20 20H4Z", ""),
    "dice": (_box(2, 2, 20, 20, 4) + "".join(_ring(x, y, 1.75) for x, y in
                                             ((7, 7), (17, 7), (12, 12), (7, 17), (17, 17))), ""),
    "exit": ("", "M11 3.5H4v17h7M10 12h11M16.5 7.5L21 12l-4.5 4.5"),
    "flag": ("M5 3h16l-4 5 4 5H5Z", "M5 3v18.5"),
    "forward": ("", "M8.5 4l8 8-8 8"),
    "friends": (_ring(8.5, 8, 4) + "M1 21c0-10 15-10 15 0Z" + _ring(17.5, 8.5, 3)
                + "M15.5 13.5Q23 12.5 23 21h-5q0-4.5-2.5-7.5Z", ""),
    "gear": (_COG + _ring(12, 12, 3.75), ""),
    "gift": ("M2 7h9v5H2ZM13 7h9v5h-9ZM4 13.5h7V22H4ZM13 13.5h7V22h-7ZM12 6.5C4 7 6-2 12 6.5 18-2 20 7 12 6.5Z", ""),
    "globe": ("", _ring(12, 12, 9.5) + "M3 12h18M12 2.5c-5.5 5-5.5 14 0 19 5.5-5 5.5-14 0-19"),
    "heart": ("M12 21.5C5 16 1.5 12.5 1.5 8.5 1.5 2.5 9 1 12 6.5 15 1 22.5 2.5 22.5 8.5c0 4-3.5 7.5-10.5 13Z", ""),
    "help": (_ring(12, 20.5, 2), "M7 8c0-6.5 10-6.5 10 0 0 3.5-5 3.5-5 7"),
    "home": ("M12 2L1 12h3v9.5h5.5V15h5v6.5H20V12h3Z", ""),
    "info": (_ring(12, 4, 2.25), "M9 10h3v10.5M8.5 20.5h7"),
    "key": ("", _ring(7.5, 16.5, 4.5) + "M11 13L20.5 3.5M17 7l3.5 3.5"),
    "list": ("", "M4 6h16M4 12h16M4 18h16"),
    "lock": (_PADLOCK, "M8 10V7a4 4 0 0 1 8 0v3"),
    "login": ("", "M13 3.5h7v17h-7M3 12h11M9.5 7.5L14 12l-4.5 4.5"),
    "mail": ("", _box(2.5, 5, 19, 14) + "M3.5 6.5L12 13l8.5-6.5"),
    "minus": ("", "M4 12h16"),
    "music": (_ring(6, 18.5, 3.5) + _ring(17, 16.5, 3.5) + "M8 4l12-2v5L8 9Z", "M8.2 18V5M19.2 16V3.5"),
    "mute": (_SPEAKER, "M16 9l6 6M22 9l-6 6"),
    "pause": (_box(5, 4, 5, 16, 1) + _box(14, 4, 5, 16, 1), ""),
    "pencil": ("M2.5 21.5l1-6L14 5l5 5L8.5 20.5ZM15.5 3.5l2-2 5 5-2 2Z", ""),
    "play": ("M7 4.5L20 12 7 19.5Z", "M7 4.5L20 12 7 19.5Z"),
    "plus": ("", "M4 12h16M12 4v16"),
    "podium": ("M1.5 11h6v10h-6ZM9 4h6v17H9ZM16.5 14h6v7h-6Z", ""),
    "refresh": ("M22 2.5V11h-8.5Z", "M19.5 15.5A8.3 8.3 0 1 1 18.5 7"),
    "search": ("", _ring(10, 10, 6.5) + "M15 15l6 6"),
    "share": (_ring(5, 12, 3.5) + _ring(18, 5, 3.5) + _ring(18, 19, 3.5), "M18 5L5 12l13 7"),
    "shield": ("M12 1.5l9 3.5v6q0 8-9 11.5Q3 19 3 11V5Z", ""),
    "smile": (_ring(12, 12, 11) + _ring(8, 9, 1.75) + _ring(16, 9, 1.75) + "M6.5 13.5h11c-1 7-10 7-11 0Z", ""),
    "sound": (_SPEAKER, "M15.5 9q2 3 0 6M19 5.5q5 6.5 0 13"),
    "star": (_STAR, ""),
    "trophy": ("M6 2h12v7q0 5-4.5 6v3.5H17V22H7v-3.5h3.5V15Q6 14 6 9Z", "M6 5H2.5q0 6 5 6.5M18 5h3.5q0 6-5 6.5"),
    "unlock": (_PADLOCK, "M8 10V6a4 4 0 0 1 7.7-1.5"),
    "user": (_ring(12, 7, 5) + "M3 22c0-11 18-11 18 0Z", ""),
    "vibrate": ("", _box(8, 3, 8, 18) + "M3 8v8M21 8v8"),
    "wand": ("M18 0l1.5 4.5L24 6l-4.5 1.5L18 12l-1.5-4.5L12 6l4.5-1.5Z", "M3 21L13 11"),
}


def icon(name, cx, cy, size, colour=WHITE, weight=2.8, **style):
    """The icon `name`, centred on (cx, cy) in a square of side `size`."""
    filled, stroked = ICONS[name]
    drawing = path(filled, colour, fill_rule="evenodd") + path(stroked, stroke=colour, stroke_width=weight)
    return group(group(drawing, x=-12, y=-12), x=cx, y=cy, scale=size / 24, **style)
