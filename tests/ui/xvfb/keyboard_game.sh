#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole first game played on a real X server through the keyboard alone,
# with real key events from xdotool and not one mouse event: the program
# starts, Enter sixteen times fills the board, the High Scores window opens
# on an empty table, Enter keeps the name it offers, and Ctrl+Q ends the
# program with status 0.
#   keyboard_game.sh QUADIX [turn-to-board]
# With turn-to-board, the first score must also survive the player turning
# to the board while the High Scores window asks for a name: a click on the
# board and Ctrl+N (a new game) leave that window where it is, and Enter in
# it then writes the name. The window used to close when it lost the
# activation, and the new game dropped the entry, leaving quadix.dat empty.
# Exits 77 (ctest's skip) when xvfb-run or xdotool is not installed.
set -eu

if [ -z "${GRIDWELL_UNDER_XVFB:-}" ]; then
    for tool in xvfb-run xdotool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool is not installed; skipped"
            exit 77
        fi
    done
    GRIDWELL_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$@"
fi

quadix=$1
turn_to_board=${2:-}
work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
    fi
    rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/own_program_folder.sh"
own_program_folder "$quadix"

# The id of the first window whose title matches $1, once there is one.
window() {
    tries=0
    while [ "$tries" -lt 1200 ]; do
        if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) &&
            [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "the program ended early" >&2
            return 1
        fi
        tries=$((tries + 1))
        sleep 0.1
    done
    echo "no window \"$1\"" >&2
    return 1
}

# Keys go where the X server's focus is, as a player's do.
keys() {
    xdotool windowfocus --sync "$1"
    shift
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.1
    done
}

"$program" &
pid=$!

main=$(window '^Gridwell - ')
# The splash window closes as the main window comes up; the game's first
# square has the keyboard then.
sleep 1
keys "$main" Return Return Return Return Return Return Return Return \
    Return Return Return Return Return Return Return Return
scores=$(window '^High Scores$')
if [ "$turn_to_board" = turn-to-board ]; then
    xdotool mousemove --window "$main" 320 240 click 1
    sleep 0.5
    keys "$main" ctrl+n
    sleep 1
    if ! xdotool search --onlyvisible --name '^High Scores$' >/dev/null 2>&1; then
        echo "the High Scores window went when the player turned to the board"
        exit 1
    fi
fi
keys "$scores" Return
tries=0
while [ ! -s "$work/bin/quadix.dat" ] && [ "$tries" -lt 300 ]; do
    tries=$((tries + 1))
    sleep 0.1
done
if ! LC_ALL=C grep -aq 'Enter Name - #' "$work/bin/quadix.dat" 2>/dev/null; then
    echo "the table does not hold the offered name"
    exit 1
fi
keys "$main" ctrl+q
status=0
wait "$pid" || status=$?
pid=
if [ "$status" -ne 0 ]; then
    echo "the program ended with status $status"
    exit 1
fi
echo "played a game${turn_to_board:+, turned to the board}, kept the name and quit"
