#!/usr/bin/env python3
"""The real program on a Wayland compositor.

  run_wayland.py PROGRAM APP_ID [SCREENSHOT.png]

Starts its own headless Weston in a private runtime folder, then for each of
SIGTERM, SIGINT and SIGHUP starts PROGRAM with QT_QPA_PLATFORM=wayland (no
X display, no fallback: without Qt's Wayland plugin the start fails), waits
until the compositor's own scene graph holds the program's top-level window
(shown on the output, titled "Tetraeder", under the application id
APP_ID that names its desktop entry), sends the signal and
expects the program to end through its close path with exit code 0.
With SCREENSHOT.png the first window is also photographed.

Every wait is a hang guard of a minute; nothing waits for time to pass.
Stops only the processes it started, by their process ids.
Exit status 0 when everything holds, 1 with the reason.
"""

import os
import re
import shutil
import signal
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../scripts/lib"))
from session import GUARD_SECONDS, Failure, read_text, require_tools, run_test, wait_for  # noqa: E402

TITLE = "Tetraeder"
SOCKET = "tetraeder-test"
SIGNALS = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)


def toplevel_views(env):
    """The top-level views in Weston's scene graph: (header, body) pairs."""
    dump = subprocess.run(["weston-debug", "scene-graph"], env=env, capture_output=True,
                          text=True, timeout=GUARD_SECONDS, check=False).stdout
    views = []
    for match in re.finditer(r"^\s*(View \d+ \(role xdg_toplevel,.*)\n((?:\t\t.*\n)*)", dump,
                             re.MULTILINE):
        views.append((match.group(1).strip(), match.group(2)))
    return views


def program_window(env, pid, app_id):
    """The program's window as the compositor shows it, or None."""
    for header, body in toplevel_views(env):
        if f"PID {pid}," not in header:
            continue
        if f"top-level window '{TITLE}' of {app_id}" not in header:
            raise Failure(f"the program's window is not titled and named as it should be: {header}")
        if "(headless)" in body.split("outputs:", 1)[-1].splitlines()[0]:
            return header + "\n" + body.rstrip()
    return None


def default_signals():
    # The program starts as from a desktop: the three signals at their
    # default, whatever this script inherited (a shell's background job
    # ignores SIGINT, nohup SIGHUP).
    for s in SIGNALS:
        signal.signal(s, signal.SIG_DFL)


def run(session, program, app_id, screenshot):
    runtime = session.work
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_SOCKET", None)
    env.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=SOCKET)

    weston_log = session.path("weston.log")
    session.logs.append(weston_log)
    # --debug offers the scene graph to weston-debug (and screenshots).
    weston = session.start(
        ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", "--no-config",
         "--debug", "--use-pixman", "--width=1280", "--height=1024", f"--log={weston_log}"],
        env=env)
    def weston_ready():
        if weston.poll() is not None:
            raise Failure(f"weston ended with {weston.returncode}")
        return os.path.exists(os.path.join(runtime, SOCKET))

    wait_for("weston did not open its socket", weston_ready)
    wait_for("weston-debug cannot read the scene graph",
             lambda: "Weston scene graph" in subprocess.run(
                 ["weston-debug", "scene-graph"], env=env, capture_output=True, text=True,
                 timeout=GUARD_SECONDS, check=False).stdout)
    print(f"weston (pid {weston.pid}) on {runtime}/{SOCKET}")

    app_env = dict(env, QT_QPA_PLATFORM="wayland")
    if "ASAN_OPTIONS" in app_env:
        # What Qt's Wayland client keeps to the end is suppressed in
        # tests/support/lsan.supp by its library's name; LeakSanitizer sees that
        # frame only with the slow unwinder (libwayland-client, which
        # allocates, keeps no frame pointers).
        app_env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
    for number in SIGNALS:
        name = signal.Signals(number).name
        out_path = os.path.join(runtime, "app.out")
        err_path = os.path.join(runtime, "app.err")
        with open(out_path, "wb") as out, open(err_path, "wb") as err:
            app = subprocess.Popen([program], env=app_env, stdin=subprocess.DEVNULL,
                                   stdout=out, stderr=err, preexec_fn=default_signals)
        try:
            def shown():
                if app.poll() is not None:
                    raise Failure(f"the program ended with {app.returncode} before its "
                                  f"window showed:\n{read_text(err_path)}")
                return program_window(env, app.pid, app_id)

            window = wait_for("the program's window did not show on the compositor", shown)
            print(f"{name}: the compositor shows\n{window}")
            if screenshot:
                subprocess.run(["weston-screenshooter"], env=env, cwd=runtime,
                               timeout=GUARD_SECONDS, check=False)
                shots = [f for f in os.listdir(runtime) if f.startswith("wayland-screenshot")]
                if shots:
                    shutil.move(os.path.join(runtime, shots[0]), screenshot)
                    print(f"screenshot: {screenshot}")
                screenshot = None
            app.send_signal(number)
            try:
                code = app.wait(timeout=GUARD_SECONDS)
            except subprocess.TimeoutExpired:
                raise Failure(f"the program did not end after {name}") from None
            with open(err_path, encoding="utf-8", errors="replace") as f:
                errors = f.read()
            if code != 0:
                ended = f"by signal {-code}" if code < 0 else f"with exit code {code}"
                raise Failure(f"after {name} the program ended {ended}\n{errors}")
            if errors:
                print(f"{name}: the program said on stderr:\n{errors.rstrip()}")
            print(f"{name}: exit code 0")
        finally:
            if app.poll() is None:
                app.kill()
                app.wait()


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    program, app_id = sys.argv[1:3]
    screenshot = os.path.abspath(sys.argv[3]) if len(sys.argv) == 4 else None

    def test(session):
        require_tools("weston", "weston-debug")
        run(session, program, app_id, screenshot)
        print("PASS: shown on Wayland, ended with exit code 0 by SIGTERM, SIGINT and SIGHUP")

    run_test(test)


if __name__ == "__main__":
    main()
