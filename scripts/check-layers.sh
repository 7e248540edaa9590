#!/usr/bin/env bash
# The library's folders stand on one another in this order, each on those
# before it, and so do the host's rooms: an #include that reaches a later
# folder runs back up the tree. resources (ids and scripts) may be included
# from anywhere; the host stands on the whole library (its includes without
# "../" name the library's folders), and host/main.cpp, the program's entry,
# on every room. The desktops module (src/desktops) stands on shared alone,
# and neither the library nor the host includes it. Within a folder the
# files' includes form no circle: two files that use each other are one
# concern, or share a third.
#   scripts/check-layers.sh   (exit code 1 and the offending lines on failure)
set -uo pipefail
cd "$(dirname "$0")/.."
src_layers=(shared placements commands hooks hiding dialogs library)
host_layers=(base binding startup companion elevation layouts exchange window)

# The place of folder $1 among the folders after it; -1 when it is none.
rank() {
    local name=$1 i=0
    shift
    for folder in "$@"; do
        [ "$folder" = "$name" ] && { echo "$i"; return; }
        i=$((i + 1))
    done
    echo -1
}

status=0

# check_tree TREE FOLDER...: the folders of TREE, lowest first.
check_tree() {
    local tree=$1 folder own line name target below
    shift
    for folder in "$@"; do
        own=$(rank "$folder" "$@")
        while IFS= read -r line; do
            name=${line#*\"}
            name=${name%%\"*}
            target=${name#../}
            target=${target%%/*}
            [ "$target" = resources ] && continue
            if [ "$name" != "../${name#../}" ] && [ "$tree" = host ]; then
                below=$(rank "$target" "${src_layers[@]}")
                [ "$below" -ge 0 ] && continue
            else
                below=$(rank "$target" "$@")
                [ "$below" -ge 0 ] && [ "$below" -le "$own" ] && continue
            fi
            echo "runs up: $line"
            status=1
        done < <(grep -Hn '^#include "[^"]*/' "$tree/$folder"/*.cpp "$tree/$folder"/*.h 2>/dev/null)
        check_circles "$tree/$folder"
    done
}

# check_circles FOLDER: each file's unit (its name without the extension)
# uses the units whose headers it includes from its own folder.
check_circles() {
    local loop
    loop=$(grep -Ho '^#include "[^"/]*"' "$1"/*.cpp "$1"/*.h 2>/dev/null \
        | sed -E 's|^.*/([^/.]+)\.[a-z]+:#include "([^".]+)\.h"$|\1 \2|' \
        | tsort 2>&1 >/dev/null)
    if [ -n "$loop" ]; then
        echo "circle in $1:"
        echo "$loop" | sed -n 's/^tsort: \([^:]*\)$/  \1/p'
        status=1
    fi
}

check_tree src "${src_layers[@]}"
# The desktops module, a DLL of its own beside the library, stands on
# shared alone; nothing stands on it (it is no folder of the chain above).
check_tree src shared desktops
check_tree host "${host_layers[@]}"
exit $status
