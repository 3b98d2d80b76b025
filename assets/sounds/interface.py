"""The sounds of buttons and menus."""

from synth import Sound, gain, glide, marimba, mix


def sounds():
    yield Sound("tap.mp3", -20, lambda: mix((0, marimba("G5", 0.09)), (0, gain(glide(420, 260, 0.05), 0.6))))
