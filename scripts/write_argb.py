#!/usr/bin/env python3
"""Writes the raw pixels of rendered PNG images for the program to embed.

Usage: write_argb.py IMAGE.png [MORE.png ...]

For each IMAGE.png writes IMAGE.argb beside it: the pixels top-down, row by
row, four bytes each in blue, green, red, alpha order with straight (not
premultiplied) alpha, which is a 32-bit ARGB word in little-endian memory.
The program shows these without decoding a PNG at start-up. Standard
library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from write_ico import read_png_rgba  # noqa: E402


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    for path in argv[1:]:
        with open(path, "rb") as f:
            width, height, rows = read_png_rgba(f.read())
        out = bytearray()
        for row in rows:
            for x in range(width):
                r, g, b, a = row[4 * x:4 * x + 4]
                out += bytes((b, g, r, a))
        assert len(out) == width * height * 4
        with open(os.path.splitext(path)[0] + ".argb", "wb") as f:
            f.write(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
