#!/usr/bin/env bash
# Runs a command inside a private Wine session: a virtual X display, the
# 32-bit prefix build/wineprefix whose programs all share one Wine virtual
# desktop, and one persistent wineserver. Stops exactly what it started and
# passes the command's exit code back.
#   scripts/wine-session.sh [--screen WxH] [--use-display] command [args...]
# --use-display runs on the caller's X display when there is one.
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
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="

xvfb_pid=""
server_started=""
cleanup() {
    [ -n "$server_started" ] && wineserver -k >/dev/null 2>&1
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" >/dev/null 2>&1 && wait "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if [ -n "$use_display" ] && [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    export QUIBRA_OWN_DISPLAY=""
else
    # A display of our own, on the first free number.
    display=90
    while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
    Xvfb ":$display" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
    export DISPLAY=":$display"
    export QUIBRA_OWN_DISPLAY=1
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    # Every program of the session runs in one virtual desktop, where
    # foreground changes and synthesized input behave as on Windows.
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$screen" /f >/dev/null 2>&1
    wineserver -w
fi
# Wine's own fonts (Marlett draws the caption buttons) where its programs
# look for them.
fonts="$WINEPREFIX/drive_c/windows/Fonts"
for font in /usr/share/wine/fonts/*.ttf; do
    [ -e "$font" ] && [ ! -e "$fonts/${font##*/}" ] && cp "$font" "$fonts/"
done
wineserver -p
server_started=1
# Start Wine's own background processes now, outside the command's pipes.
wine cmd.exe /c exit </dev/null >/dev/null 2>&1

"$@"
