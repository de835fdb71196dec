#!/usr/bin/python3
"""shortcut_fields.py LNK: what a Windows shortcut (.lnk) file points at,
one line each: "target <path>", "workdir <path>", "icon <path>" (the
latter two when the shortcut holds them). The target is the local path of
the shortcut's link information, as the shell resolves it."""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO = 0x1, 0x2
HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, HAS_ARGUMENTS, HAS_ICON = 0x4, 0x8, 0x10, 0x20, 0x40
IS_UNICODE = 0x80


def c_string(data, offset, wide):
    if wide:
        end = offset
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le")
    return data[offset:data.index(b"\0", offset)].decode("latin-1")


def main(path):
    data = open(path, "rb").read()
    header_size, = struct.unpack_from("<I", data, 0)
    if header_size != 0x4C or data[4:20] != bytes.fromhex("0114020000000000c000000000000046"):
        sys.exit(f"{path}: not a shortcut file")
    flags, = struct.unpack_from("<I", data, 0x14)
    pos = header_size
    if flags & HAS_ID_LIST:
        id_list_size, = struct.unpack_from("<H", data, pos)
        pos += 2 + id_list_size
    if flags & HAS_LINK_INFO:
        info = data[pos:]
        info_size, info_header_size, _, _, base_offset, _, suffix_offset = struct.unpack_from("<7I", info)
        if info_header_size >= 0x24:
            wide_base, wide_suffix = struct.unpack_from("<2I", info, 0x1C)
            target = c_string(info, wide_base, True) + c_string(info, wide_suffix, True)
        else:
            target = c_string(info, base_offset, False) + c_string(info, suffix_offset, False)
        print("target", target)
        pos += info_size
    wide = bool(flags & IS_UNICODE)
    for flag, name in ((HAS_NAME, None), (HAS_RELATIVE_PATH, None), (HAS_WORKING_DIR, "workdir"),
                       (HAS_ARGUMENTS, None), (HAS_ICON, "icon")):
        if flags & flag:
            count, = struct.unpack_from("<H", data, pos)
            pos += 2
            size = count * 2 if wide else count
            text = data[pos:pos + size].decode("utf-16-le" if wide else "latin-1")
            pos += size
            if name:
                print(name, text.rstrip("\0"))


if __name__ == "__main__":
    main(sys.argv[1])
