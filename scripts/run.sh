#!/usr/bin/env bash
# Starts Quibra under Wine. On a machine without a display it runs on a
# virtual one, saves a screenshot of what it shows and prints its path; it
# keeps running until Quibra exits or it is interrupted (Ctrl+C), and then
# stops everything it started.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-build}"
case "$build" in /*) ;; *) build="$top/$build" ;; esac
exe="$build/bin/Quibra.exe"
export WINEPREFIX="${WINEPREFIX:-$build/wineprefix}"

if [ "${2:-}" != "--inside" ]; then
    exec "$top/scripts/wine-session.sh" --use-display "$0" "$build" --inside
fi

wine "$exe" &
quibra=$!
if [ -n "${QUIBRA_OWN_DISPLAY:-}" ]; then
    sleep 6
    shot="$build/screenshots/run.png"
    mkdir -p "$(dirname "$shot")"
    import -window root "$shot"
    echo "No display: Quibra runs on a virtual one. Screenshot: $shot"
    echo "Press Ctrl+C to stop it."
fi
wait "$quibra"
