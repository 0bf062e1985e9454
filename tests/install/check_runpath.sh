#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every program and library in folder $1 finds the others beside
# it through $ORIGIN alone: each RUNPATH or RPATH is exactly "$ORIGIN" (no
# empty entry, which means the current folder, and no absolute build path),
# and a file that needs a library of the folder has one.
set -eu
folder=$1
if ! command -v readelf >/dev/null 2>&1; then
    echo "skipped: readelf is not installed"
    exit 77
fi
fail=0
checked=0
for file in "$folder"/*; do
    [ -f "$file" ] || continue
    # ELF files only: the folder also holds pictures, sounds and the help file.
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = "177ELF" ] || continue
    checked=$((checked + 1))
    name=${file##*/}
    dynamic=$(readelf -d "$file")
    paths=$(printf '%s\n' "$dynamic" | sed -n 's/.*(\(RUNPATH\|RPATH\)) *Library r[a-z]*path: \[\(.*\)\]$/\1 \2/p')
    if [ -n "$paths" ]; then
        printf '%s\n' "$paths" | while read -r kind path; do
            if [ "$path" != '$ORIGIN' ]; then
                echo "$name: $kind is '$path', not '\$ORIGIN'"
                exit 1
            fi
        done || fail=1
    else
        ours=$(printf '%s\n' "$dynamic" | sed -n 's/.*(NEEDED) *Shared library: \[\(.*\)\]$/\1/p' |
            while read -r needed; do [ -e "$folder/$needed" ] && echo "$needed"; done)
        if [ -n "$ours" ]; then
            echo "$name: needs $(echo $ours) from its folder but has no RUNPATH"
            fail=1
        fi
    fi
done
if [ "$checked" -eq 0 ]; then
    echo "no program or library in $folder"
    fail=1
fi
exit $fail
