# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a screen reader meets it, through AT-SPI itself.

Waits (polling, a bounded number of times) for an application whose window
title starts with "Gridwell - ", then walks its tree: every square must be a
push button named "Row R, column C, empty". Then, where xdotool is there,
plays the game with sixteen Enters and listens to the focus events a screen
reader speaks from: after each placement the square the keys move to must
say where the card went and which card comes next, the placed cards must
stay in the tree with their names, and at the end the result that takes the
keys must carry both totals and the best possible. Exits 0 when all is
found, 1 otherwise, saying what.
"""
import re
import shutil
import subprocess
import sys
import time

import pyatspi

EXPECTED = {f"Row {r}, column {c}, empty" for r in range(1, 5) for c in range(1, 5)}
PLACED = re.compile(r"^[A-Z][a-z]+ of [a-z]+ to row \d, column \d\. Card to place: [a-z]+ of [a-z]+\.$")


def game_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is not None and (window.name or "").startswith("Gridwell - "):
                return window
    return None


def named(node, role, found, depth=0):
    if node is None or depth > 12:
        return
    if node.getRole() == role and node.name:
        found.add(node.name)
    for child in node:
        named(child, role, found, depth + 1)


def listen_to_a_game(window):
    if shutil.which("xdotool") is None:
        print("xdotool is not installed; the game was not listened to")
        return 0
    from gi.repository import GLib

    heard = []

    def on_focus(event):
        if event.detail1 != 1 or event.source is None:
            return
        heard.append((event.source.name or "", event.source.description or ""))
        if "Game over" in (event.source.description or ""):
            GLib.timeout_add(500, stop)

    def stop():
        pyatspi.Registry.stop()
        return False

    def play():
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Gridwell - "],
            capture_output=True, text=True).stdout.split()
        if found:
            subprocess.run(["xdotool", "windowfocus", "--sync", found[0]])
            # Apart from this loop, which must go on hearing the events as a
            # screen reader does, while the keys come.
            subprocess.Popen(["sh", "-c", "for k in $(seq 16); do xdotool key Return; sleep 0.4; done"])
        return False

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    # As a screen reader does: the game sends name changes only to a listener
    # that asks for them, and they keep this side's copies of the names fresh.
    pyatspi.Registry.registerEventListener(lambda event: None,
                                           "object:property-change:accessible-name")
    GLib.timeout_add(1000, play)
    GLib.timeout_add(90000, stop)
    pyatspi.Registry.start()

    failures = []
    placements = [description for _, description in heard if PLACED.match(description)]
    if len(placements) < 15:
        failures.append(f"{len(placements)} of 15 placements were told: {heard}")
    ends = [(name, description) for name, description in heard if "Game over" in description]
    if not ends:
        failures.append(f"the end of the game was not told: {heard}")
    else:
        name, description = ends[-1]
        if not name.startswith("Your Score = "):
            failures.append(f"the end went to {name!r}, not the player's result")
        for part in ("Your Score = ", "Computer Score", "Best Possible"):
            if part not in description:
                failures.append(f"the end did not tell {part!r}: {description!r}")
    cards = set()
    named(window, pyatspi.ROLE_LABEL, cards)
    on_board = [name for name in cards if re.match(r"^Row \d, column \d, [a-z]+ of [a-z]+$", name)]
    if len(on_board) != 16:
        failures.append(f"{len(on_board)} of the 16 placed cards are in the tree: {sorted(cards)}")
    for failure in failures:
        print(failure)
    if not failures:
        print(f"the game was told placement by placement, and its end: {ends[-1][1]}")
    return 1 if failures else 0


def main():
    found = set()
    for _ in range(600):
        try:
            window = game_window()
            if window is not None:
                found = set()
                named(window, pyatspi.ROLE_PUSH_BUTTON, found)
                found &= EXPECTED
                if found == EXPECTED:
                    print("the sixteen squares are there by name")
                    return listen_to_a_game(window)
        except Exception as error:  # the tree changes while it is walked
            print(f"retrying: {error}", file=sys.stderr)
        time.sleep(0.1)
    print(f"found {sorted(found)}; missing {sorted(EXPECTED - found)}")
    return 1


sys.exit(main())
