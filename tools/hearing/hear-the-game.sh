#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays keys into the game with the Orca screen reader listening, and prints
# what Orca said, one line per utterance: the way to hear a change as a
# blind player does.
#
#   tools/hearing/hear-the-game.sh [--program PATH] [--pause SECONDS] KEY...
#
# KEYs are xdotool key names, sent a pause apart (1 s by default) once the
# game's window is up: Return, space, Tab, ctrl+z, Escape, Right, ...
# A KEY of the form "sleep:N" waits N seconds instead. The game runs from a
# copy of its folder with an empty high-score table, or the table in the file
# GRIDWELL_HIGH_SCORES names.
#
# Everything runs in a world of its own: an X server, a session bus with the
# accessibility bus, a home folder (so the player's files are not touched),
# and speech sent to ALSA's null device (with no sound card speech-dispatcher
# would block, and Orca with it). Needs orca, speech-dispatcher,
# speech-dispatcher-espeak-ng, espeak-ng, at-spi2-core, xvfb, xdotool and dbus
# (tools/install-deps.sh hear installs them).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
program="$here/../../build/asan/bin/quadix"
pause=1
while [ $# -gt 0 ]; do
    case "$1" in
        --program) program=$2; shift 2 ;;
        --pause) pause=$2; shift 2 ;;
        --help|-h) sed -n '3,17p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) break ;;
    esac
done
for tool in orca Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "hear-the-game: $tool is missing (tools/install-deps.sh hear)" >&2
        exit 2
    fi
done
[ -x "$program" ] || { echo "hear-the-game: no program at $program" >&2; exit 2; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

world=$(mktemp -d)
trap 'rm -rf "$world"' EXIT
mkdir -p "$world/home/.config/speech-dispatcher" "$world/runtime" "$world/bin"
# A copy of the program folder: the high-score table it writes is this run's.
for file in "$(dirname "$program")"/*; do
    case "$(basename "$file")" in
        quadix.dat) ;;
        *) cp -p "$file" "$world/bin/" ;;
    esac
done
program="$world/bin/$(basename "$program")"
if [ -n "${GRIDWELL_HIGH_SCORES:-}" ]; then cp "$GRIDWELL_HIGH_SCORES" "$world/bin/quadix.dat"; fi
chmod 700 "$world/runtime"
sed -e 's/^#* *AudioOutputMethod .*/AudioOutputMethod "alsa"/' \
    -e 's/^#* *AudioALSADevice .*/AudioALSADevice "null"/' \
    /etc/speech-dispatcher/speechd.conf >"$world/home/.config/speech-dispatcher/speechd.conf"
grep -q '^AudioOutputMethod' "$world/home/.config/speech-dispatcher/speechd.conf" ||
    echo 'AudioOutputMethod "alsa"' >>"$world/home/.config/speech-dispatcher/speechd.conf"
grep -q '^AudioALSADevice' "$world/home/.config/speech-dispatcher/speechd.conf" ||
    echo 'AudioALSADevice "null"' >>"$world/home/.config/speech-dispatcher/speechd.conf"

display=":$((200 + $$ % 500))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xserver=$!
trap 'kill $xserver 2>/dev/null; rm -rf "$world"' EXIT
sleep 1

export HOME="$world/home" XDG_RUNTIME_DIR="$world/runtime" DISPLAY="$display"
export XDG_CONFIG_HOME="$world/home/.config" XDG_DATA_HOME="$world/home/.local/share"
export PROGRAM="$program" PAUSE="$pause" WORLD="$world"
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    sleep 1
    # Orca first, as a player who needs it has it running before the game.
    orca --replace --debug-file="$WORLD/orca.txt" >/dev/null 2>&1 &
    orca=$!
    sleep 5
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb \
        ASAN_OPTIONS=detect_leaks=0 "$PROGRAM" >"$WORLD/game.log" 2>&1 &
    game=$!
    for _ in $(seq 1 40); do
        window=$(xdotool search --name "Gridwell - " 2>/dev/null | head -1 || true)
        [ -n "$window" ] && break
        sleep 0.5
    done
    # Keys only once Orca has told of the window, as a player would wait.
    for _ in $(seq 1 60); do
        grep -aq "SPEECH OUTPUT: .Gridwell - " "$WORLD/orca.txt" 2>/dev/null && break
        sleep 0.5
    done
    sleep 1
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    for key in "$@"; do
        case "$key" in
            sleep:*) sleep "${key#sleep:}" ;;
            *) xdotool key "$key"; sleep "$PAUSE" ;;
        esac
    done
    sleep 2
    kill $orca $game 2>/dev/null || true
    sleep 1
    kill -9 $orca $game 2>/dev/null || true
    kill $bus 2>/dev/null || true
' hear "$@"
# Orca logs each utterance as: SPEECH OUTPUT: '\''text'\''
grep -a "SPEECH OUTPUT:" "$world/orca.txt" | sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/' *{[^}]*}$//" -e "s/'\$//"
