#!/usr/bin/python3
"""Prints what an accessibility client (a screen reader) reads in the windows of a program that
bear a title: one line per element, its role, name and text, apart by tabs, a line break inside
them as a space; with --details also its description, its value (a slider's) and its actions.
With --act NAME it runs instead the first action of the first element of that name, as a
screen reader's user does, and prints nothing. Waits up to ten seconds for the title to appear;
exits 1 when it does not, or when --act finds no such element.
With --hear SECONDS it prints instead, for that long, what a reader is told of descriptions
that change: the element's name and its new description, a line each.
Usage: accessible_texts.py [--details | --act NAME | --hear SECONDS] PROGRAM TITLE"""
import sys
import time

import pyatspi


def queried(accessible, interface, read, default=""):
    try:
        return read(getattr(accessible, interface)())
    except NotImplementedError:
        return default


def fields(accessible, details):
    yield accessible.getRoleName()
    yield accessible.name
    yield queried(accessible, "queryText", lambda t: t.getText(0, -1))
    if details:
        yield accessible.description
        yield queried(accessible, "queryValue", lambda v: "%g" % v.currentValue)
        yield queried(accessible, "queryAction",
                      lambda a: ",".join(a.getName(i) for i in range(a.nActions)))


def elements(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from elements(child)


def lines(window, details):
    for element in elements(window):
        yield "\t".join(field.replace("\n", " ") for field in fields(element, details))


def act(window, name):
    for element in elements(window):
        if element.name == name:
            element.queryAction().doAction(0)
            return True
    return False


def windows(program, title):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == program:
            yield from (w for w in application if w is not None and w.name == title)


def hear(program, seconds):
    from gi.repository import GLib

    def heard(event):
        if event.host_application.name == program:
            print("%s\t%s" % (event.source.name, event.source.description), flush=True)

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description")
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    print("listening", flush=True)
    pyatspi.Registry.start()
    return 0


def main(args):
    if args[0] == "--hear":
        return hear(args[2], float(args[1]))
    details = args[0] == "--details"
    acting = args[1] if args[0] == "--act" else None
    program, title = args[-2:]
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        found = list(windows(program, title))
        if found:
            if acting is not None:
                return 0 if any(act(window, acting) for window in found) else 1
            for window in found:
                print("\n".join(lines(window, details)))
            return 0
        time.sleep(0.2)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
