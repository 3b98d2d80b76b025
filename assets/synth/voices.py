"""Instruments. Each starts and ends at silence, so none of them clicks."""

import math
import random
from functools import lru_cache

from synth.signal import RATE, mix

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The frequency of a name such as "A4", "F#5" or "Bb3"; a number is taken as hertz."""
    if not isinstance(note, str):
        return note
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


def _shaped(signal, attack, decay):
    """Rises over `attack`, falls by e to the `decay` over the whole length, and fades out."""
    size = len(signal)
    rise, fade = max(1, attack * RATE), size / 6
    return [sample * math.exp(-decay * i / size) * min(1, i / rise, (size - i) / fade)
            for i, sample in enumerate(signal)]


@lru_cache(maxsize=None)
def tone(note, length, partials=((1, 1, 5),), attack=0.002):
    """A sum of sines, each given as (frequency ratio, strength, decay)."""
    step, count = math.tau * pitch(note) / RATE, range(round(length * RATE))
    return mix(*((0, _shaped([strength * math.sin(step * ratio * i) for i in count], attack, decay))
                 for ratio, strength, decay in partials if step * ratio < 2.5))


def marimba(note, length):
    return tone(note, length, ((1, 1, 5), (4, 0.22, 16), (9.2, 0.04, 40)))


def bell(note, length):
    return tone(note, length, ((1, 1, 5), (2, 0.25, 7), (3.01, 0.1, 10), (4.2, 0.05, 16)))


def pluck(note, length):
    return tone(note, length, ((1, 1, 3.5), (2, 0.5, 6), (3, 0.25, 9), (4, 0.1, 12)), attack=0.005)


def brass(note, length):
    return tone(note, length, tuple((n, 0.8 / n ** 1.2, 1 + n / 2) for n in range(1, 7)), attack=0.025)


def glide(start, end, length, decay=3, attack=0.003, vibrato=0, edge=0):
    """A tone that slides between two notes; `edge` adds a buzz to it."""
    low, ratio, size = pitch(start), pitch(end) / pitch(start), round(length * RATE)
    signal, phase = [], 0
    for i in range(size):
        wobble = 1 + vibrato * math.sin(math.tau * 14 * i / RATE)
        phase += math.tau * low * ratio ** (i / size) * wobble / RATE
        signal.append(math.sin(phase + edge * math.sin(phase)))
    return _shaped(signal, attack, decay)


def noise(start, end, length, decay=4, attack=0.001, width=0.6):
    """Noise through a band filter whose centre slides from `start` to `end` hertz (under 6000)."""
    chance, size = random.Random(1), round(length * RATE)
    signal, low, band = [], 0, 0
    for i in range(size):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** (i / size) / RATE)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - width * band)
        signal.append(band)
    return _shaped(signal, attack, decay)
