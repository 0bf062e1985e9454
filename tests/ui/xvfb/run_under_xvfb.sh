#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs test programs, each with its GoogleTest filter, under one X server of
# xvfb-run, so that the same pixel checks that pass on the offscreen platform
# are made on what the X platform draws.
#   run_under_xvfb.sh PROGRAM FILTER [PROGRAM FILTER ...]
# Exits 77 (ctest's skip) when xvfb-run is not installed; fails when a filter
# selects no test, so that a renamed test cannot slip out unnoticed.
set -eu

if [ -z "${GRIDWELL_UNDER_XVFB:-}" ]; then
    if ! command -v xvfb-run >/dev/null 2>&1; then
        echo "xvfb-run is not installed; skipped"
        exit 77
    fi
    # One server for every program: starting it is most of the run's time.
    GRIDWELL_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$@"
fi

status=0
while [ "$#" -ge 2 ]; do
    output=$("$1" --gtest_filter="$2" 2>&1) || status=1
    printf '%s\n' "$output"
    if ! printf '%s\n' "$output" | grep -q '^\[  PASSED  \] [1-9]'; then
        echo "no test of $2 passed"
        status=1
    fi
    shift 2
done
exit "$status"
