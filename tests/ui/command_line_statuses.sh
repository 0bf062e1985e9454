#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program $1 itself, with no display to open: each option answers and
# exits with its status, an unknown one is refused with 2, and an answer
# that cannot be written (a full disk) ends with a failure. A command line
# the program took for "start the game" would abort here (no display), or
# print nothing.
set -u
program=$1
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=none-such
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# expect STATUS PATTERN ARGUMENTS...: the status, and a line of standard
# output (standard error when the status is not 0) that matches PATTERN.
expect() {
    want=$1
    pattern=$2
    shift 2
    "$program" "$@" >"$work/out" 2>"$work/err"
    got=$?
    stream=$work/out
    [ "$want" -eq 0 ] || stream=$work/err
    if [ "$got" -ne "$want" ] || ! grep -q -e "$pattern" "$stream"; then
        echo "quadix $*: status $got (expected $want), output:"
        cat "$work/out" "$work/err"
        fail=1
    fi
}

expect 0 '^Usage: ' --help
expect 0 '^Gridwell [0-9]' --version
expect 0 '^5 [0-9]* ' --best-score 5
expect 2 'unknown option "--no-such-option"' --no-such-option

# Regression: the lines were lost on a full disk and the status was 0.
if [ -w /dev/full ]; then
    "$program" --best-score 5 >/dev/full 2>"$work/err"
    got=$?
    if [ "$got" -eq 0 ] || ! grep -q 'could not be written' "$work/err"; then
        echo "quadix --best-score 5 >/dev/full: status $got"
        cat "$work/err"
        fail=1
    fi
fi
exit $fail
