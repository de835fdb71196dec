#!/usr/bin/python3
"""The window's place under a real window manager.

  placement_wm_e2e.py PROGRAM [STARTS]

For each of two screens, 800 x 600 (too small for the window at its
designed place) and 1280 x 1024, starts a private X server of that size
with Openbox (scripts/lib/session.py), then starts PROGRAM STARTS times (default 10). Each time it follows
the window manager's frame around the program's window from the moment the
frame is made until the window closes, as the X server reports it to the
root window, and checks:

  - the frame is mapped where the program's placement rule puts it: at the
    designed place 567,309 when the frame fits the work area there, else
    moved the least distance onto the work area;
  - it never moves after it was mapped (no jump a person would see);
  - the client area is 433 x 251.

Each start is ended by the window manager's close request
(WM_DELETE_WINDOW), which the program must answer by ending with exit code
0. The program processes what the X server sent it in order, so by the time
it has ended it has handled everything about its placement that came before
the close request; every move it asked for up to then is in the record.

Every wait is a hang guard of a minute; nothing waits for time to pass.
Stops only the processes it started, by their process ids. Prints one line
per start. Exit status 0 when every start holds, 1 with the reasons, 77
(skipped) when Xvfb, Openbox or python3-xlib is missing.
"""

import os
import select
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../scripts/lib"))
from session import GUARD_SECONDS, Failure, Skip, XServer, read_text, run_test  # noqa: E402

try:
    from Xlib import X, display
    from Xlib.protocol import event
except ImportError:
    X = None

DESIGNED = (567, 309)
CLIENT = (433, 251)
SCREENS = ((800, 600), (1280, 1024))


def place_span(start, length, area_start, area_length):
    """The least move of a span onto an area, as the program places its frame."""
    if length >= area_length or start < area_start:
        return area_start
    if start + length > area_start + area_length:
        return area_start + area_length - length
    return start


class Screen:
    """A private X server of one size with Openbox on it, and this test's
    own connection to it."""

    def __init__(self, session, size):
        self.session = session
        self.server = XServer(session, size, window_manager=True)
        self.env = dict(self.server.env, XDG_RUNTIME_DIR=session.work)
        if "ASAN_OPTIONS" in self.env:
            # What Qt's X11 platform keeps to the end is suppressed in
            # tests/support/lsan.supp by its constructor's name, which
            # LeakSanitizer sees only with the slow unwinder.
            self.env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        self.display = display.Display(self.server.display)
        self.root = self.display.screen().root
        self.atom = self.display.intern_atom

    def work_area(self):
        """The work area Openbox announces (_NET_WORKAREA)."""
        prop = self.root.get_full_property(self.atom("_NET_WORKAREA"), X.AnyPropertyType)
        return tuple(int(v) for v in prop.value[:4])

    def close(self):
        self.display.close()
        self.server.close()


def pid_of(screen, window):
    prop = window.get_full_property(screen.atom("_NET_WM_PID"), X.AnyPropertyType)
    return int(prop.value[0]) if prop is not None and len(prop.value) else None


def one_start(screen, program):
    """Starts the program, follows its frame and closes it; returns what was seen."""
    d = screen.display
    screen.root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    err_path = os.path.join(screen.session.work, "app.err")
    with open(err_path, "wb") as err:
        app = subprocess.Popen([program], env=screen.env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=err)
    try:
        geometry = {}  # root's children: window id -> [x, y, width, height]
        frame = client = None
        mapped_at = None
        leaving = False  # the program has taken its window off the screen
        moves = []
        closing = False
        end = time.monotonic() + GUARD_SECONDS
        while True:
            if app.poll() is not None and (mapped_at is None or not closing):
                raise Failure(f"the program ended with {app.returncode} before it was "
                              f"closed:\n{read_text(err_path)}")
            if not d.pending_events():
                if closing and app.poll() is not None:
                    break
                remaining = end - time.monotonic()
                if remaining <= 0:
                    raise Failure("the window was not shown and closed in time"
                                  if mapped_at is None else
                                  "the program did not end after the close request")
                select.select([d.fileno()], [], [], min(remaining, 0.1))
                continue
            e = d.next_event()
            if e.type == X.CreateNotify:
                geometry[e.window.id] = [e.x, e.y, e.width + 2 * e.border_width,
                                         e.height + 2 * e.border_width]
            elif e.type == X.ConfigureNotify and e.window.id in geometry:
                old = geometry[e.window.id]
                new = [e.x, e.y, e.width + 2 * e.border_width, e.height + 2 * e.border_width]
                geometry[e.window.id] = new
                if e.window.id == frame and mapped_at is not None and not leaving \
                        and new[:2] != old[:2]:
                    moves.append(tuple(new[:2]))
            elif e.type == X.ReparentNotify and frame is None:
                if pid_of(screen, e.window) == app.pid and e.parent.id in geometry:
                    client, frame = e.window, e.parent.id
                    # Where the frame goes once the window has left the
                    # screen (Openbox puts it back by the window's gravity)
                    # is no move anyone sees.
                    client.change_attributes(event_mask=X.StructureNotifyMask)
            elif e.type == X.UnmapNotify and client is not None and e.window.id == client.id:
                leaving = True
            elif e.type == X.MapNotify and frame is not None and e.window.id == frame:
                mapped_at = tuple(geometry[frame])
                size = client.get_geometry()
                client_size = (size.width, size.height)
                # The close box, as a person would press it.
                message = event.ClientMessage(
                    window=client, client_type=screen.atom("WM_PROTOCOLS"),
                    data=(32, [screen.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
                client.send_event(message)
                d.flush()
                closing = True
        code = app.wait(timeout=GUARD_SECONDS)
        return mapped_at, moves, client_size, code, read_text(err_path)
    finally:
        if app.poll() is None:
            app.kill()
            app.wait()


def check_screen(session, size, program, starts):
    screen = Screen(session, size)
    failures = []
    try:
        area = screen.work_area()
        for number in range(1, starts + 1):
            mapped_at, moves, client_size, code, errors = one_start(screen, program)
            x, y, w, h = mapped_at
            want = (place_span(DESIGNED[0], w, area[0], area[2]),
                    place_span(DESIGNED[1], h, area[1], area[3]))
            line = (f"{size[0]}x{size[1]} start {number}: frame {w}x{h} mapped at {x},{y}"
                    f" (expected {want[0]},{want[1]})")
            line += ", moved to " + " ".join(f"{m[0]},{m[1]}" for m in moves) if moves \
                else ", not moved"
            line += f", client {client_size[0]}x{client_size[1]}, exit {code}"
            print(line, flush=True)
            wrong = []
            if (x, y) != want:
                wrong.append("not mapped at its place")
            if moves:
                wrong.append("moved after it was mapped")
            if client_size != CLIENT:
                wrong.append("client area of another size")
            if code != 0:
                wrong.append(f"exit code {code}")
            if errors.strip():
                print(errors, end="" if errors.endswith("\n") else "\n")
            if wrong:
                failures.append(f"{size[0]}x{size[1]} start {number}: " + ", ".join(wrong))
    finally:
        screen.close()
    return failures


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    program = sys.argv[1]
    starts = int(sys.argv[2]) if len(sys.argv) == 3 else 10

    def test(session):
        if X is None:
            raise Skip("python3-xlib is not installed (scripts/install_deps.sh test installs it)")
        failures = []
        for size in SCREENS:
            failures += check_screen(session, size, program, starts)
        if failures:
            raise Failure("\n  " + "\n  ".join(failures))
        print(f"PASS: {starts} starts on each screen, each mapped at its place and never moved")

    run_test(test)


if __name__ == "__main__":
    main()
