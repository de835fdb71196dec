#!/usr/bin/python3
"""A test's or benchmark's session: its temporary folder, the processes it
started (stopped at the end, the last started first, each by its own
process), waits that are hang guards, failing with the logs that tell why,
and a private X server that answers only this session.

The Python end-to-end tests import it; the shell library (x11.sh) and the
Qt window test that needs a real X server run it as a command:

  session.py x-server [--size WxH] [--window-manager] [--log-dir DIR]

starts a private X server (with Openbox on it, in the tests' configuration
openbox-rc.xml beside this file, with --window-manager), writes the logs of
what it starts into DIR (default: a temporary folder, removed at the end),
prints its display (":N") on a line of its own once it is ready, and runs
until it is terminated (or the process that started it ends); then it
stops everything it started. Exit status 1 (with the reason and the server's
log on stderr) when no server could be started.

Why a display is checked before it is handed out: Xvfb chooses its display
number by the first name in the abstract socket namespace it can bind
(-displayfd), and that namespace belongs to the network namespace, which a
root or container may share with the machine and with other roots, while
the socket files and lock files are in each one's own /tmp. A number can
therefore be answered by a server other than the one just started: a
server of another root, or a process that still holds a listening socket
of a server that has ended (Xvfb's keymap compiler inherits it). So the new
server must answer the display itself, on the abstract socket and on the
socket file, both checked by the peer's process id and by an X connection
setup; a start that fails that check is kept running while the next start
takes another number, and stopped once a server of this session is found.
"""

import ctypes
import os
import select
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time

# Every wait is a hang guard: something that must happen, on a busy machine
# slowly, never this slowly.
GUARD_SECONDS = 60
# Starts of an X server before giving up: each doubtful one moves the next to
# another display number.
X_SERVER_STARTS = 8
SKIP_EXIT_CODE = 77
# The window manager's configuration for every test that runs one.
OPENBOX_CONFIG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "openbox-rc.xml")


class Failure(Exception):
    """A test's failure, with the reason shown to the reader."""


class Skip(Exception):
    """A test that cannot run here (a tool is missing)."""


def wait_for(what, check, seconds=GUARD_SECONDS):
    """Polls `check` until it returns something true and returns that;
    raises Failure(what) after the guard."""
    end = time.monotonic() + seconds
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > end:
            raise Failure(what)
        time.sleep(0.1)


def require_tools(*tools):
    """Skips the test when one of the tools is not installed."""
    for tool in tools:
        if shutil.which(tool) is None:
            raise Skip(f"{tool} is not installed (scripts/install_deps.sh test installs it)")


def _end_with_parent():
    """This process gets SIGTERM when the process that started it ends, so
    that nothing a test started outlives a test that was killed."""
    pr_set_pdeathsig = 1
    ctypes.CDLL(None, use_errno=True).prctl(pr_set_pdeathsig, signal.SIGTERM)


