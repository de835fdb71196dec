#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/corpus/.

Each input starts with seven setting bytes (see fuzz_support.h):
byte 0 chooses the separators, bytes 1-3 and 4-6 are their parameters.
Run it again after changing the cases below; it replaces the folders.
"""
import os
import shutil
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# (selector byte, decimal separator parameters, thousands separator parameters)
COMMA = (0x09, b"\0\0\0", b"\0\0\0")          # "," and "."
POINT = (0x00, b"\0\0\0", b"\0\0\0")          # "." and ","
COMMA_SPACE = (0x31, b"\0\0\0", b"\0\0\0")    # "," and " "
COMMA_NONE = (0x29, b"\0\0\0", b"\0\0\0")     # "," and none
COMMA_EQUAL = (0x39, b"\0\0\0", b"\0\0\0")    # "," and ","
COMMA_NBSP = (0x19, b"\0\0\0", b"\0\0\0")     # "," and U+00A0
COMMA_NNBSP = (0x19, b"\0\0\0", b"\x01\0\0")  # "," and U+202F
ARABIC = (0x1B, b"\x03\0\0", b"\x04\0\0")     # U+066B and U+066C
COMMA_DIRTY = (0x49, b"\0\0\0", b"\0\0\0")    # "," and "." with stale flags
SETTINGS = [COMMA, POINT, COMMA_SPACE, COMMA_NONE, COMMA_EQUAL, COMMA_NBSP, COMMA_NNBSP, ARABIC, COMMA_DIRTY]


def head(setting):
    sel, ds, ts = setting
    return bytes([sel]) + ds + ts


PARSE_TEXTS = [
    "2,5", "2.5", " 7 ", "\t7", "1e3", "1E+3", "1e0001", "", "-", "+", ",", ".",
    "1.234,5", "1,234.5", "2,5,1", ",5", "+,5", "5,", ".5", "5.", "0,1", "0.1",
    "3,14159", "3.14159", "-1,5E+2", "-1.5E+2", "1,5e-3", "1.5e-3", "-0", "000012",
    "- 5", "1 000", "+-5", "--5", "1e", "1e+", "5e-", "e5", "7x", "0x10", "$10",
    "Inf", "NaN", "\u0667", "\uff17", "1e308", "12345678901234567890",
    "123456789012345678", "1e400", "1,8e308", "1.8e308", "0e400", "0e700",
    "1e-400", "1e-700", "1e700abc", "9" * 255, "9" * 256, " " * 300 + "7",
    " 7x ", "7 ", "1e9999999999999999999", "1e0000000000000000000001",
    "1e-99999999999999999999", "1\u00a0234,5", "12\u066b5", "1\x00" + "2", "\xff\xfe",
    "100%", "6981463310336", "12345,678", "0,000123",
]

FORMAT_VALUES = [
    0.0, -0.0, -0.004, 0.005, 0.015, 0.025, 0.125, 0.375, 0.625, 0.875, 0.5,
    0.99999994, 0.1178511306643486, 2.5, -2.5, -3.181980609893799, 43.30126953125,
    117.85113525390625, 173.205078125, -123.456, 99.995, 999.995, 1234, -1234,
    123456, -123456, 433012.6875, 1234567.891, 1732050.75, 117851136, 1234567936,
    1e10, 12345678848, 221757620224, 1e20, 2.1105397204234005e25, 1e35,
    1.500000021763637e36, 4.010265154556853e37, 3.4028234663852886e38,
    -3.4028234663852886e38, 1.401298464324817e-45, 0.25, 0.75, 5.25, 5.5, 1234.5,
    99999.9921875, 999999.9375, 9999999, 9.999999046325684, 9.999999616903162e35,
    # never passed by the program, but must not crash
    float("inf"), float("-inf"), float("nan"),
]


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    parse_dir = os.path.join(HERE, "corpus", "parse_number_fuzzer")
    format_dir = os.path.join(HERE, "corpus", "format_number_fuzzer")
    for d in (parse_dir, format_dir):
        shutil.rmtree(d, ignore_errors=True)
        os.makedirs(d)

    n = 0
    for i, text in enumerate(PARSE_TEXTS):
        raw = text.encode("utf-8", "surrogateescape") if "\xff" not in text else b"\xff\xfe"
        for s, setting in enumerate((COMMA, POINT)):
            write(parse_dir, "%03d-%d" % (i, s), head(setting) + raw)
            n += 1
    for s, setting in enumerate(SETTINGS[2:], start=2):
        for i, text in enumerate(["7", " 7 ", "7 ", "1 234,5", "1.234,5", "1234,5", "2,5,1",
                                  "1\u00a0234,5", "1\u202f234,5", "12\u066b5", "12\u066c345"]):
            write(parse_dir, "s%d-%02d" % (s, i), head(setting) + text.encode("utf-8"))
            n += 1

    m = 0
    for i, value in enumerate(FORMAT_VALUES):
        bits = struct.pack("<f", value)
        for decimals in (0, 1, 2):
            for s, setting in enumerate(SETTINGS):
                # All values under "," settings; the others with two decimals,
                # the rarer settings for every third value only.
                if (s == 1 and decimals != 2) or (s > 1 and (decimals != 2 or i % 3)):
                    continue
                write(format_dir, "%03d-%d-%d" % (i, decimals, s), head(setting) + bytes([decimals]) + bits)
                m += 1
    print("wrote %d parse seeds and %d format seeds" % (n, m))


if __name__ == "__main__":
    main()
