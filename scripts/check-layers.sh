#!/usr/bin/env bash
# The library's folders stand on one another in this order, each on those
# before it: an #include that reaches a later folder runs back up the tree.
# resources (ids and scripts) may be included from anywhere.
#   scripts/check-layers.sh   (exit code 1 and the offending lines on failure)
set -uo pipefail
cd "$(dirname "$0")/../src"
layers=(shared placements commands hooks hiding dialogs library)
rank() {
    local i
    for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
    echo -1
}
status=0
for folder in "${layers[@]}"; do
    own=$(rank "$folder")
    while IFS= read -r line; do
        target=${line#*\"../}
        target=${target%%/*}
        [ "$target" = resources ] && continue
        if [ "$(rank "$target")" -gt "$own" ] || [ "$(rank "$target")" -lt 0 ]; then
            echo "runs up: $line"
            status=1
        fi
    done < <(grep -Hn '^#include "\.\./' "$folder"/*.cpp "$folder"/*.h 2>/dev/null)
done
exit $status
