#!/usr/bin/python3
"""Listens on the accessibility bus, as a screen reader does (pyatspi), for
how the program announces its results after "Berechne", until its error
dialog shows.

  listen_announcements.py APP KIND TEXT COUNT READY

KIND is how APP's Qt announces (app/qt/result_announcement.h):
  announcement  object:announcement with TEXT, polite, from the focused
                "Berechne" button (Qt 6.8 and later)
  notification  object:state-changed:showing (1) of a notification named
                TEXT, which is hidden again (showing 0) before anything
                else is announced (Qt 6.4, which has no announcement event)

Registers before APP starts, so that APP's accessibility bridge knows from
its start that someone listens, and touches READY once it has. Prints each
event of APP it listens to, up to the error dialog's showing (an alert),
at which it ends: exit 0 when exactly COUNT announcements came, each with
TEXT as KIND says, none other, and no control got the focus between the
first and the last; else 1, as after a minute without the dialog.
"""
import os
import sys

import pyatspi
from gi.repository import GLib

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../scripts/lib"))
from session import GUARD_SECONDS  # noqa: E402

ANNOUNCEMENT = "object:announcement"
SHOWING = "object:state-changed:showing"
FOCUSED = "object:state-changed:focused"
ACTIVATE = "window:activate"
POLITE = 1  # AT-SPI's live setting "polite" (ATSPI_LIVE_POLITE)


def seen(event, app_name):
    """The event's facts, or None when it is no event of APP's."""
    try:
        source = event.source
        if source.getApplication().name != app_name:
            return None
        role, name, role_name = source.getRole(), source.name, source.getRoleName()
    except Exception:  # the object went away meanwhile
        role, name, role_name = None, None, "an object gone"
    data = event.any_data if isinstance(event.any_data, str) else None
    return {"type": event.type, "role": role, "name": name, "detail1": event.detail1, "data": data,
            "line": "%s from %s %r: detail1=%d any_data=%r"
                    % (event.type, role_name, name, event.detail1, data)}


def is_announcement(e):
    return e["type"] == ANNOUNCEMENT or (
        e["type"] == SHOWING and e["role"] == pyatspi.ROLE_NOTIFICATION)


def faults_of(events, kind, text, count):
    """What is wrong in what came, as sentences (none: all is as KIND says)."""
    faults = []
    said = [i for i, e in enumerate(events) if is_announcement(e) and e["detail1"]]
    for i in said:
        e = events[i]
        if kind == "announcement":
            if e["type"] != ANNOUNCEMENT or e["data"] != text:
                faults.append("not an announcement of %r: %s" % (text, e["line"]))
            elif e["role"] != pyatspi.ROLE_PUSH_BUTTON or e["name"] != "Berechne":
                faults.append("an announcement from another than the focused button: " + e["line"])
            elif e["detail1"] != POLITE:
                faults.append("an announcement that is not polite: " + e["line"])
        else:
            if e["type"] != SHOWING or e["name"] != text:
                faults.append("not a notification named %r: %s" % (text, e["line"]))
            after = [a for a in events[i + 1:] if is_announcement(a)]
            if not after or after[0]["detail1"] != 0 or after[0]["name"] != e["name"]:
                faults.append("the notification was not hidden before the next: " + e["line"])
    if len(said) != count:
        faults.append("%d announcements, expected %d" % (len(said), count))
    if said:
        moved = [e for e in events[said[0]:said[-1]] if e["type"] == FOCUSED and e["detail1"]]
        faults.extend("the focus moved between the announcements: " + e["line"] for e in moved)
    return faults


def main():
    app_name, kind, text, count, ready = sys.argv[1:6]
    if kind not in ("announcement", "notification"):
        sys.exit("unknown kind " + kind)
    events = []
    loop = GLib.MainLoop()
    dialog = []

    def on_event(event):
        e = seen(event, app_name)
        if e is None:
            return
        events.append(e)
        if e["role"] == pyatspi.ROLE_ALERT and (e["type"] == ACTIVATE or e["detail1"]):
            dialog.append(e)
            loop.quit()

    pyatspi.Registry.registerEventListener(on_event, ANNOUNCEMENT, SHOWING, FOCUSED, ACTIVATE)
    open(ready, "w").close()
    GLib.timeout_add_seconds(GUARD_SECONDS, loop.quit)
    loop.run()
    for e in events:
        print(e["line"])
    faults = faults_of(events, kind, text, int(count))
    if not dialog:
        faults.append("no error dialog on the bus within %d s" % GUARD_SECONDS)
    for fault in faults:
        print("FAIL: " + fault)
    return 1 if faults else 0


sys.exit(main())
