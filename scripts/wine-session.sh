#!/usr/bin/env bash
# Runs a command inside a private Wine session: the 32-bit prefix
# build/wineprefix (WINEPREFIX) and the 64-bit prefix build/wineprefix64
# (QUIBRA_WINEPREFIX64, where 32- and 64-bit programs run side by side as on
# 64-bit Windows), each with a virtual X display of its own (DISPLAY and
# QUIBRA_DISPLAY64), one Wine virtual desktop that all its programs share,
# and one persistent wineserver. For the tests that need two real monitors,
# which a virtual desktop cannot give, Xorg with the dummy video driver
# (tests/monitors/xorg.conf) serves a display of its own
# (QUIBRA_MONITORS_DISPLAY) to two more prefixes without the virtual
# desktop, QUIBRA_MONITORS_PREFIX and QUIBRA_MONITORS_PREFIX64 (each
# prefix's name with "-monitors"); where Xorg cannot start (it needs root)
# QUIBRA_MONITORS_DISPLAY is empty. A machine whose kernel runs no 32-bit
# programs (some virtual machines cannot) runs the 64-bit prefixes alone,
# with Wine's 64-bit loader, and says so in QUIBRA_RUNS_32BIT=0: the test
# programs of the 32-bit build are then skipped (cmake/wine-run.sh), and
# those of the 64-bit build skip what needs a 32-bit program. Stops exactly
# what it started and passes the command's exit code back.
#   scripts/wine-session.sh [--screen WxH] [--use-display] command [args...]
# --use-display runs both prefixes on the caller's X display when there is one.
set -uo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
screen=1024x768
use_display=""
while [ $# -gt 0 ]; do
    case "$1" in
    --screen) screen=$2; shift 2 ;;
    --use-display) use_display=1; shift ;;
    *) break ;;
    esac
done

export WINEPREFIX="${WINEPREFIX:-$top/build/wineprefix}"
export QUIBRA_WINEPREFIX64="${QUIBRA_WINEPREFIX64:-${WINEPREFIX}64}"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="

export QUIBRA_MONITORS_PREFIX="${WINEPREFIX}-monitors"
export QUIBRA_MONITORS_PREFIX64="${QUIBRA_WINEPREFIX64}-monitors"
export QUIBRA_MONITORS_DISPLAY=""

xvfb_pids=()
servers_started=()
loader_folder=""
cleanup() {
    for prefix in "${servers_started[@]}"; do
        WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1
    done
    for pid in "${xvfb_pids[@]}"; do
        kill "$pid" >/dev/null 2>&1 && wait "$pid" 2>/dev/null
    done
    [ -z "$loader_folder" ] || rm -rf "$loader_folder"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A virtual display of our own, in display_name. Xvfb itself picks a free
# number and tells it once it serves: sessions started at the same moment
# never share a display.
start_display() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    xvfb_pids+=($!)
    for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
    display_name=":$(head -n 1 "$number_file")"
    rm -f "$number_file"
}

# The two monitors' display, in QUIBRA_MONITORS_DISPLAY, as for Xvfb. The
# work areas are narrower than the monitors (a taskbar's strip at the foot
# of the first, one at the top of the second), as Wine reads them from the
# root window when its server starts.
start_monitors_display() {
    local xorg=/usr/lib/xorg/Xorg number_file
    [ -x "$xorg" ] && [ "$(id -u)" -eq 0 ] || return 0
    mkdir -p "$(dirname "$QUIBRA_MONITORS_PREFIX")"
    number_file=$(mktemp)
    "$xorg" -displayfd 3 -config "$top/tests/monitors/xorg.conf" -logfile "$QUIBRA_MONITORS_PREFIX.xorg.log" \
        -nolisten tcp -noreset -novtswitch -sharevts 3>"$number_file" >/dev/null 2>&1 &
    xvfb_pids+=($!)
    for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
    if [ -s "$number_file" ]; then
        QUIBRA_MONITORS_DISPLAY=":$(head -n 1 "$number_file")"
        DISPLAY=$QUIBRA_MONITORS_DISPLAY xprop -root -f _GTK_WORKAREAS_D0 32c \
            -set _GTK_WORKAREAS_D0 '0,0,1280,984, 1280,30,1024,738'
    fi
    rm -f "$number_file"
}

# A program that faults ends at once, as where no debugger is installed:
# Wine's default, winedbg --auto, would hold it until someone closed it. An
# empty command starts none; every prefix that still names winedbg, new or
# old, gets it.
no_crash_debugger() {
    local prefix=$1 arch=$2 display=$3 views=32
    grep -q '^"Debugger"="winedbg' "$prefix/system.reg" 2>/dev/null || return 0
    [ "$arch" = win64 ] && views="32 64"
    for view in $views; do
        WINEPREFIX="$prefix" WINEARCH=$arch DISPLAY=$display wine reg add \
            'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d "" /f /reg:$view \
            </dev/null >/dev/null 2>&1
    done
}

# Creates the prefix once, then starts its wineserver and Wine's own
# background processes, outside the command's pipes. A fourth argument
# "monitors" leaves out the virtual desktop.
start_prefix() {
    local prefix=$1 arch=$2 display=$3 desktop=${4:-virtual}
    if [ ! -f "$prefix/system.reg" ]; then
        mkdir -p "$prefix"
        WINEPREFIX="$prefix" WINEARCH=$arch DISPLAY=$display wineboot -i >/dev/null 2>&1
        # Every program of the prefix runs in one virtual desktop, where
        # foreground changes and synthesized input behave as on Windows.
        if [ "$desktop" = virtual ]; then
            WINEPREFIX="$prefix" WINEARCH=$arch DISPLAY=$display \
                wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
            WINEPREFIX="$prefix" WINEARCH=$arch DISPLAY=$display \
                wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$screen" /f >/dev/null 2>&1
        fi
        WINEPREFIX="$prefix" wineserver -w
    fi
    # Wine's own fonts (Marlett draws the caption buttons) where its programs
    # look for them.
    local fonts="$prefix/drive_c/windows/Fonts"
    for font in /usr/share/wine/fonts/*.ttf; do
        [ -e "$font" ] && [ ! -e "$fonts/${font##*/}" ] && cp "$font" "$fonts/"
    done
    WINEPREFIX="$prefix" wineserver -p
    servers_started+=("$prefix")
    WINEPREFIX="$prefix" WINEARCH=$arch DISPLAY=$display wine cmd.exe /c exit </dev/null >/dev/null 2>&1
    no_crash_debugger "$prefix" "$arch" "$display"
}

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

start_monitors_display
export QUIBRA_MONITORS_DISPLAY

if [ "$QUIBRA_RUNS_32BIT" = 1 ]; then
    start_prefix "$WINEPREFIX" win32 "$DISPLAY"
    [ -n "$QUIBRA_MONITORS_DISPLAY" ] && start_prefix "$QUIBRA_MONITORS_PREFIX" win32 "$QUIBRA_MONITORS_DISPLAY" monitors
fi
# A machine without Wine's 64-bit half runs the 32-bit session alone.
if [ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null 2>&1; then
    start_prefix "$QUIBRA_WINEPREFIX64" win64 "$QUIBRA_DISPLAY64"
    [ -n "$QUIBRA_MONITORS_DISPLAY" ] && start_prefix "$QUIBRA_MONITORS_PREFIX64" win64 "$QUIBRA_MONITORS_DISPLAY" monitors
fi

"$@"
