#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The flags of the build a player gets, from configuring source folder $1
# twice without building: once as make install and make package do, which
# must harden every compile and the link of the four binaries that ship, and
# once with a packager's flags from the environment (dpkg-buildflags), which
# must reach every compile as they are, optimisation included.
set -eu
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# configure FOLDER: a Release build of the player's files, in $work/FOLDER.
configure() {
    cmake -S "$source" -B "$work/$1" -G "Unix Makefiles" -Wno-dev -DCMAKE_BUILD_TYPE=Release \
          -DGRIDWELL_TESTS=OFF >"$work/$1.log" 2>&1 || { cat "$work/$1.log"; exit 1; }
}

# compiles FOLDER: every compile command of that build, one a line.
compiles() {
    sed -n 's/^ *"command": "\(.*\)",$/\1/p' "$work/$1/compile_commands.json"
}

# every_compile FOLDER WHAT PATTERN: each compile command matches PATTERN.
every_compile() {
    if [ -z "$(compiles "$1")" ]; then
        echo "$1: no compile commands"
        fail=1
    fi
    missing=$(compiles "$1" | grep -v -e "$3" | head -n 1)
    if [ -n "$missing" ]; then
        echo "$1: a compile without $2: $missing"
        fail=1
    fi
}

# Regression: no binary had the stack protector, and quadix was linked
# without -pie.
(unset CXXFLAGS CPPFLAGS LDFLAGS; configure plain)
every_compile plain "the stack protector" ' -fstack-protector-strong '
every_compile plain "fortified calls" ' -D_FORTIFY_SOURCE=2 '
for target in ui/CMakeFiles/quadix deckpix/CMakeFiles/deckpix tallyx/CMakeFiles/gridwell_tallyx \
              platform/gdi/CMakeFiles/gridwell_gdi; do
    link=$work/plain/$target.dir/link.txt
    if ! grep -q -e '-z,relro,-z,now' "$link"; then
        echo "${target##*/}: linked without full RELRO: $(cat "$link")"
        fail=1
    fi
done
grep -q -e ' -pie ' "$work/plain/ui/CMakeFiles/quadix.dir/link.txt" ||
    { echo "quadix: not linked as a position-independent executable"; fail=1; }

# Regression: the Release build's -O3 came after the packager's -O2, and
# their -g was the only one there was.
(
    export CXXFLAGS="-g -O2 -fstack-protector-strong" CPPFLAGS="-D_FORTIFY_SOURCE=2" \
           LDFLAGS="-Wl,-z,relro"
    configure packager
)
every_compile packager "the packager's flags" ' -g -O2 -fstack-protector-strong -D_FORTIFY_SOURCE=2 '
if compiles packager | grep -q -e ' -O3 '; then
    echo "packager: a compile overrides the packager's optimisation: $(compiles packager | grep -m 1 -e ' -O3 ')"
    fail=1
fi
if grep -q -e '-z,now' "$work/packager/ui/CMakeFiles/quadix.dir/link.txt"; then
    echo "packager: the packager's link flags were added to"
    fail=1
fi
exit $fail
