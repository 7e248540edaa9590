#!/usr/bin/env bash
# Runs a command inside a private Wine session, in one of two ways.
#
# Each program apart (the default, as `make test` runs): every Windows
# program that the command starts through cmake/wine-run.sh (CTest's
# runner for the tests) or the runners beside it runs in a Wine prefix of
# its own, copied for it from a prepared one, with its own wineserver and
# its own virtual display (Xvfb, with one Wine virtual desktop), or, for
# the tests on two monitors, its own display of Xorg's dummy video driver
# (tests/monitors/xorg.conf) without the virtual desktop: programs run
# side by side never see each other's windows, shared memory, registry or
# desktop. The prepared prefixes are made once per build tree, beside the
# session's prefixes in test-prefixes/ (build/test-prefixes/wineprefix,
# wineprefix64, wineprefix-monitors, wineprefix64-monitors), again only when
# the installed Wine changes; WINEPREFIX, QUIBRA_WINEPREFIX64 and
# QUIBRA_MONITORS_PREFIX(64) name them, for the runners to copy, and
# QUIBRA_PREFIX_COPIES the folder of this session's copies, removed at the
# end. CTEST_PARALLEL_LEVEL, unless given, says how many programs the
# machine runs at once (scripts/wine-prefixes.sh).
#
# --shared (scripts/run.sh, bench/run.sh): one running prefix per bitness
# that every program of the command shares, the 32-bit build/wineprefix
# (WINEPREFIX) and the 64-bit build/wineprefix64 (QUIBRA_WINEPREFIX64,
# where 32- and 64-bit programs run side by side as on 64-bit Windows),
# each with a virtual X display of its own (DISPLAY and QUIBRA_DISPLAY64),
# one Wine virtual desktop that all its programs share, and one persistent
# wineserver; for two monitors, Xorg serves a display of its own
# (QUIBRA_MONITORS_DISPLAY, empty where Xorg cannot start: it needs root)
# to two more prefixes without the virtual desktop, QUIBRA_MONITORS_PREFIX
# and QUIBRA_MONITORS_PREFIX64 (each prefix's name with "-monitors"). Test
# programs then run one at a time (CTEST_PARALLEL_LEVEL=1).
#
# A machine whose kernel runs no 32-bit programs (some virtual machines
# cannot) runs the 64-bit prefixes alone, with Wine's 64-bit loader, and
# says so in QUIBRA_RUNS_32BIT=0: the test programs of the 32-bit build are
# then skipped (cmake/wine-run.sh), and those of the 64-bit build skip what
# needs a 32-bit program. Stops exactly what it started and passes the
# command's exit code back.
#   scripts/wine-session.sh [--shared [--screen WxH] [--use-display]] command [args...]
# --use-display runs both shared prefixes on the caller's X display when there is one.
set -uo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
shared=""
use_display=""
screen_size=""
while [ $# -gt 0 ]; do
    case "$1" in
    --shared) shared=1; shift ;;
    --screen) screen_size=$2; shift 2 ;;
    --use-display) use_display=1; shift ;;
    *) break ;;
    esac
done
if [ -z "$shared" ] && { [ -n "$use_display" ] || [ -n "$screen_size" ]; }; then
    echo "wine-session: --screen and --use-display go with --shared" >&2
    exit 2
fi
. "$top/scripts/wine-prefixes.sh"
[ -z "$screen_size" ] || screen=$screen_size

export WINEPREFIX="${WINEPREFIX:-$top/build/wineprefix}"
export QUIBRA_WINEPREFIX64="${QUIBRA_WINEPREFIX64:-${WINEPREFIX}64}"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="

export QUIBRA_MONITORS_PREFIX="${WINEPREFIX}-monitors"
export QUIBRA_MONITORS_PREFIX64="${QUIBRA_WINEPREFIX64}-monitors"
export QUIBRA_MONITORS_DISPLAY=""

