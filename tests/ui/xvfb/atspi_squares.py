# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds the game on the AT-SPI desktop and its sixteen squares by name.

Waits (polling, a bounded number of times) for an application whose window
title starts with "Gridwell - ", then walks its tree: every square must be a
push button named "Row R, column C, empty". Then, where xdotool is there,
plays the game with sixteen Enters and listens for the name change that
tells both totals. Exits 0 when all is found, 1 otherwise, saying what.
"""
import shutil
import subprocess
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


def totals_told():
    if shutil.which("xdotool") is None:
        print("xdotool is not installed; the totals were not listened for")
        return 0
    from gi.repository import GLib

    told = []

    def on_name(event):
        # Qt sends the renamed object itself along; its text holds the name.
        source = event.source.name if event.source is not None else ""
        name = f"{event.any_data or ''} {source or ''}"
        if "Your Score" in name and "Computer Score" in name:
            told.append(name)
            pyatspi.Registry.stop()

    def play():
        window = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Gridwell - "],
            capture_output=True, text=True).stdout.split()
        if window:
            subprocess.run(["xdotool", "windowfocus", "--sync", window[0]])
            for _ in range(16):
                subprocess.run(["xdotool", "key", "Return"])
                time.sleep(0.1)
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    GLib.timeout_add(500, play)
    GLib.timeout_add(60000, give_up)
    pyatspi.Registry.start()
    if told:
        print(f"the end of the game was told: {told[0]}")
        return 0
    print("no name change told both totals")
    return 1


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
                    return totals_told()
        except Exception as error:  # the tree changes while it is walked
            print(f"retrying: {error}", file=sys.stderr)
        time.sleep(0.1)
    print(f"found {sorted(found)}; missing {sorted(EXPECTED - found)}")
    return 1


sys.exit(main())
