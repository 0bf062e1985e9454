#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the AppStream screenshots with the window picture tool:
#   take_screenshots.sh TOOL PROGRAM_FOLDER OUT_FOLDER [DISPLAY_RUNNER...]
# The tool plays real games. It runs on a copy of the program folder whose
# high-score table is already full of better scores, so that the finished
# game shows the board rather than the table's name entry, and with a home
# of its own, so that the player's settings, scores and saved game stay out
# of it. Writes OUT_FOLDER/finished.png and OUT_FOLDER/midgame.png.
set -eu
tool=$1
program=$2
out=$3
shift 3
work=$out/work
rm -rf "$out"
mkdir -p "$work/home" "$work/shots"
cp -R "$program" "$work/program"
# Five rows of 24 bytes: place, a name of 20 bytes, score; little-endian.
for place in 1 2 3 4 5; do
    printf "\\00$place\\000Gridwell            \\170\\000"
done >"$work/program/quadix.dat"
# The sanitizers' leak report of Qt's exit is not the picture's concern.
env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_DATA_HOME="$work/home/.local/share" GRIDWELL_BIN_DIR="$work/program" \
    ASAN_OPTIONS=detect_leaks=0 "$@" "$tool" "$work/shots"
cp "$work/shots/quadix-finished.png" "$out/finished.png"
cp "$work/shots/quadix-midgame.png" "$out/midgame.png"
rm -rf "$work"
