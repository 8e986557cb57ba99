#!/usr/bin/env bash
# Makes tresIcon.ico, the tray's picture that the launcher puts beside the data files, from
# tresmora.svg: each size drawn from the SVG at that size (scale_icon), up to 128 pixels for a
# tray at twice the scale. Run it after changing tresmora.svg, and commit the result.
# Usage: make-tray-icon.sh BUILD_DIR   (a build folder holding packaging/scale_icon)
set -euo pipefail

build=$(cd "${1:?usage: make-tray-icon.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
sizes=(16 22 24 32 48 64 128)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$build/packaging/scale_icon" "$here/tresmora.svg" "$scratch" "${sizes[@]}"
pictures=()
for size in "${sizes[@]}"; do
    pictures+=("$scratch/${size}x${size}/apps/tresmora.png")
done
# Bitmap entries: Qt's ICO reader does not read PNG ones.
convert "${pictures[@]}" -define icon:format=bmp "$here/tresIcon.ico"
