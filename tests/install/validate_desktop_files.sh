#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the desktop entry in folder $1 and the AppStream metainfo the
# build wrote ($2), then the metainfo written again from its template in $1
# by script $3 without a web address: that one must name no homepage and no
# screenshots and validate all the same.
set -eu
folder=$1
built=$2
script=$3
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
desktop-file-validate "$folder/org.gridwell.Gridwell.desktop"
appstreamcli validate --no-net "$built"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bare=$work/org.gridwell.Gridwell.metainfo.xml
cmake -DTEMPLATE="$folder/org.gridwell.Gridwell.metainfo.xml.in" -DOUTPUT="$bare" \
      -DVERSION=1.0.0 -DHOMEPAGE= -DSCREENSHOTS_URL= -P "$script"
appstreamcli validate --no-net "$bare"
if grep -n -e '<url' -e '<screenshot' -e '@' "$bare"; then
    echo "a metainfo without a web address names one, or a setting was left unfilled"
    exit 1
fi
