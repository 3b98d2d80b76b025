#!/usr/bin/env python3
"""Turns the sources in this folder into the pictures, sounds, fonts and word list of the game."""

import argparse
import sys
from pathlib import Path

from pipeline import SOURCES, BuildError
from pipeline.runner import build


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=SOURCES.parent / "build" / "assets",
                        help="the folder to fill; anything else in it is removed")
    try:
        made = build(parser.parse_args().out.resolve())
    except BuildError as error:
        sys.exit(f"assets: {error}")
    if made:
        print(f"assets: made {made} files")


if __name__ == "__main__":
    main()
