#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build under a prefix so that it can be taken out again exactly:
#   prefix-install.sh install BUILD PREFIX   (DESTDIR is honoured)
#   prefix-install.sh uninstall BUILD
# install writes the program stripped; CMake lists every file it wrote in
# BUILD/install_manifest.txt (with DESTDIR put in front here), and this
# script lists in
# BUILD/install_folders.txt the folders that did not exist before. uninstall
# removes those files, then those folders when they are empty, and nothing
# else: a high-score table a run left in the program folder, and the player's
# files in the home folder, stay.
set -eu

usage() {
    echo "usage: $0 install BUILD PREFIX | uninstall BUILD" >&2
    exit 2
}

[ $# -ge 2 ] || usage
action=$1
build=$2
manifest=$build/install_manifest.txt
folders=$build/install_folders.txt

case "$action" in
    install)
        [ $# -eq 3 ] || usage
        prefix=$3
        case "$prefix" in
            /*) ;;
            *) prefix=$(pwd)/$prefix ;;
        esac
        # A trial install into an empty folder shows which folders the real
        # one needs; those missing now are the ones it will make.
        stage=$(mktemp -d)
        trap 'rm -rf "$stage"' EXIT
        DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
        (cd "$stage" && find . -mindepth 1 -type d) | sed 's|^\.||' | sort -r |
            while read -r folder; do
                [ -d "${DESTDIR:-}$folder" ] || printf '%s\n' "${DESTDIR:-}$folder"
            done >"$folders.new"
        cmake --install "$build" --prefix "$prefix" --strip
        # CMake's manifest names the files without DESTDIR; the uninstall
        # must remove the ones written, not those of the same name under /.
        if [ -n "${DESTDIR:-}" ]; then
            sed "s|^|$DESTDIR|" "$manifest" >"$manifest.new"
            mv "$manifest.new" "$manifest"
        fi
        mv "$folders.new" "$folders"
        ;;
    uninstall)
        [ $# -eq 2 ] || usage
        if [ ! -f "$manifest" ]; then
            echo "Nothing to uninstall: $manifest is missing (no make install from $build)."
            exit 0
        fi
        # CMake ends the manifest without a newline: the last name counts too.
        while IFS= read -r file || [ -n "$file" ]; do
            if [ -f "$file" ] || [ -L "$file" ]; then
                rm -f "$file"
                echo "-- Removed: $file"
            fi
        done <"$manifest"
        # Deepest first, so that a folder's empty subfolders go before it.
        if [ -f "$folders" ]; then
            while IFS= read -r folder; do
                [ -d "$folder" ] && rmdir "$folder" 2>/dev/null || true
            done <"$folders"
        fi
        rm -f "$manifest" "$folders"
        ;;
    *) usage ;;
esac
