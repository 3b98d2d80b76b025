"""The sounds of the hidden-object rooms, all played at full volume."""

from synth import CLEAR, PROUD, SUBTLE, Sound, bell, brass, echo, gain, marimba, mix, noise, sequence, tone


def _tada():
    return mix((0, sequence(brass, "G4+C5+E5", 0, 0.12)), (0.15, sequence(brass, "C4+C5+E5+G5", 0, 0.9)))


def _coin():
    return mix((0, gain(noise(4000, 3000, 0.03), 0.5)), (0.02, bell("B5", 0.1)), (0.1, bell("E6", 0.4)))


def _ten_seconds():
    return sequence(marimba, "A5 E5 " * 10, step=0.5, length=0.06)


def sounds():
    yield Sound("success.mp3", 1, CLEAR, lambda: sequence(bell, "E5 G5 C6", step=0.08, length=0.4))
    yield Sound("tada.mp3", 1, PROUD, _tada)
    yield Sound("coin_insert.mp3", 1, CLEAR - 2, _coin)
    yield Sound("radar.mp3", 1, CLEAR, lambda: echo(tone("A5", 0.5, attack=0.01), delay=0.3, feedback=0.4))
    yield Sound("wand.mp3", 1, CLEAR - 2, lambda: echo(sequence(bell, "G5 A5 C6 D6 E6 G6 A6 C7", 0.04, 0.3)))
    yield Sound("timer_ticking_10_seconds.mp3", 1, SUBTLE - 2, _ten_seconds)
