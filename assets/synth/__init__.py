"""A small synthesiser. A signal is a list of samples; times are in seconds."""

from synth.signal import Sound, echo, gain, mix, sequence, wrap
from synth.voices import bell, brass, glide, marimba, noise, pitch, pluck, tone

__all__ = ["Sound", "bell", "brass", "echo", "gain", "glide", "marimba", "mix", "noise", "pitch",
           "pluck", "sequence", "tone", "wrap"]
