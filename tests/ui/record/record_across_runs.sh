#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The player's record across real processes, on the offscreen platform:
# - a copy killed with SIGKILL after five placements: the next start shows
#   the same game with the same five cards;
# - two copies at once, each finishing a game, the first ended by SIGTERM and
#   the second by SIGHUP: both games are in the statistics, the second copy
#   said why it did not resume the kept game, and both ended through their
#   own shutdown;
# - where Xvfb is installed, a copy on a real X server whose server dies
#   after five placements (Qt's X platform then calls exit(), and none of the
#   program's own shutdown runs): the next start shows the same five cards.
#   record_across_runs.sh RECORD_RUN PROGRAM_FOLDER
set -eu

run=$1
bin=$2
work=$(mktemp -d)
pids=
cleanup() {
    for pid in $pids; do
        kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# A program folder and a home of the test's own: nothing of the player's is
# read or written, and the table starts empty.
mkdir "$work/bin"
for file in "$bin"/*; do
    [ "$(basename "$file")" = quadix.dat ] || ln -s "$file" "$work/bin/"
done
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/gridwell"
# Quiet, and a computer quick to answer.
printf '[Preferences]\nSounds=0\nComputer Strength=0\n' >"$XDG_CONFIG_HOME/gridwell/quadix.ini"
statistics=$XDG_DATA_HOME/gridwell/statistics.txt

fail() {
    echo "FAILED: $*"
    for out in "$work"/*.out; do
        echo "--- $out"
        cat "$out"
    done
    exit 1
}

# Waits until the copy writing to $1 says "ready".
ready() {
    tries=0
    until grep -q '^ready$' "$1" 2>/dev/null; do
        tries=$((tries + 1))
        [ "$tries" -lt 600 ] || fail "$1 never got ready"
        sleep 0.1
    done
}

# 1. Killed after five placements.
"$run" "$work/bin" place 5 12 0 3 7 wait >"$work/killed.out" &
pid=$!
pids="$pid"
ready "$work/killed.out"
game=$(sed -n 's/^start game \([0-9]*\) squares$/\1/p' "$work/killed.out")
[ -n "$game" ] || fail "the first copy did not start on a fresh deal"
kill -9 "$pid"
wait "$pid" || true
"$run" "$work/bin" quit >"$work/next.out" || fail "the next start failed"
grep -qx "start game $game squares 5 12 0 3 7" "$work/next.out" ||
    fail "the next start did not show game $game with its five cards"
echo "killed after five placements: game $game came back with its five cards"

# 2. Two copies at once, quitting in turn.
rm -rf "$XDG_DATA_HOME"
"$run" "$work/bin" finish wait >"$work/first.out" &
first=$!
pids="$first"
ready "$work/first.out"
"$run" "$work/bin" finish wait >"$work/second.out" &
second=$!
pids="$first $second"
ready "$work/second.out"
grep -q '^told Another copy of Gridwell is running' "$work/second.out" ||
    fail "the second copy did not say why it started a new game"
kill -TERM "$first"
status=0
wait "$first" || status=$?
[ "$status" -eq 0 ] || fail "SIGTERM ended the first copy with status $status"
grep -qx ended "$work/first.out" || fail "the first copy did not end through its shutdown"
kill -HUP "$second"
status=0
wait "$second" || status=$?
[ "$status" -eq 0 ] || fail "SIGHUP ended the second copy with status $status"
pids=
grep -qx 'started 2' "$statistics" || fail "not two games started: $(cat "$statistics")"
grep -qx 'finished 2' "$statistics" || fail "not two games finished: $(cat "$statistics")"
echo "two copies at once: both games kept in the statistics"

# 3. The display goes.
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is not installed: the lost display is not tried"
    exit 0
fi
rm -rf "$XDG_DATA_HOME"
Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp 9>"$work/display" 2>/dev/null &
server=$!
pids="$server"
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 300 ] || fail "Xvfb did not start"
    sleep 0.1
done
QT_QPA_PLATFORM=xcb DISPLAY=":$(cat "$work/display")" \
    "$run" "$work/bin" place 5 12 0 3 7 wait >"$work/display.out" 2>"$work/display.err" &
pid=$!
pids="$server $pid"
ready "$work/display.out"
game=$(sed -n 's/^start game \([0-9]*\) squares$/\1/p' "$work/display.out")
kill -9 "$server"
status=0
wait "$pid" || status=$?
pids=
grep -qx ended "$work/display.out" && fail "the lost display ran the usual shutdown after all"
echo "the display went: the copy ended with status $status, $(grep -c 'X11 connection broke' "$work/display.err") report of it"
"$run" "$work/bin" quit >"$work/after.out" || fail "the start after the lost display failed"
grep -qx "start game $game squares 5 12 0 3 7" "$work/after.out" ||
    fail "the start after the lost display did not show game $game with its five cards"
echo "the display went after five placements: game $game came back with its five cards"