loader_folder=""
copies=""
cleanup() {
    stop_started
    # The copies of programs that CTest stopped before their runner could
    # stop their wineserver.
    if [ -n "$copies" ]; then
        for copy in "$copies"/*/; do
            [ -f "$copy/system.reg" ] && WINEPREFIX="$copy" wineserver -k >/dev/null 2>&1
        done
        rm -rf "$copies"
    fi
    [ -z "$loader_folder" ] || rm -rf "$loader_folder"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Whether the kernel runs Wine's 32-bit loader at all. Where it does not,
# `wine` (and `wine-stable`, which wineboot calls) would still choose it:
# the session's own commands of those names start the 64-bit loader.
wine32=/usr/lib/wine/wine
wine64=/usr/lib/wine/wine64
if [ ! -x "$wine32" ] || "$wine32" --version >/dev/null 2>&1; then
    export QUIBRA_RUNS_32BIT=1
else
    export QUIBRA_RUNS_32BIT=0
    echo "wine-session: this machine runs no 32-bit programs; the 32-bit tests are skipped" >&2
    loader_folder=$(mktemp -d)
    for name in wine wine-stable; do
        printf '#!/bin/sh\nexec %s "$@"\n' "$wine64" >"$loader_folder/$name"
        chmod +x "$loader_folder/$name"
    done
    export PATH="$loader_folder:$PATH" WINELOADER=$wine64
fi
# A machine without Wine's 64-bit half runs the 32-bit session alone.
has_wine64=""
if [ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null 2>&1; then
    has_wine64=1
fi

# The prefixes of the session, each as "prefix arch desktop", that this
# machine runs.
session_prefixes() {
    local with_monitors=$1
    if [ "$QUIBRA_RUNS_32BIT" = 1 ]; then
        echo "$WINEPREFIX win32 virtual"
        [ -z "$with_monitors" ] || echo "$QUIBRA_MONITORS_PREFIX win32 monitors"
    fi
    if [ -n "$has_wine64" ]; then
        echo "$QUIBRA_WINEPREFIX64 win64 virtual"
        [ -z "$with_monitors" ] || echo "$QUIBRA_MONITORS_PREFIX64 win64 monitors"
    fi
}

# One running prefix per bitness, shared by every program of the command.
start_shared_session() {
    if [ -n "$use_display" ] && [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
        export QUIBRA_OWN_DISPLAY=""
        export QUIBRA_DISPLAY64="$DISPLAY"
    else
        start_display
        export DISPLAY=$display_name
        start_display
        export QUIBRA_DISPLAY64=$display_name
        export QUIBRA_OWN_DISPLAY=1
    fi
    if monitors_display_possible; then
        mkdir -p "$(dirname "$QUIBRA_MONITORS_PREFIX")"
        start_monitors_display "$QUIBRA_MONITORS_PREFIX.xorg.log"
        QUIBRA_MONITORS_DISPLAY=$display_name
    fi
    local prefix arch desktop display
    while read -r prefix arch desktop; do
        display=$DISPLAY
        [ "$arch" = win64 ] && display=$QUIBRA_DISPLAY64
        [ "$desktop" = monitors ] && display=$QUIBRA_MONITORS_DISPLAY
        [ -f "$prefix/system.reg" ] || make_prefix "$prefix" "$arch" "$display" "$desktop"
        wine_fonts "$prefix"
        start_server "$prefix" "$arch" "$display"
        no_crash_debugger "$prefix" "$arch" "$display"
    done < <(session_prefixes "$QUIBRA_MONITORS_DISPLAY")
    export CTEST_PARALLEL_LEVEL=1
}

# The prepared prefixes, each the session prefix's name in test-prefixes/,
# made side by side where missing or of another Wine, and a folder for the
# programs' copies of them.
prepare_prefixes_apart() {
    local folder
    folder="$(dirname "$WINEPREFIX")/test-prefixes"
    mkdir -p "$folder"
    export WINEPREFIX="$folder/${WINEPREFIX##*/}"
    export QUIBRA_WINEPREFIX64="$folder/${QUIBRA_WINEPREFIX64##*/}"
    export QUIBRA_MONITORS_PREFIX="$folder/${QUIBRA_MONITORS_PREFIX##*/}"
    export QUIBRA_MONITORS_PREFIX64="$folder/${QUIBRA_MONITORS_PREFIX64##*/}"
    local with_monitors="" prefix arch desktop stale=()
    monitors_display_possible && with_monitors=1
    # One session at a time prepares the prefixes of a build tree.
    exec 9>"$folder/.prepare.lock"
    flock 9
    while read -r prefix arch desktop; do
        prefix_current "$prefix" || stale+=("$prefix $arch $desktop")
    done < <(session_prefixes "$with_monitors")
    if [ ${#stale[@]} -gt 0 ]; then
        echo "wine-session: preparing the test prefixes, once (under a minute)" >&2
        start_display 9>&-
        local made=()
        for line in "${stale[@]}"; do
            read -r prefix arch desktop <<<"$line"
            prepare_prefix "$prefix" "$arch" "$display_name" "$desktop" 9>&- &
            made+=($!)
        done
        wait "${made[@]}"
    fi
    flock -u 9
    exec 9>&-
    copies=$(mktemp -d "$folder/copies.XXXXXX")
    export QUIBRA_PREFIX_COPIES=$copies
    export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(programs_at_once)}"
}

if [ -n "$shared" ]; then
    start_shared_session
else
    prepare_prefixes_apart
fi

"$@"
