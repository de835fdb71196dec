#!/usr/bin/python3
"""The tests' private X server hands out only a display that its own server
answers (scripts/lib/session.py).

For each case a stand-in named Xvfb comes first on PATH and takes the
first starts; later starts reach the real Xvfb. A stand-in that names a
display served by another process, or one nothing answers, or that names
none, must cost a start and nothing else: the display handed out is
answered on its abstract socket and on its socket file by the server the
session started, and it is not the display of a doubtful start (which is
kept running until then). A stand-in that takes every start makes the
start fail, naming every reason.

Needs Xvfb. Exit status 0 when every case holds, 1 with the reasons, 77
(skipped) when Xvfb is missing.
"""

import os
import shutil
import socket
import stat
import struct
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../scripts/lib"))
import session as x  # noqa: E402

# The stand-in: FAKE_XVFB_STARTS of its starts (counted in FAKE_XVFB_COUNT)
# do what FAKE_XVFB_MODE says, every later one is the real Xvfb.
#   other    a real Xvfb as its child names the display, so that another
#            process than the one started answers it
#   nothing  names a display nothing answers
#   silent   ends at once without naming one
STAND_IN = r"""#!/bin/bash
count=$(($(cat "$FAKE_XVFB_COUNT" 2>/dev/null || echo 0) + 1))
echo "$count" >"$FAKE_XVFB_COUNT"
[ "$count" -gt "$FAKE_XVFB_STARTS" ] && exec "$REAL_XVFB" "$@"
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  [ "${args[i]}" = -displayfd ] && fd=${args[i + 1]}
done
case "$FAKE_XVFB_MODE" in
  other)
    "$REAL_XVFB" "$@" &
    child=$!
    trap 'kill $child; wait $child; exit 0' TERM
    wait $child
    ;;
  nothing)
    echo "$FAKE_XVFB_UNANSWERED" >&"$fd"
    trap 'exit 0' TERM
    while :; do sleep 1; done
    ;;
  silent) exit 1 ;;
esac
"""


def peer_of(address):
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
        s.connect(address)
        return struct.unpack("3i", s.getsockopt(socket.SOL_SOCKET, socket.SO_PEERCRED,
                                                struct.calcsize("3i")))[0]


def unanswered_number():
    """A display number on whose abstract socket nothing listens."""
    for number in range(977, 1100):
        try:
            peer_of(f"\0/tmp/.X11-unix/X{number}")
        except OSError:
            return number
    raise x.Failure("every display number from 977 on is answered")


class StandIn:
    """The stand-in first on PATH for `starts` starts in `mode`."""

    def __init__(self, session, real, mode, starts):
        self.folder = session.path(f"stand-in-{mode}-{starts}")
        os.makedirs(self.folder)
        path = os.path.join(self.folder, "Xvfb")
        with open(path, "w", encoding="ascii") as f:
            f.write(STAND_IN)
        os.chmod(path, stat.S_IRWXU)
        self.saved = dict(os.environ)
        os.environ.update(
            PATH=self.folder + os.pathsep + os.environ["PATH"], FAKE_XVFB_MODE=mode,
            FAKE_XVFB_STARTS=str(starts), FAKE_XVFB_COUNT=os.path.join(self.folder, "count"),
            FAKE_XVFB_UNANSWERED=str(unanswered_number()), REAL_XVFB=real)

    def starts(self):
        with open(os.path.join(self.folder, "count"), encoding="ascii") as f:
            return int(f.read())

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        os.environ.clear()
        os.environ.update(self.saved)


def check_answers_itself(server, case):
    """Why the server's display is not answered by the server itself, or None."""
    pid = server.processes[0].pid
    for address in (f"\0/tmp/.X11-unix/X{server.number}", f"/tmp/.X11-unix/X{server.number}"):
        peer = peer_of(address)
        if peer != pid:
            return f"{case}: {address!r} is answered by {peer}, not by the server {pid}"
    return None


# The cases: the stand-in's behaviour at the first start, and the word its
# doubt is reported with.
CASES = (
    ("other", "belongs to process"),
    ("nothing", "nothing answers"),
    ("silent", "named no display"),
)


def test(session):
    x.require_tools("Xvfb")
    real = shutil.which("Xvfb")
    failures = []
    for mode, reason in CASES:
        case = f"a first start that does '{mode}'"
        with StandIn(session, real, mode, 1) as stand_in:
            server = x.XServer(session, (640, 480))
            try:
                print(f"{case}: {server.display} after {stand_in.starts()} starts; "
                      f"{'; '.join(server.doubts)}")
                if stand_in.starts() != 2:
                    failures.append(f"{case}: {stand_in.starts()} starts, expected 2")
                if len(server.doubts) != 1 or reason not in server.doubts[0]:
                    failures.append(f"{case}: doubts {server.doubts}, expected one with '{reason}'")
                # A doubtful server runs until the next one has chosen its
                # number, so that number is another one.
                if any(f"display {server.display}:" in doubt for doubt in server.doubts):
                    failures.append(f"{case}: the doubtful display {server.display} handed out")
                failures.append(check_answers_itself(server, case))
            finally:
                server.close()
    # Nothing but doubtful starts: no display at all, and every reason named.
    with StandIn(session, real, "nothing", x.X_SERVER_STARTS):
        try:
            x.XServer(session, (640, 480)).close()
            failures.append("a display was handed out although every start was doubtful")
        except x.Failure as failure:
            named = str(failure).count("nothing answers")
            print(f"every start doubtful: no display, {named} reasons named")
            if named != x.X_SERVER_STARTS:
                failures.append(f"{named} reasons named for {x.X_SERVER_STARTS} starts: {failure}")
    failures = [f for f in failures if f]
    if failures:
        raise x.Failure("\n  " + "\n  ".join(failures))
    print("PASS: each doubtful start cost one start, and each display handed out answers itself")


if __name__ == "__main__":
    x.run_test(test)
