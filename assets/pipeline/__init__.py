"""The asset build: what there is to make (catalog), how (convert), and when (runner)."""

import hashlib
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent


class BuildError(Exception):
    """A fault in the sources or the tools, told in one line."""


def digest(*parts):
    """A hash of texts, bytes, numbers and the contents of files."""
    state = hashlib.sha1()
    for part in parts:
        data = part.read_bytes() if isinstance(part, Path) else repr(part).encode()
        state.update(b"%d:" % len(data) + data)
    return state.hexdigest()
