"""The buttons and keys of the wheel game. The match screens use the round ones and the star too."""

from art import Picture, disc_button, group, icon, line, plate, star
from art.palette import AMBER, GREEN, GREY, ICE, LIGHT_GREY, MARINE, PURPLE, RED, SKY, WHITE, darker

ACTIONS = [("spin", GREEN, "Spin", "refresh"), ("solve", darker(SKY, 0.15), "Solve", "pencil"),
           ("vowel", AMBER, "Buy vowel", "cart")]
POWERUPS = [("yolo", RED, "Yolo", "bolt"), ("safe", GREEN, "Safe", "shield"), ("gamble", PURPLE, "Gamble", "dice")]
ROUND = [("play", GREEN), ("chat", MARINE), ("block", RED)]
CORNER = [("music", PURPLE, True), ("info", MARINE, False)]


def _actions():
    for name, colour, label, glyph in ACTIONS:
        # Only Spin is ever disabled, and then it shows its pressed face.
        for suffix, face, pressed in (("up", colour, False), ("down", GREY if name == "spin" else colour, True)):
            yield Picture(f"buttons/{name}_{suffix}.png", 200, 50, plate(200, 50, face, label, glyph, pressed))


def _powerups():
    """Shown at half their size. The pressed face is also the mark of the mode that is on."""
    for name, colour, label, glyph in POWERUPS:
        for suffix, face, ink in (("up", colour, WHITE), ("down", WHITE, darker(colour))):
            button = plate(100, 36, face, label, glyph, suffix == "down", ink=ink, size=15)
            yield Picture(f"buttons/{name}_{suffix}.png", 212, 88, group(button, x=6, y=10, scale=2), scales=(1, 2))


def _corner():
    slash = line([(16, 14), (38, 36)], darker(GREY, 0.18), 7) + line([(16, 14), (38, 36)], RED, 3.5)
    for name, colour, switch in CORNER:
        # A switch's mark lies over its resting face, which it must hide whole.
        face = disc_button(44, darker(GREY, 0.18), name, ink=WHITE) if switch else disc_button(44, colour, name, True)
        down = group(face, x=5, y=5) + (slash if switch else "")
        yield Picture(f"icons/{name}_icon.png", 54, 54, group(disc_button(44, colour, name), x=5, y=5))
        yield Picture(f"icons/{name}_icon_down.png", 54, 54, down)


def pictures():
    yield from _actions()
    yield from _powerups()
    yield from _corner()
    for name, colour in ROUND:
        for suffix, pressed in (("", False), ("_down", True)):
            yield Picture(f"buttons/{name}{suffix}.png", 64, 64, group(disc_button(58, colour, name, pressed), x=3, y=3))
    # The keys and the submit button are shown at about a third of their size. The game tints the keys.
    yield Picture("buttons/letter_bg.png", 106, 96, group(plate(35.3, 32, WHITE, radius=7), scale=3), scales=(1, 2))
    for name, colour, pressed in (("active", GREEN, False), ("flat", GREY, True)):
        submit = plate(140, 30, colour, "Submit", "check", pressed, size=16)
        yield Picture(f"buttons/submit_{name}.png", 420, 90, group(submit, scale=3), scales=(1, 2))
    yield Picture("ex.png", 30, 30, icon("close", 15, 15, 36, ICE, weight=3.6))
    # Light, for the game to tint.
    yield Picture("icons/star_light.png", 64, 64, star(32, 34, 29, LIGHT_GREY, rounding=2.5) + star(32, 34, 22, WHITE, rounding=1))
