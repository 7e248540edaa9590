#!/usr/bin/env bash
# Copies the screenshots that the last test run took (build/screenshots/*.bmp)
# into docs/screenshots as PNG files, for the README and the user guide.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$top/build}"
mkdir -p "$top/docs/screenshots"
for shot in "$build"/screenshots/*.bmp; do
    [ -e "$shot" ] || continue
    name=$(basename "$shot" .bmp)
    convert "$shot" "$top/docs/screenshots/$name.png"
    echo "docs/screenshots/$name.png"
done
