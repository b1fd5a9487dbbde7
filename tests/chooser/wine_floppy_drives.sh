#!/usr/bin/env bash
# Gives the Wine prefix of the build the drives A: and B: (empty folders of the
# build), so the tests see that the tree leaves floppy letters out.
# Usage: wine_floppy_drives.sh <wine-run> <prefix> <folder for the drives>
set -euo pipefail
wine_run=$1 prefix=$2 base=$3
"$wine_run" cmd.exe /c exit >/dev/null 2>&1 # creates the prefix when missing
for letter in a b; do
    mkdir -p "$base/floppy-$letter"
    ln -sfn "$base/floppy-$letter" "$prefix/dosdevices/$letter:"
done
