"""The sounds of the wheel game and its matches."""

from functools import partial

from synth import (CLEAR, PROUD, SUBTLE, Sound, bell, brass, echo, gain, glide, marimba, mix, noise, pluck,
                   sequence)

CLICKS_A_SECOND = (28, 18, 11, 6)
LETTER_NOTES = ("C5", "D5", "E5", "G5", "A5", "C6", "D6")

# Path, volume, level, instrument, notes, seconds between notes, seconds a note.
TUNES = [
    ("fx/Spindrel_SafeSpinSelect.wav", 0.4, CLEAR, marimba, "C5 G5", 0.1, 0.3),
    ("fx/Spindrel_GambleSpinSelect.wav", 0.4, CLEAR, pluck, "A4 C5 E5 A5", 0.06, 0.25),
    ("fx/Spindrel_YoloSpinSelect.wav", 0.4, CLEAR, brass, "D4+A4 F4+C5 A4+E5", 0.09, 0.22),
    ("fx/Spindrel_HighValuePie.wav", 0.8, PROUD, bell, "C5 E5 G5 C6 E6 G6", 0.05, 0.5),
    ("fx/Spindrel_LoseTurn.wav", 0.4, CLEAR, brass, "E4 C4", 0.22, 0.32),
    ("fx/Spindrel_PuzzleSolve.mp3", 0.55, PROUD, bell, "C5 G5 E5 C6 - G5+E6", 0.1, 0.7),
    ("fx/spindrel_letterselect.wav", 1, SUBTLE, marimba, "E5", 0, 0.08),
    ("jumble stat screen.mp3", 0.5, CLEAR, marimba, "C5 D5 E5 G5 A5 G5 - E5+C6", 0.08, 0.4),
]


def _clicks(rate):
    """A whole number of clicks, padded to the next one so that the rhythm holds when it repeats."""
    click = mix((0, marimba(900 + 12 * rate, 0.025)), (0, gain(noise(3000, 2000, 0.01), 0.5)))
    count = round(1.5 * rate)
    return mix(*((i / rate, click) for i in range(count)), (count / rate, []))


def _match_won():
    call = sequence(brass, "G4 G4 G4 C5+E4 - - G4 C5+E4", step=0.11, length=0.16)
    return mix((0, call), (0.92, gain(sequence(brass, "C4+G4+C5+E5", 0, 1), 0.6)), (0.92, sequence(bell, "G5 C6 E6", 0.08, 0.8)))


def _bankrupt():
    return mix((0, glide("A4", "A2", 0.8, 1, vibrato=0.04, edge=1.2)), (0.72, glide(160, 60, 0.25)))


def _swap():
    return mix((0, noise(2400, 500, 0.22, 1, attack=0.08)), (0.22, gain(sequence(marimba, "G4 C5", 0.07, 0.15), 0.5)))


def sounds():
    for path, volume, level, *tune in TUNES:
        yield Sound(path, volume, level, partial(sequence, *tune))
    for number, rate in enumerate(CLICKS_A_SECOND, 1):
        yield Sound(f"fx/spinclick_{number}.wav", 0.5, SUBTLE, partial(_clicks, rate))
    for number, note in enumerate(LETTER_NOTES, 1):
        yield Sound(f"fx/Spindrel_LetterAppear{number}.mp3", 0.5, CLEAR - 2, partial(bell, note, 0.4))
    yield Sound("fx/Spindrel_MatchWon.mp3", 0.8, PROUD, _match_won)
    yield Sound("fx/Spindrel_Bankrupt.wav", 0.4, CLEAR, _bankrupt)
    yield Sound("fx/Spindrel_WheelSwap.wav", 0.3, CLEAR - 2, _swap)
    yield Sound("fx/Spindrel_PowerUp.wav", 0.4, CLEAR, lambda: echo(glide("C4", "C6", 0.45, 0.5, vibrato=0.05, edge=0.8)))
    yield Sound("whoosh.mp3", 1, SUBTLE, lambda: noise(400, 2200, 0.26, 2, attack=0.13))
    yield Sound("buzz.mp3", 0.4, CLEAR, lambda: mix(*((start, glide("D3", "C3", 0.16, 0.5, edge=2.2)) for start in (0, 0.18))))
