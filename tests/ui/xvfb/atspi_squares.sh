#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The board as a screen reader meets it through AT-SPI itself: the program
# runs on a real X server with an accessibility bus of its own (a session
# bus from dbus-run-session, the AT-SPI bus launched on it), and
# atspi_squares.py reads the sixteen squares there by their names, then
# (with xdotool) plays the game by keys and listens to the focus events a
# screen reader speaks from.
#   atspi_squares.sh QUADIX
# Exits 77 (ctest's skip) when xvfb-run, dbus-run-session, the AT-SPI bus
# launcher or a Python with pyatspi is missing.
set -eu

here=$(dirname "$0")
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    if [ -x "$candidate" ]; then
        launcher=$candidate
    fi
done
python=
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import pyatspi' >/dev/null 2>&1; then
        python=$candidate
        break
    fi
done

if [ -z "${GRIDWELL_UNDER_XVFB:-}" ]; then
    for tool in xvfb-run dbus-run-session dbus-send; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool is not installed; skipped"
            exit 77
        fi
    done
    if [ -z "$launcher" ] || [ -z "$python" ]; then
        echo "at-spi2-core or python3-pyatspi is not installed; skipped"
        exit 77
    fi
    GRIDWELL_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" \
        dbus-run-session -- sh "$0" "$@"
fi

work=$(mktemp -d)
pid=
bus=
cleanup() {
    for p in $pid $bus; do
        if kill -0 "$p" 2>/dev/null; then
            kill "$p"
        fi
    done
    rm -rf "$work"
}
trap cleanup EXIT

. "$here/own_program_folder.sh"
own_program_folder "$1"

"$launcher" --launch-immediately &
bus=$!
# The program asks the session bus for the accessibility bus once, at start.
tries=0
until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -ge 300 ]; then
        echo "the accessibility bus did not come up"
        exit 1
    fi
    sleep 0.1
done
# Qt then speaks to the bus whatever the desktop's settings say.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$program" &
pid=$!
"$python" "$here/atspi_squares.py"
