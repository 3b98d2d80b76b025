"""The words that the game asks for: common English words of two to five letters."""

import re
from pathlib import Path

SCOWL = [Path(f"/usr/share/dict/scowl/{spelling}-words.{size}")
         for spelling in ("english", "american") for size in (10, 20, 35)]
EXCLUSIONS = sorted(Path(__file__).parent.glob("*.txt"))
INPUTS = [Path(__file__), *SCOWL, *EXCLUSIONS]


def _words(files):
    return {word for file in files for line in file.read_text(encoding="latin-1").splitlines()
            for word in line.partition("#")[0].split()}


def make():
    words = sorted(word for word in _words(SCOWL) - _words(EXCLUSIONS) if re.fullmatch("[a-z]{2,5}", word))
    return "".join(f"{word}\n" for word in words).encode()
