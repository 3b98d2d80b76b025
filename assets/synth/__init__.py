"""A small synthesiser. A signal is a list of samples; times are in seconds."""

from synth.signal import CLEAR, PROUD, SUBTLE, Sound, echo, gain, mix, sequence
from synth.voices import bell, brass, glide, marimba, noise, pitch, pluck, tone
