#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs build folder $1 into a fresh prefix and checks the layout a
# desktop expects, and that the launcher points at the installed program.
# $2 is the file that marks the installed program folder.
set -eu
build=$1
marker=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail=0
expect() {
    if [ ! -e "$prefix/$1" ]; then
        echo "missing: $1"
        fail=1
    fi
}
for file in quadix Deckpix.dll Tallyx.dll libgridwell_gdi.so putcard.wav undo.wav hi_score.wav \
            quadix.hlp background.png cursor.png splash.png icon64.png; do
    expect "lib/gridwell/$file"
done
expect bin/gridwell
expect share/applications/org.gridwell.Gridwell.desktop
expect share/metainfo/org.gridwell.Gridwell.metainfo.xml
for size in 16 24 32 48 64 128 256; do
    expect "share/icons/hicolor/${size}x${size}/apps/org.gridwell.Gridwell.png"
done
expect share/icons/hicolor/scalable/apps/org.gridwell.Gridwell.svg
expect share/man/man6/gridwell.6.gz
expect share/doc/gridwell/copyright
if [ -e "$prefix/lib/gridwell/quadix.dat" ]; then
    echo "a high-score table was installed"
    fail=1
fi
# Regression: run as root, the installed game wrote its table into the
# program folder. The marker sends it to the player's data folder; the build
# folder, which has none, keeps the table beside the program.
expect "lib/gridwell/$marker"
if [ -e "$build/bin/$marker" ]; then
    echo "the build folder is marked as installed"
    fail=1
fi
# The installed program and libraries find each other through $ORIGIN alone
# (77: no readelf to look with).
runpath=0
sh "$(dirname "$0")/check_runpath.sh" "$prefix/lib/gridwell" || runpath=$?
[ "$runpath" -eq 0 ] || [ "$runpath" -eq 77 ] || fail=1
[ -x "$prefix/bin/gridwell" ] || { echo "the launcher is not executable"; fail=1; }
[ -x "$prefix/lib/gridwell/quadix" ] || { echo "the program is not executable"; fail=1; }
# The launcher's target, resolved from where it is installed.
target=$(sed -n 's/^exec "\$here\/\([^"]*\)".*$/\1/p' "$prefix/bin/gridwell")
if [ "$(readlink -f "$prefix/bin/$target")" != "$(readlink -f "$prefix/lib/gridwell/quadix")" ]; then
    echo "the launcher does not start the installed program: $target"
    fail=1
fi
# Regression: the launcher dropped its arguments, so this opened the game
# (here, with no display, it aborted).
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=none-such \
         "$prefix/bin/gridwell" --best-score 5 2>&1) || {
    echo "gridwell --best-score 5 failed: $answer"
    fail=1
}
case "$answer" in
    "5 "*) ;;
    *) echo "gridwell --best-score 5 printed: $answer"; fail=1 ;;
esac
exit $fail
