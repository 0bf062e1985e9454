#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# packaging/debian of source folder $1 against the project, version $2: the
# newest changelog entry is this version, and the Build-Depends are the
# packages tools/install-deps.sh installs to build the game (besides
# debhelper and build-essential, which every Debian build has), so that the
# package builds wherever make does.
set -eu
source=$1
version=$2
debian=$source/packaging/debian
if ! command -v dpkg-parsechangelog >/dev/null 2>&1; then
    echo "skipped: dpkg-parsechangelog is not installed"
    exit 77
fi
fail=0

newest=$(dpkg-parsechangelog -l "$debian/changelog" -S Version)
upstream=${newest#*:}
upstream=${upstream%-*}
if [ "$upstream" != "$version" ]; then
    echo "packaging/debian/changelog: the newest entry is $newest, the project is $version"
    fail=1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The field with its continuation lines, one name a line, without versions.
awk '/^Build-Depends:/ { field = 1; sub(/^Build-Depends:/, ""); print; next }
     field && /^[ \t]/ { print; next }
     { field = 0 }' "$debian/control" |
    tr ',' '\n' | sed 's/([^)]*)//; s/^[ \t]*//; s/[ \t]*$//' |
    grep -v -e '^$' -e '^debhelper-compat$' | sort >"$work/control"
sh "$source/tools/install-deps.sh" play --print | grep -v '^build-essential$' | sort >"$work/play"
if ! diff "$work/play" "$work/control" >"$work/diff"; then
    echo "Build-Depends differ from tools/install-deps.sh play ('<' install-deps only):"
    cat "$work/diff"
    fail=1
fi
exit $fail
