#!/usr/bin/python3
"""The window's place under a real window manager.

  placement_wm_e2e.py PROGRAM OPENBOX_CONFIG [STARTS]

For each of two screens, 800 x 600 (too small for the window at its
designed place) and 1280 x 1024, starts a private Xvfb of that size with
Openbox, then starts PROGRAM STARTS times (default 10). Each time it follows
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
import shutil
import subprocess
import sys
import tempfile
import time

try:
    from Xlib import X, display
    from Xlib.protocol import event
except ImportError:
    print("SKIP: python3-xlib is not installed (scripts/install-deps.sh test installs it)")
    sys.exit(77)

GUARD_SECONDS = 60
DESIGNED = (567, 309)
CLIENT = (433, 251)
SCREENS = ((800, 600), (1280, 1024))


class Failure(Exception):
    pass


def wait_for(what, check, seconds=GUARD_SECONDS):
    """Polls `check` until it returns something true; fails after the guard."""
    end = time.monotonic() + seconds
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > end:
            raise Failure(what)
        time.sleep(0.1)


def place_span(start, length, area_start, area_length):
    """The least move of a span onto an area, as the program places its frame."""
    if length >= area_length or start < area_start:
        return area_start
    if start + length > area_start + area_length:
        return area_start + area_length - length
    return start


class Session:
    """A private Xvfb of one size with Openbox on it."""

    def __init__(self, work, size, openbox_config):
        self.processes = []
        self.work = work
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{size[0]}x{size[1]}x24",
             "-nolisten", "tcp"], pass_fds=(write_end,), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "xvfb.log"), "wb"))
        os.close(write_end)
        self.processes.append(xvfb)
        # Xvfb writes the number and the line's end apart.
        answer = b""
        end = time.monotonic() + GUARD_SECONDS
        while not answer.endswith(b"\n") and time.monotonic() < end:
            ready, _, _ = select.select([read_end], [], [], end - time.monotonic())
            piece = os.read(read_end, 64) if ready else b""
            if not piece:
                break
            answer += piece
        os.close(read_end)
        number = answer.decode().strip() if answer.endswith(b"\n") else ""
        if not number:
            raise Failure("Xvfb did not start")
        self.name = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.name, XDG_RUNTIME_DIR=work)
        for variable in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"):
            self.env.pop(variable, None)
        if "ASAN_OPTIONS" in self.env:
            # What Qt's X11 platform keeps to the end is suppressed in
            # tests/lsan.supp by its constructor's name, which
            # LeakSanitizer sees only with the slow unwinder.
            self.env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        self.display = display.Display(self.name)
        self.root = self.display.screen().root
        self.atom = self.display.intern_atom
        wm = subprocess.Popen(["openbox", "--sm-disable", "--config-file", openbox_config],
                              env=self.env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL,
                              stderr=open(os.path.join(work, "wm.log"), "wb"))
        self.processes.append(wm)
        wait_for("the window manager did not start", self.work_area)

    def work_area(self):
        """The work area Openbox announces (_NET_WORKAREA), or None before it runs."""
        prop = self.root.get_full_property(self.atom("_NET_WORKAREA"), X.AnyPropertyType)
        if prop is None or len(prop.value) < 4:
            return None
        return tuple(int(v) for v in prop.value[:4])

    def close(self):
        self.display.close()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=GUARD_SECONDS)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def pid_of(session, window):
    prop = window.get_full_property(session.atom("_NET_WM_PID"), X.AnyPropertyType)
    return int(prop.value[0]) if prop is not None and len(prop.value) else None


def one_start(session, program):
    """Starts the program, follows its frame and closes it; returns what was seen."""
    d = session.display
    session.root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    err_path = os.path.join(session.work, "app.err")
    with open(err_path, "wb") as err:
        app = subprocess.Popen([program], env=session.env, stdin=subprocess.DEVNULL,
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
                with open(err_path, encoding="utf-8", errors="replace") as f:
                    raise Failure(f"the program ended with {app.returncode} before it was "
                                  f"closed:\n{f.read()}")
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
                if pid_of(session, e.window) == app.pid and e.parent.id in geometry:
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
                    window=client, client_type=session.atom("WM_PROTOCOLS"),
                    data=(32, [session.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
                client.send_event(message)
                d.flush()
                closing = True
        code = app.wait(timeout=GUARD_SECONDS)
        with open(err_path, encoding="utf-8", errors="replace") as f:
            errors = f.read()
        return mapped_at, moves, client_size, code, errors
    finally:
        if app.poll() is None:
            app.kill()
            app.wait()


def check_screen(size, program, openbox_config, starts, work):
    session = Session(work, size, openbox_config)
    failures = []
    try:
        area = session.work_area()
        for number in range(1, starts + 1):
            mapped_at, moves, client_size, code, errors = one_start(session, program)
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
        session.close()
    return failures


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    program, openbox_config = sys.argv[1], sys.argv[2]
    starts = int(sys.argv[3]) if len(sys.argv) == 4 else 10
    for tool in ("Xvfb", "openbox"):
        if shutil.which(tool) is None:
            print(f"SKIP: {tool} is not installed (scripts/install-deps.sh test installs it)")
            return 77
    failures = []
    try:
        for size in SCREENS:
            with tempfile.TemporaryDirectory() as work:
                failures += check_screen(size, program, openbox_config, starts, work)
    except Failure as e:
        print(f"FAIL: {e}")
        return 1
    if failures:
        print("FAIL:\n  " + "\n  ".join(failures))
        return 1
    print(f"PASS: {starts} starts on each screen, each mapped at its place and never moved")
    return 0


if __name__ == "__main__":
    sys.exit(main())
