#!/usr/bin/python3
"""window_pixels.py WINDOW X Y WIDTH HEIGHT: a digest of the pixels of a
rectangle of an X window (in the window's own coordinates), as the X server
holds them now, so that a script can tell whether a part of a window looks
different from before. Reads them with XGetImage through libX11 (ctypes),
so it needs no image tools. Prints the hexadecimal SHA-256 of the pixel
values, row by row; exit status 1 when the display or the window cannot be
read."""

import ctypes
import ctypes.util
import hashlib
import sys

ALL_PLANES = ctypes.c_ulong(~0 & 0xFFFFFFFFFFFFFFFF)
Z_PIXMAP = 2


def main(argv):
    if len(argv) != 6:
        print(__doc__, file=sys.stderr)
        return 2
    window = int(argv[1], 0)
    x, y, width, height = (int(a) for a in argv[2:6])
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XGetImage.restype = ctypes.c_void_p
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XGetPixel.restype = ctypes.c_ulong
    x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    x11.XDestroyImage.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        print("cannot open the display", file=sys.stderr)
        return 1
    image = x11.XGetImage(display, window, x, y, width, height, ALL_PLANES, Z_PIXMAP)
    if not image:
        print("cannot read the window's pixels", file=sys.stderr)
        x11.XCloseDisplay(display)
        return 1
    digest = hashlib.sha256()
    for row in range(height):
        for column in range(width):
            digest.update(x11.XGetPixel(image, column, row).to_bytes(4, "little"))
    x11.XDestroyImage(image)
    x11.XCloseDisplay(display)
    print(digest.hexdigest())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
