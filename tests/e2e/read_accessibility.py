#!/usr/bin/python3
"""Reads the program's accessibility tree from the accessibility bus, as a
screen reader does (pyatspi).

  read_accessibility.py APP wait-field NAME TEXT
      waits until APP shows an editable text named NAME holding TEXT
  read_accessibility.py APP wait-alert TEXT
      waits until APP shows an alert whose description holds TEXT

Each prints APP's tree (role, name, description, text, relations) once the
condition holds and exits 0; after a minute without it, prints the tree as
it is and exits 1.
"""
import os
import sys

import pyatspi
from gi.repository import GLib

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../scripts/lib"))
from session import Failure, wait_for  # noqa: E402


def text_of(acc):
    try:
        return acc.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def relations_of(acc):
    shown = []
    for relation in acc.getRelationSet():
        kind = pyatspi.relationToString(relation.getRelationType()).lower().replace("_", "-")
        targets = [relation.getTarget(i) for i in range(relation.getNTargets())]
        shown.append("%s %s" % (kind, ", ".join(repr(t.name) for t in targets)))
    return shown


def walk(acc, depth=0):
    yield depth, acc
    for child in acc:
        if child is not None:
            yield from walk(child, depth + 1)


def describe(app):
    lines = []
    for depth, acc in walk(app):
        line = "%s%s %r" % ("  " * depth, acc.getRoleName(), acc.name)
        if acc.description:
            line += " description=%r" % acc.description
        text = text_of(acc)
        if text is not None:
            line += " text=%r" % text
        for relation in relations_of(acc):
            line += " [%s]" % relation
        lines.append(line)
    return "\n".join(lines)


def find_app(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def field_holds(app, name, text):
    return any(acc.getRole() == pyatspi.ROLE_TEXT and acc.name == name and text_of(acc) == text
               for _, acc in walk(app))


def alert_holds(app, text):
    return any(acc.getRole() == pyatspi.ROLE_ALERT and text in acc.description
               for _, acc in walk(app))


def main():
    app_name, command = sys.argv[1], sys.argv[2]
    if command == "wait-field":
        holds = lambda app: field_holds(app, sys.argv[3], sys.argv[4])
    elif command == "wait-alert":
        holds = lambda app: alert_holds(app, sys.argv[3])
    else:
        sys.exit("unknown command " + command)
    context = GLib.MainContext.default()

    def app_that_holds():
        # Let the bus's change events reach the tree this process holds.
        while context.pending():
            context.iteration(False)
        app = find_app(app_name)
        try:
            return app if app is not None and holds(app) else None
        except Exception:  # the tree changed while it was read: look again
            return None

    try:
        print(describe(wait_for(command, app_that_holds)))
        return 0
    except Failure:
        app = find_app(app_name)
        print(describe(app) if app is not None else "no application " + app_name)
        return 1


sys.exit(main())
