#!/usr/bin/env python3
"""Writes a Windows icon file from rendered PNG images.

Usage: write_ico.py OUT.ico FIRST.png [MORE.png ...]

The images go into the file in the order given. An image of 256 x 256 is
stored as the PNG file itself; every smaller one as a 32-bit bitmap: a
40-byte BITMAPINFOHEADER whose height field is twice the image height, the
pixels bottom-up in blue, green, red, alpha order, then the 1-bit AND mask
(1 = transparent, set where alpha is 0) with its rows padded to 32 bits.
The PNGs must be 8-bit RGBA and not interlaced, which is what rsvg-convert
writes. Standard library only.
"""

import struct
import sys
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def read_png_rgba(data):
    """Returns (width, height, rows) with rows a list of bytes objects in RGBA order."""
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError("not a PNG file")
    pos = len(PNG_SIGNATURE)
    header = None
    compressed = bytearray()
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError("PNG without IHDR")
    width, height, depth, colour_type, _, _, interlace = header
    if (depth, colour_type, interlace) != (8, 6, 0):
        raise ValueError("need 8-bit RGBA, not interlaced; got depth %d, colour type %d, interlace %d"
                         % (depth, colour_type, interlace))
    raw = zlib.decompress(bytes(compressed))
    stride = width * 4
    rows = []
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            up_left = previous[i - 4] if i >= 4 else 0
            if kind == 0:
                continue
            if kind == 1:
                predicted = left
            elif kind == 2:
                predicted = up
            elif kind == 3:
                predicted = (left + up) // 2
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                predicted = left if pa <= pb and pa <= pc else (up if pb <= pc else up_left)
            else:
                raise ValueError("bad PNG filter type %d" % kind)
            line[i] = (line[i] + predicted) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, rows


def bitmap_image(width, height, rows):
    mask_stride = (width + 31) // 32 * 4
    pixels = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # bottom-up
        mask_row = bytearray(mask_stride)
        for x in range(width):
            r, g, b, a = row[4 * x:4 * x + 4]
            pixels += bytes((b, g, r, a))
            if a == 0:
                mask_row[x // 8] |= 0x80 >> (x % 8)
        mask += mask_row
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0,
                         len(pixels) + len(mask), 0, 0, 0, 0)
    return header + bytes(pixels) + bytes(mask)


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    out_path, png_paths = argv[1], argv[2:]
    images = []
    for path in png_paths:
        with open(path, "rb") as f:
            data = f.read()
        width, height, rows = read_png_rgba(data)
        if width != height or width > 256:
            raise ValueError("%s: icon images are square and at most 256 px" % path)
        images.append((width, height, data if width == 256 else bitmap_image(width, height, rows)))

    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for width, height, blob in images:
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    with open(out_path, "wb") as f:
        f.write(directory)
        for _, _, blob in images:
            f.write(blob)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
