#!/bin/sh
# Validates the desktop entry and the AppStream metainfo in folder $1.
set -eu
folder=$1
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
desktop-file-validate "$folder/org.gridwell.Gridwell.desktop"
appstreamcli validate --no-net "$folder/org.gridwell.Gridwell.metainfo.xml"
