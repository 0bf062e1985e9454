#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# make install then make uninstall, as tools/prefix-install.sh does them for
# build folder $1, must leave a prefix as it was: every file the install wrote
# gone, every folder it made gone, and everything that was there before (a
# file in a shared folder, an empty folder, a high-score table a run left in
# the program folder) still there. A prefix that did not exist must not exist
# afterwards.
set -eu
build=$1
tool=$(dirname "$0")/../../tools/prefix-install.sh
work=$(mktemp -d)
# The build folder's own record of a real install is put back afterwards.
for kept in install_manifest.txt install_folders.txt; do
    [ -f "$build/$kept" ] && cp "$build/$kept" "$work/$kept.kept"
done
restore() {
    for kept in install_manifest.txt install_folders.txt; do
        rm -f "$build/$kept"
        [ -f "$work/$kept.kept" ] && mv "$work/$kept.kept" "$build/$kept"
    done
    rm -rf "$work"
}
trap restore EXIT

snapshot() { (cd "$1" && find . | sort) }
fail=0

# A prefix with neighbours in the folders the game shares with others.
prefix=$work/prefix
mkdir -p "$prefix/bin" "$prefix/share/applications" "$prefix/share/icons/hicolor/48x48/apps" \
         "$prefix/share/empty"
echo other >"$prefix/bin/other-game"
echo other >"$prefix/share/applications/other.desktop"
echo other >"$prefix/share/icons/hicolor/48x48/apps/other.png"
before=$(snapshot "$prefix")
sh "$tool" install "$build" "$prefix" >/dev/null
[ -x "$prefix/lib/gridwell/quadix" ] || { echo "nothing was installed"; fail=1; }
# The player's scores, which the uninstall must keep, and so the folder too.
echo scores >"$prefix/lib/gridwell/quadix.dat"
sh "$tool" uninstall "$build" >/dev/null
rm "$prefix/lib/gridwell/quadix.dat"
rmdir "$prefix/lib/gridwell" "$prefix/lib"
after=$(snapshot "$prefix")
if [ "$before" != "$after" ]; then
    echo "the prefix changed:"
    printf '%s\n' "$before" >"$work/before"
    printf '%s\n' "$after" >"$work/after"
    diff "$work/before" "$work/after" || true
    fail=1
fi

# A prefix the install made must go with the uninstall.
fresh=$work/fresh/usr
sh "$tool" install "$build" "$fresh" >/dev/null
sh "$tool" uninstall "$build" >/dev/null
if [ -e "$work/fresh" ]; then
    echo "left behind in a fresh prefix:"
    (cd "$work/fresh" && find .)
    fail=1
fi
# Regression: with DESTDIR the uninstall looked for the files under / (CMake's
# manifest leaves DESTDIR out) and left the staged ones.
stage=$work/stage
mkdir "$stage"
DESTDIR=$stage sh "$tool" install "$build" /usr/local/gridwell-test >/dev/null
[ -x "$stage/usr/local/gridwell-test/lib/gridwell/quadix" ] || { echo "DESTDIR ignored"; fail=1; }
sh "$tool" uninstall "$build" >/dev/null
if [ -n "$(ls -A "$stage")" ]; then
    echo "left behind under DESTDIR:"
    (cd "$stage" && find .)
    fail=1
fi
exit $fail
