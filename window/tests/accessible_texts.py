#!/usr/bin/python3
"""Prints what an accessibility client (a screen reader) reads in the windows of a program that
bear a title: one line per element, its role, name and text, apart by tabs, a line break inside
them as a space. Waits up to ten seconds for the title to appear; exits 1 when it does not.
Usage: accessible_texts.py PROGRAM TITLE"""
import sys
import time

import pyatspi


def lines(accessible):
    text = ""
    try:
        text = accessible.queryText().getText(0, -1)
    except NotImplementedError:
        pass
    fields = (accessible.getRoleName(), accessible.name, text)
    yield "\t".join(field.replace("\n", " ") for field in fields)
    for child in accessible:
        if child is not None:
            yield from lines(child)


def windows(program, title):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == program:
            yield from (w for w in application if w is not None and w.name == title)


def main(program, title):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        found = list(windows(program, title))
        if found:
            for window in found:
                print("\n".join(lines(window)))
            return 0
        time.sleep(0.2)
    return 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
