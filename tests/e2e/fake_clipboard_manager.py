#!/usr/bin/python3
"""A clipboard manager for the end-to-end tests, on the X display in DISPLAY.

It owns the CLIPBOARD_MANAGER selection. When a program asks it to save the
clipboard (ConvertSelection of CLIPBOARD_MANAGER to SAVE_TARGETS), it reads
the clipboard as UTF8_STRING from its owner, answers the program, takes the
CLIPBOARD selection itself and from then on serves the saved text. Prints
"ready" once it owns CLIPBOARD_MANAGER and "saved N bytes" after a save, one
line each, flushed. Ends when it loses CLIPBOARD_MANAGER or is killed.

With --silent it owns CLIPBOARD_MANAGER but answers nothing, as a manager
that hangs.
"""
import sys

from Xlib import X, Xatom, display
from Xlib.protocol import event

d = display.Display()
screen = d.screen()
window = screen.root.create_window(0, 0, 1, 1, 0, screen.root_depth)


def atom(name):
    return d.intern_atom(name)


CLIPBOARD_MANAGER = atom("CLIPBOARD_MANAGER")
SAVE_TARGETS = atom("SAVE_TARGETS")
CLIPBOARD = atom("CLIPBOARD")
TARGETS = atom("TARGETS")
UTF8_STRING = atom("UTF8_STRING")
DATA = atom("_FAKE_MANAGER_DATA")

window.set_selection_owner(CLIPBOARD_MANAGER, X.CurrentTime)
d.flush()
if d.get_selection_owner(CLIPBOARD_MANAGER) != window:
    sys.exit("cannot own CLIPBOARD_MANAGER")
print("ready", flush=True)
silent = "--silent" in sys.argv[1:]


def notify(request, selection, prop):
    answer = event.SelectionNotify(time=request.time, requestor=request.requestor,
                                   selection=selection, target=request.target,
                                   property=prop)
    request.requestor.send_event(answer)
    d.flush()


saved = None
pending = None  # the SAVE_TARGETS request being served
while True:
    e = d.next_event()
    if silent:
        continue
    if e.type == X.SelectionRequest:
        if e.selection == CLIPBOARD_MANAGER and e.target == SAVE_TARGETS and pending is None:
            pending = e
            window.convert_selection(CLIPBOARD, UTF8_STRING, DATA, X.CurrentTime)
            d.flush()
        elif e.selection == CLIPBOARD and saved is not None and e.target == TARGETS:
            e.requestor.change_property(e.property, Xatom.ATOM, 32, [TARGETS, UTF8_STRING])
            notify(e, CLIPBOARD, e.property)
        elif e.selection == CLIPBOARD and saved is not None and e.target == UTF8_STRING:
            e.requestor.change_property(e.property, UTF8_STRING, 8, saved)
            notify(e, CLIPBOARD, e.property)
        else:
            notify(e, e.selection, X.NONE)
    elif e.type == X.SelectionNotify and e.selection == CLIPBOARD and pending is not None:
        data = None
        if e.property != X.NONE:
            prop = window.get_full_property(DATA, X.AnyPropertyType)
            # Small texts only: an incremental (INCR) transfer counts as a refusal.
            if prop is not None and prop.property_type == UTF8_STRING:
                data = bytes(prop.value)
            window.delete_property(DATA)
        notify(pending, CLIPBOARD_MANAGER, pending.property if data is not None else X.NONE)
        pending = None
        if data is not None:
            saved = data
            window.set_selection_owner(CLIPBOARD, X.CurrentTime)
            d.flush()
            print("saved %d bytes" % len(saved), flush=True)
    elif e.type == X.SelectionClear and e.atom == CLIPBOARD_MANAGER:
        break
