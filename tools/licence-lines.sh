#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file opens with the licence's SPDX line (after a #! line, if
# any), so that a file copied out of the tree still says what it is under.
#   licence-lines.sh check   lists the tracked sources that lack it; status 1 if any
#   licence-lines.sh add     puts it at the top of those that lack it
set -eu

LINE="SPDX-License-Identifier: GPL-3.0-or-later"

sources() {
    git ls-files '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' \
        Makefile .ci/run assets/desktop/gridwell.in packaging/debian/rules
}

lacks_line() {
    head -n 3 "$1" | grep -q "$LINE" && return 1
    return 0
}

add_line() {
    case "$1" in
        *.cpp | *.h) comment="// $LINE" ;;
        *) comment="# $LINE" ;;
    esac
    tmp=$(mktemp)
    if head -n 1 "$1" | grep -q '^#!'; then
        { head -n 1 "$1"; echo "$comment"; tail -n +2 "$1"; } >"$tmp"
    else
        { echo "$comment"; cat "$1"; } >"$tmp"
    fi
    # cat rather than mv keeps the file's mode (scripts stay executable).
    cat "$tmp" >"$1"
    rm -f "$tmp"
}

mode=${1:-check}
missing=0
for f in $(sources); do
    [ -f "$f" ] || continue
    lacks_line "$f" || continue
    case "$mode" in
        add) add_line "$f" ;;
        check)
            echo "no SPDX line: $f" >&2
            missing=1
            ;;
        *)
            echo "usage: $0 check|add" >&2
            exit 2
            ;;
    esac
done
if [ "$mode" = check ] && [ "$missing" -ne 0 ]; then
    echo "Run 'tools/licence-lines.sh add'." >&2
    exit 1
fi
