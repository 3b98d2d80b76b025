"""The sounds of the buttons and the word game."""

from synth import (CLEAR, PROUD, SUBTLE, Sound, bell, brass, echo, gain, glide, marimba, mix, noise, pluck,
                   sequence, tone)


def _tap():
    return mix((0, marimba("G5", 0.09)), (0, gain(glide(420, 260, 0.05), 0.6)))


def _click():
    """A wooden tick, over before the next tile of the fastest swipe."""
    return mix((0, tone("C6", 0.055, ((0.5, 0.6, 5), (1, 1, 7), (2.4, 0.25, 14)), attack=0.001)),
               (0, gain(noise(2600, 1800, 0.012), 0.3)))


def _bell():
    return mix((0, gain(bell("G5", 0.25), 0.7)), (0.065, bell("C6", 0.55)))


def _chimes():
    """Starts together with the bell whenever a word is found, so it stays above it and in its chord."""
    return echo(sequence(marimba, "E6 G6 C7", step=0.06, length=0.28))


def _win():
    run = sequence(pluck, "G4 C5 E5 G5 - E5", step=0.1, length=0.25)
    chord = mix((0, gain(sequence(brass, "C4+G4+E5+G5", 0, 0.8), 0.45)), (0, sequence(bell, "C6 E6 G6", 0.07, 0.8)))
    return mix((0, run), (0.6, gain(chord, 0.7)))


def _lose():
    return mix((0, sequence(pluck, "A4 F4 D4", step=0.19, length=0.35)),
               (0.57, gain(sequence(pluck, "A3+C4", 0, 0.8), 0.7)))


def sounds():
    yield Sound("tap.mp3", 0.5, SUBTLE, _tap)
    yield Sound("click.wav", 0.5, SUBTLE, _click)
    yield Sound("bell.mp3", 0.4, CLEAR, _bell)
    yield Sound("chimes.mp3", 0.4, SUBTLE - 1, _chimes)
    yield Sound("pop.mp3", 0.8, CLEAR - 2, lambda: glide(520, 170, 0.13, edge=0.5))
    # Played very softly, as the hum under a decaying tile.
    yield Sound("beam.wav", 0.05, SUBTLE - 5, lambda: glide("G3", "G4", 0.7, 1, attack=0.12, vibrato=0.02, edge=1))
    yield Sound("wink.mp3", 0.5, SUBTLE, lambda: echo(glide("E5", "E6", 0.08), delay=0.07))
    yield Sound("win.mp3", 0.5, PROUD, _win)
    yield Sound("lose.wav", 0.5, CLEAR, _lose)
