#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that one purpose needs, and no more:
#   install-deps.sh play     build and play: make run, make install
#   install-deps.sh test     play's list, fuzz's and what the tests, validators and checks use
#   install-deps.sh bench    play's list and the benchmark library
#   install-deps.sh fuzz     play's list and clang with its libFuzzer runtime
#   install-deps.sh package  play's list and debhelper: make package
#   install-deps.sh hear     play's list and the Orca screen reader with its
#                            speech, for tools/hearing/hear-the-game.sh
# A second argument --print prints the purpose's list, one name a line,
# and installs nothing.
# Does nothing (and asks nothing of the network) when they are all present, so
# every make target can call it first.
set -eu

# The compiler, CMake, Qt and the fonts the game's drawing layer maps its
# typefaces to (packaging/debian/control's Build-Depends name the same).
PLAY="
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libgl-dev
  fonts-liberation fonts-dejavu-core
"
# GoogleTest; Ninja, which builds the test build quicker than make; git and
# clang-format for the commit and formatting checks; an X server, the
# accessibility bus and a pointer driver for the window tests; the desktop,
# AppStream and package validators.
TEST_ONLY="
  libgtest-dev libgmock-dev googletest ninja-build
  git clang-format
  xvfb xauth at-spi2-core dbus python3-pyatspi xdotool
  desktop-file-utils appstream lintian
"
BENCH_ONLY="libbenchmark-dev"
FUZZ_ONLY="clang libclang-rt-14-dev"
# dpkg-buildpackage comes with dpkg-dev (in build-essential).
PACKAGE_ONLY="debhelper"
# The screen reader, its speech and the world the hearing tool makes for it.
HEAR_ONLY="
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  at-spi2-core python3-pyatspi xvfb xdotool dbus
"

purpose=${1:-play}
case "$purpose" in
    play) PACKAGES=$PLAY ;;
    # make test runs the fuzz targets for a few seconds.
    test) PACKAGES="$PLAY $TEST_ONLY $FUZZ_ONLY" ;;
    bench) PACKAGES="$PLAY $BENCH_ONLY" ;;
    fuzz) PACKAGES="$PLAY $FUZZ_ONLY" ;;
    package) PACKAGES="$PLAY $PACKAGE_ONLY" ;;
    hear) PACKAGES="$PLAY $HEAR_ONLY" ;;
    *)
        echo "usage: $0 play|test|bench|fuzz|package|hear" >&2
        exit 2
        ;;
esac
if [ "${2:-}" = "--print" ]; then
    # shellcheck disable=SC2086
    printf '%s\n' $PACKAGES
    exit 0
fi

missing=""
for pkg in $PACKAGES; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $pkg" ;;
    esac
done

[ -z "$missing" ] && exit 0

echo "Installing ($purpose):$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        SUDO="sudo"
    else
        echo "These packages are missing and this user cannot install them:$missing" >&2
        exit 1
    fi
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