def read_text(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


class Session:
    """A temporary folder, the processes started in it and the logs worth
    showing when the session fails. Use it with `with`: at the end every
    process still running is stopped, the last started first, and the
    folder goes."""

    def __init__(self, work=None):
        # Mode 0700, as a Wayland compositor demands of its runtime folder.
        self.own_folder = work is None
        if work is None:
            work = tempfile.mkdtemp(prefix="tetraeder-")
        else:
            os.makedirs(work, mode=0o700, exist_ok=True)
        self.work = work
        self.processes = []
        self.logs = []

    def path(self, name):
        return os.path.join(self.work, name)

    def start(self, argv, log=None, **popen):
        """Starts a process whose standard error goes to the session's log
        file `log` (shown on a failure); stopped at the end."""
        popen.setdefault("stdin", subprocess.DEVNULL)
        popen.setdefault("stdout", subprocess.DEVNULL)
        popen.setdefault("preexec_fn", _end_with_parent)
        if log is not None:
            path = self.path(log)
            self.logs.append(path)
            with open(path, "ab") as err:
                process = subprocess.Popen(argv, stderr=err, **popen)
        else:
            process = subprocess.Popen(argv, **popen)
        self.processes.append(process)
        return process

    def stop(self, process):
        """Stops a process of the session, if it still runs."""
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=GUARD_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if process in self.processes:
            self.processes.remove(process)

    def show_logs(self, out=sys.stdout):
        for path in self.logs:
            if os.path.exists(path) and os.path.getsize(path):
                text = read_text(path).splitlines()[-200:]
                print(f"--- {path}", file=out)
                print("\n".join(text), file=out)

    def close(self):
        for process in reversed(list(self.processes)):
            self.stop(process)
        if self.own_folder:
            shutil.rmtree(self.work, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def run_test(test):
    """Runs test(session) and ends the process as CTest expects: 0 when it
    returns, 1 with the reason and the logs after a Failure, 77 (skipped)
    after a Skip."""
    try:
        with Session() as session:
            try:
                test(session)
            except Failure as failure:
                print(f"FAIL: {failure}", flush=True)
                session.show_logs()
                sys.exit(1)
    except Skip as skip:
        print(f"SKIP: {skip}")
        sys.exit(SKIP_EXIT_CODE)
    sys.exit(0)


# --- The private X server -----------------------------------------------

def _read_line(fd, seconds):
    """One line from the pipe `fd`, or None when it ends first or the guard
    runs out. (Xvfb writes the number and the line's end apart.)"""
    answer = b""
    end = time.monotonic() + seconds
    while not answer.endswith(b"\n"):
        remaining = end - time.monotonic()
        if remaining <= 0:
            return None
        ready, _, _ = select.select([fd], [], [], remaining)
        piece = os.read(fd, 64) if ready else b""
        if not piece:
            return None
        answer += piece
    return answer.decode("ascii", "replace").strip()


# An X connection setup without authorisation: byte order "l", protocol
# 11.0, no authorisation name or data.
_SETUP_REQUEST = struct.pack("<cxHHHHxx", b"l", 11, 0, 0, 0)


def _answers(address, pid):
    """Why the X server of process `pid` does not answer on the Unix socket
    `address`, or None when it does: the peer that accepts is that process
    (SO_PEERCRED), and it accepts an X connection."""
    shown = address.replace("\0", "@")
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
        s.settimeout(GUARD_SECONDS)
        try:
            s.connect(address)
        except OSError as e:
            return f"nothing answers on {shown} ({e.strerror})"
        peer = struct.unpack("3i", s.getsockopt(socket.SOL_SOCKET, socket.SO_PEERCRED,
                                                struct.calcsize("3i")))[0]
        if peer != pid:
            return f"{shown} belongs to process {peer}, not to this Xvfb ({pid})"
        try:
            s.sendall(_SETUP_REQUEST)
            status = s.recv(1)
        except OSError as e:
            return f"no X connection on {shown} ({e})"
        if status != b"\1":
            return f"{shown} refuses an X connection"
    return None


class XServer:
    """A private Xvfb of one screen, answering only this session, on a
    display number it chose itself. `display` is ":N"; `env` is the
    environment for its clients (DISPLAY set, no Wayland, no
    authorisation file of someone else's)."""

    def __init__(self, session, size=(1280, 1024), window_manager=False):
        require_tools("Xvfb", *(["openbox", "xprop"] if window_manager else []))
        self.session = session
        doubtful = []
        # Why each start before the one that holds was not taken.
        self.doubts = []
        try:
            for start in range(1, X_SERVER_STARTS + 1):
                xvfb, number = self._start_xvfb(size, start)
                if number is None:
                    self.doubts.append(f"start {start}: Xvfb named no display")
                    session.stop(xvfb)
                    continue
                doubt = self._doubt(xvfb.pid, number)
                if doubt is None:
                    self.processes = [xvfb]
                    self.number = number
                    break
                self.doubts.append(f"start {start}: display :{number}: {doubt}")
                # Kept until a server of this session runs, so that the next
                # start takes another number.
                doubtful.append(xvfb)
            else:
                raise Failure("no X server of this session's own:\n  " + "\n  ".join(self.doubts))
        finally:
            for xvfb in doubtful:
                session.stop(xvfb)
        for doubt in self.doubts:
            print(f"x-server: {doubt}; started again", file=sys.stderr, flush=True)
        self.display = f":{self.number}"
        self.env = dict(os.environ, DISPLAY=self.display)
        for variable in ("WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XAUTHORITY"):
            self.env.pop(variable, None)
        if window_manager:
            self._start_openbox()

    def _start_xvfb(self, size, start):
        read_end, write_end = os.pipe()
        try:
            # -noreset: the server keeps its state (and starts no keymap
            # compiler) when its last client leaves, as between two starts
            # of the program.
            xvfb = self.session.start(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{size[0]}x{size[1]}x24",
                 "-nolisten", "tcp", "-noreset"],
                log=f"xvfb-{start}.log", pass_fds=(write_end,))
        finally:
            os.close(write_end)
        try:
            line = _read_line(read_end, GUARD_SECONDS)
        finally:
            os.close(read_end)
        return xvfb, int(line) if line and line.isdigit() else None

    def close(self):
        """Stops the server and what runs on it that it started."""
        for process in reversed(self.processes):
            self.session.stop(process)

    @staticmethod
    def _doubt(pid, number):
        for address in (f"\0/tmp/.X11-unix/X{number}", f"/tmp/.X11-unix/X{number}"):
            doubt = _answers(address, pid)
            if doubt:
                return doubt
        return None

    def _start_openbox(self):
        """Openbox on this server; returns once it manages the screen (it
        announces the work area)."""
        wm = self.session.start(["openbox", "--sm-disable", "--config-file", OPENBOX_CONFIG],
                                log="openbox.log", env=self.env)
        self.processes.append(wm)

        def running():
            if wm.poll() is not None:
                raise Failure(f"Openbox ended with {wm.returncode}")
            return subprocess.run(["xprop", "-root", "_NET_WORKAREA"], env=self.env,
                                  capture_output=True, text=True, timeout=GUARD_SECONDS,
                                  check=False).stdout.count(",") >= 3

        wait_for("the window manager did not start", running)


def _serve_x_server(argv):
    """The command `session.py x-server [--size WxH] [--window-manager]
    [--log-dir DIR]`."""
    size, window_manager, log_dir = (1280, 1024), False, None
    args = list(argv)
    while args:
        option = args.pop(0)
        if option == "--size" and args:
            width, height = args.pop(0).split("x")
            size = (int(width), int(height))
        elif option == "--window-manager":
            window_manager = True
        elif option == "--log-dir" and args:
            log_dir = args.pop(0)
        else:
            print(__doc__, file=sys.stderr)
            return 2
    stop = []
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, lambda number, frame: stop.append(number))
    # Ends with the script that started it, however that ends.
    _end_with_parent()
    with Session(log_dir) as session:
        try:
            server = XServer(session, size, window_manager)
        except (Failure, Skip) as e:
            print(f"x-server: {e}", file=sys.stderr)
            session.show_logs(out=sys.stderr)
            return SKIP_EXIT_CODE if isinstance(e, Skip) else 1
        print(server.display, flush=True)
        while not stop:
            signal.pause()
    return 0


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "x-server":
        sys.exit(_serve_x_server(sys.argv[2:]))
    print(__doc__, file=sys.stderr)
    sys.exit(2)
