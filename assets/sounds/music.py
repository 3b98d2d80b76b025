"""The menu music: sixteen easy-going bars for marimba, plucked chords, bass and shaker."""

from synth import SUBTLE, Sound, bell, echo, gain, marimba, mix, noise, pluck, sequence

EIGHTH = 60 / 108 / 2

# Name: (bass root, bass fifth, voicing).
CHORDS = {"C": ("C3", "G2", "E4+G4+C5"), "Am": ("A2", "E3", "E4+A4+C5"), "F": ("F2", "C3", "F4+A4+C5"),
          "G": ("G2", "D3", "D4+G4+B4"), "Em": ("E3", "B2", "E4+G4+B4"), "Dm": ("D3", "A2", "D4+F4+A4")}

BARS = [
    ("C", "E5 - G5 E5 - C5 D5 E5"), ("Am", "C5 - - A4 - - C5 D5"),
    ("F", "F5 - A5 F5 - C5 D5 F5"), ("G", "D5 - - G5 - - - -"),
    ("C", "E5 - G5 E5 - C5 D5 E5"), ("Am", "A5 - - E5 - - G5 A5"),
    ("Dm", "F5 - E5 D5 - A4 C5 D5"), ("G", "B4 - D5 - G4 - - -"),
    ("F", "A5 - - C6 - A5 G5 F5"), ("Em", "G5 - - E5 - - B4 -"),
    ("Dm", "F5 - - A5 - F5 E5 D5"), ("Am", "E5 - C5 - A4 - - -"),
    ("F", "A4 C5 F5 A5 - G5 F5 -"), ("C", "G4 C5 E5 G5 - F5 E5 -"),
    ("G", "D5 - G5 - B4 - D5 -"), ("C", "C5 - - - - - - -"),
]


def _theme():
    chords = [CHORDS[name] for name, _ in BARS]
    melody = " ".join(notes for _, notes in BARS)
    bass = " ".join(f"{root} - - {root} {fifth} - - -" for root, fifth, _ in chords[:-1]) + " C3"
    strum = " ".join(f"- - {voicing} - - - {voicing} -" for *_, voicing in chords[:-1]) + f" {chords[-1][2]}"
    shake = noise(5200, 5800, 0.06, attack=0.012)
    return mix((0, echo(sequence(marimba, melody, EIGHTH, 0.6), delay=1.5 * EIGHTH, feedback=0.16)),
               (64 * EIGHTH, gain(sequence(bell, " ".join(melody.split()[64:]), EIGHTH, 0.9), 0.25)),
               (0, gain(sequence(pluck, bass, EIGHTH, 0.6), 0.6)),
               (0, gain(sequence(pluck, strum, EIGHTH, 0.28), 0.16)),
               *((beat * EIGHTH, gain(shake, 0.07)) for beat in range(1, 120, 2)))


def sounds():
    yield Sound("music/Spindrel_Theme.mp3", 0.25, SUBTLE + 1, _theme)
