"""Finds the game on the AT-SPI desktop and its sixteen squares by name.

Waits (polling, a bounded number of times) for an application whose window
title starts with "Gridwell - ", then walks its tree: every square must be a
push button named "Row R, column C, empty". Exits 0 when all sixteen are
there, 1 otherwise, listing what it found.
"""
import sys
import time

import pyatspi

EXPECTED = {f"Row {r}, column {c}, empty" for r in range(1, 5) for c in range(1, 5)}


def game_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is not None and (window.name or "").startswith("Gridwell - "):
                return window
    return None


def named_buttons(node, found, depth=0):
    if node is None or depth > 12:
        return
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name in EXPECTED:
        found.add(node.name)
    for child in node:
        named_buttons(child, found, depth + 1)


def main():
    found = set()
    for _ in range(600):
        try:
            window = game_window()
            if window is not None:
                found = set()
                named_buttons(window, found)
                if found == EXPECTED:
                    print("the sixteen squares are there by name")
                    return 0
        except Exception as error:  # the tree changes while it is walked
            print(f"retrying: {error}", file=sys.stderr)
        time.sleep(0.1)
    print(f"found {sorted(found)}; missing {sorted(EXPECTED - found)}")
    return 1


sys.exit(main())
