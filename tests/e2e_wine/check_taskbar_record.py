#!/usr/bin/python3
"""Checks the record of the program's taskbar pictures against the limits
the desktop window manager documents.

    check_taskbar_record.py RECORD

RECORD is the call record (tests/e2e_wine/call_record.h) of one run of the
program with the stand-in dwmapi.dll (stand_in_dwmapi.cpp), asked for its
pictures in each state by taskbar_requests.exe. For each state that held
still while it was asked:
  - the answer to WM_DWMSENDICONICTHUMBNAIL is one DwmSetIconicThumbnail
    with a 32-bit bitmap no larger than the size asked for;
  - the answer to WM_DWMSENDICONICLIVEPREVIEWBITMAP is one
    DwmSetIconicLivePreviewBitmap with a 32-bit bitmap no larger than the
    client area of the window it pictures (the main window, for which the
    application's window stands on the taskbar), as large as that client
    area (the peek is a full-size view), and an offset from the
    application window's frame that puts it where the client area is (where
    it was, while the application is minimized);
and each change of the window's state or colours is followed by a
DwmInvalidateIconicBitmaps before the pictures are asked for again.
Prints each state's pictures, then every finding that does not hold; exit
status 1 when there is one.
"""
import re
import sys


def fields(text):
    """key=value pairs; a value may be 'X,Y WxH' (a place and a size)."""
    found = {}
    for m in re.finditer(r"(\S+)=(-?\d+,-?\d+ \d+x\d+|\S+)", text):
        found[m.group(1)] = m.group(2)
    return found


def place_size(value):
    m = re.fullmatch(r"(-?\d+),(-?\d+) (\d+)x(\d+)", value)
    return tuple(int(g) for g in m.groups())


def point(value):
    x, y = value.split(",")
    return int(x), int(y)


def bitmap(value):
    m = re.fullmatch(r"(\d+)x(\d+)x(\d+)", value)
    return tuple(int(g) for g in m.groups()) if m else None


def main():
    lines = [line.rstrip("\r\n") for line in open(sys.argv[1], encoding="utf-8")]
    problems = []
    step = None
    invalidated = 0
    groups = []  # (step, state fields, calls after each request)
    group = None
    for line in lines:
        program, _, rest = line.partition(" ")
        verb, _, tail = rest.partition(" ")
        if verb == "action":
            if step and step != "shown" and not any(g[0] == step for g in groups):
                problems.append(f"{step}: never asked")
            step = tail
            invalidated = 0
        elif verb == "DwmInvalidateIconicBitmaps":
            if group is None:
                invalidated += 1
        elif verb == "state":
            name, _, state = tail.partition(" ")
            if step != "shown" and invalidated == 0 and not any(g[0] == name for g in groups):
                problems.append(f"{name}: no DwmInvalidateIconicBitmaps after the change")
            group = [name, fields(state), {}, None]
        elif verb == "request" and group is not None:
            group[3] = tail.split()[0]
            group[2].setdefault(group[3], [])
        elif verb.startswith("DwmSetIconic") and group is not None and group[3]:
            group[2][group[3]].append((verb, fields(tail), tail))
        elif verb == "end" and group is not None:
            groups.append(group)
            group = None
        elif verb == "moved":
            group = None
    for name, state, answers, _ in groups:
        px, py, pw, ph = place_size(state["picture"])
        hx, hy = point(state["host"])
        thumbs = answers.get("WM_DWMSENDICONICTHUMBNAIL", [])
        previews = answers.get("WM_DWMSENDICONICLIVEPREVIEWBITMAP", [])
        shown = []
        if [c[0] for c in thumbs] != ["DwmSetIconicThumbnail"]:
            problems.append(f"{name}: the thumbnail request was answered by {[c[0] for c in thumbs]}")
        else:
            f = thumbs[0][1]
            b = bitmap(f.get("bitmap", ""))
            shown.append(f"thumbnail {f.get('bitmap')}")
            if not b or b[2] != 32:
                problems.append(f"{name}: the thumbnail's bitmap is {f.get('bitmap')}, not 32-bit")
            elif not (1 <= b[0] <= 200 and 1 <= b[1] <= 120):
                problems.append(f"{name}: the thumbnail {b[0]}x{b[1]} exceeds the 200x120 asked for")
        if [c[0] for c in previews] != ["DwmSetIconicLivePreviewBitmap"]:
            problems.append(
                f"{name}: the live preview request was answered by {[c[0] for c in previews]}")
        else:
            f = previews[0][1]
            b = bitmap(f.get("bitmap", ""))
            shown.append(f"live preview {f.get('bitmap')} offset {f.get('offset')} "
                         f"flags {f.get('flags')} (client area {pw}x{ph} at {px},{py}, "
                         f"application window at {hx},{hy})")
            if not b or b[2] != 32:
                problems.append(f"{name}: the live preview's bitmap is {f.get('bitmap')}, not 32-bit")
            elif b[0] > pw or b[1] > ph:
                problems.append(f"{name}: the live preview {b[0]}x{b[1]} is larger than the client "
                                f"area {pw}x{ph} of the window it shows")
            elif (b[0], b[1]) != (pw, ph):
                problems.append(f"{name}: the live preview {b[0]}x{b[1]} is smaller than the client "
                                f"area {pw}x{ph}")
            offset = f.get("offset", "none")
            if offset == "none":
                problems.append(f"{name}: the live preview has no offset")
            else:
                ox, oy = point(offset)
                if (hx + ox, hy + oy) != (px, py):
                    problems.append(f"{name}: the live preview's offset {ox},{oy} from the "
                                    f"application window at {hx},{hy} puts it at {hx + ox},"
                                    f"{hy + oy}, not at the client area's {px},{py}")
        print(f"{name}: " + "; ".join(shown))
    if step and not any(g[0] == step for g in groups):
        problems.append(f"{step}: never asked")
    for problem in problems:
        print(f"NOT: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
