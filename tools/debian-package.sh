#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a distribution builds it: dpkg-buildpackage
# on a copy of the source that has packaging/debian as its debian/ folder.
#   debian-package.sh OUT [JOBS]
# The copy is OUT/source: a git checkout's tracked and new files as they are
# in the working tree, or else the whole folder but its builds. The packages
# (the game, and its debug symbols) land in OUT. SOURCE_DATE_EPOCH, unless
# set, is the time of the last commit: every time stamp in the package is
# that one, so that two clean clones give the same file.
set -eu
[ $# -ge 1 ] || { echo "usage: $0 OUT [JOBS]" >&2; exit 2; }
out=$1
jobs=${2:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
case "$out" in
    /*) ;;
    *) out=$(pwd)/$out ;;
esac

rm -rf "$out"
mkdir -p "$out/source"
if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
    # A tracked file deleted in the working tree is left out, not an error.
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$out/source"
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
        export SOURCE_DATE_EPOCH
    fi
else
    (cd "$root" && tar --exclude=./build --exclude='./build-*' -cf - .) | tar -xf - -C "$out/source"
fi
rm -rf "$out/source/debian"
cp -R "$root/packaging/debian" "$out/source/debian"

cd "$out/source"
dpkg-buildpackage --build=binary --no-sign --jobs-try="$jobs"
