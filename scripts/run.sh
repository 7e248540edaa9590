#!/usr/bin/env bash
# Starts Quibra under Wine as on a 64-bit Windows: Quibra.exe in the
# session's 64-bit prefix, where it starts Quibra64.exe for the 64-bit
# programs, and says which bitnesses run. Where Wine lacks its 64-bit half
# it runs in the 32-bit prefix, as on a 32-bit Windows; a machine that runs
# no 32-bit programs cannot start Quibra.exe, and says so. On a machine without
# a display it runs on a virtual one, saves a screenshot of what it shows
# and prints its path; it keeps running until Quibra exits or it is
# interrupted (Ctrl+C), and then stops everything it started.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-build}"
case "$build" in /*) ;; *) build="$top/$build" ;; esac
exe="$build/bin/Quibra.exe"
export WINEPREFIX="${WINEPREFIX:-$build/wineprefix}"

if [ "${2:-}" != "--inside" ]; then
    exec "$top/scripts/wine-session.sh" --shared --use-display "$0" "$build" --inside
fi

if [ "${QUIBRA_RUNS_32BIT:-1}" = 0 ]; then
    echo "This machine runs no 32-bit programs, and Quibra.exe is one: Quibra cannot start here." >&2
    echo "make test runs the 64-bit build's tests here and skips those that need a 32-bit program." >&2
    exit 1
fi

# The session starts its 64-bit prefix only where Wine has its 64-bit half.
if [ -f "$QUIBRA_WINEPREFIX64/system.reg" ] && { [ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null 2>&1; }; then
    export WINEPREFIX="$QUIBRA_WINEPREFIX64" WINEARCH=win64 DISPLAY="$QUIBRA_DISPLAY64"
    bits=64
else
    bits=32
fi

# Whether a program of this prefix runs, by its file name: other sessions on
# the machine run their own.
running() {
    local pid
    for pid in $(pgrep -f "$1"); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
    done
    return 1
}

wine "$exe" &
quibra=$!
if [ "$bits" = 64 ]; then
    for _ in $(seq 40); do running Quibra64.exe && break; sleep 0.5; done
    if running Quibra64.exe; then
        echo "Quibra runs for 32-bit programs (Quibra.exe) and 64-bit programs (Quibra64.exe)."
        echo "Under Wine only the 64-bit ones are hooked while both run (README: What Wine cannot show)."
    else
        echo "Quibra runs for 32-bit programs only (Quibra.exe): Quibra64.exe has not started;" \
             "its window's line on 64-bit programs says why."
    fi
    settle=4  # for the window to take in the companion's start
else
    echo "Quibra runs for 32-bit programs (Quibra.exe): Wine has no 64-bit half here."
    settle=6  # for the window to show
fi
if [ -n "${QUIBRA_OWN_DISPLAY:-}" ]; then
    sleep "$settle"
    shot="$build/screenshots/run.png"
    mkdir -p "$(dirname "$shot")"
    import -window root "$shot"
    echo "No display: Quibra runs on a virtual one. Screenshot: $shot"
    echo "Press Ctrl+C to stop it."
fi
wait "$quibra"
