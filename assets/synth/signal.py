"""Joining signals, and setting the level of a finished sound."""

import io
import math
import struct
import wave
from dataclasses import dataclass
from itertools import accumulate
from operator import add
from typing import Callable

RATE = 44100
CEILING = 0.89  # Leaves room for the overshoot of MP3 decoding.
EAR_WINDOW = RATE // 10

# Levels: for what is heard all the time, for an event of the game, and for the end of a level.
SUBTLE, CLEAR, PROUD = -28, -23, -20


def gain(signal, factor):
    return [sample * factor for sample in signal]


def mix(*events):
    """Adds up (start time, signal) pairs."""
    placed = [(round(start * RATE), signal) for start, signal in events]
    total = [0.0] * max(start + len(signal) for start, signal in placed)
    for start, signal in placed:
        end = start + len(signal)
        total[start:end] = map(add, total[start:end], signal)
    return total


def sequence(voice, notes, step, length):
    """Plays note names such as "C5 E5 - G5+C6": "-" is a rest and "+" joins a chord."""
    return mix(*((i * step, voice(note, length)) for i, chord in enumerate(notes.split())
                 if chord != "-" for note in chord.split("+")))


def echo(signal, delay=0.09, feedback=0.25):
    return mix(*((i * delay, gain(signal, feedback ** i)) for i in range(3)))


def _loudness(signal):
    """The RMS of the loudest tenth of a second, which is about how the ear judges a short sound."""
    energy = [0.0, *accumulate(sample * sample for sample in signal + [0.0] * EAR_WINDOW)]
    return math.sqrt(max(energy[i + EAR_WINDOW] - energy[i] for i in range(0, len(signal), 64)) / EAR_WINDOW)


@dataclass(frozen=True)
class Sound:
    path: str  # Under sounds/, ending in .mp3 or .wav.
    volume: float  # The volume at which the game plays it.
    level: float  # How loud it is to be at that volume, in dB below full scale.
    recipe: Callable[[], list]

    def wav(self):
        signal = self.recipe()
        factor = min(10 ** (self.level / 20) / self.volume / _loudness(signal), CEILING / max(map(abs, signal)))
        samples = [round(sample * factor * 32767) for sample in signal]
        buffer = io.BytesIO()
        with wave.open(buffer, "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(struct.pack(f"<{len(samples)}h", *samples))
        return buffer.getvalue()
