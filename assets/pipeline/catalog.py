"""Finds every output that the sources define."""

import importlib
from dataclasses import dataclass
from functools import partial
from pathlib import Path, PurePosixPath
from typing import Callable

from pipeline import SOURCES, BuildError, convert, digest
from words import wordlist

SLAB = Path("/usr/share/fonts/opentype/roboto/slab")
SANS = Path("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF")
FONTS = [SLAB / f"RobotoSlab-{face}.otf" for face in ("Light", "Regular", "Bold")] + [
    SANS / f"Roboto-{face}.ttf" for face in ("Regular", "Bold", "Italic")]


@dataclass(frozen=True)
class Output:
    path: str
    origin: str
    key: str  # Changes whenever the content would.
    make: Callable[[], bytes]


def _definitions(folder):
    """Each module of pictures/ or sounds/ has a generator that is named after its folder."""
    for source in sorted((SOURCES / folder).glob("[!_]*.py")):
        module = importlib.import_module(f"{folder}.{source.stem}")
        for definition in getattr(module, folder, tuple)():
            yield source, definition


def _pictures():
    for source, picture in _definitions("pictures"):
        path, svg = PurePosixPath("images", picture.path), picture.svg()
        for scale in picture.scales:
            variant = path if scale == 1 else path.with_stem(f"{path.stem}@{scale}x")
            recipe = (svg, scale, path.suffix, picture.grey)
            yield Output(str(variant), source.name, digest(*recipe), partial(convert.picture, *recipe))


def _sounds():
    instruments = sorted((SOURCES / "synth").glob("*.py"))
    for source, sound in _definitions("sounds"):
        yield Output(f"sounds/{sound.path}", source.name, digest(source, *instruments),
                     partial(convert.sound, source.stem, sound.path))


def _fonts():
    for font in FONTS:
        yield Output(f"fonts/{font.name}", "the font list", digest(font), font.read_bytes)


def _words():
    yield Output("words2.txt", "the word list", digest(*wordlist.INPUTS), wordlist.make)


def outputs():
    """Every output, by its path in the assets folder."""
    found = {}
    for kind in (_sounds, _pictures, _fonts, _words):
        for output in kind():
            if output.path in found:
                raise BuildError(f"{output.path} is defined in {found[output.path].origin} "
                                 f"and again in {output.origin}")
            found[output.path] = output
    return found
