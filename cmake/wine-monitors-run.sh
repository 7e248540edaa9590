#!/bin/sh
# Runs a Windows program under Wine on two monitors, in the test session's
# 32-bit prefix for them (`wine-monitors-run.sh 32 program ...`) or the
# 64-bit one (`64`), without Wine's virtual desktop, and passes its exit
# code back: where the session runs each program apart, on a display of
# Xorg's dummy driver of the program's own (wine-run.sh), in a shared
# session on the session's display of it (QUIBRA_MONITORS_DISPLAY). Exit
# code 77 (the test skipped) where there is no such display.
bitness=$1
shift
if [ "$bitness" = 64 ]; then
    export WINEPREFIX="$QUIBRA_MONITORS_PREFIX64" WINEARCH=win64
else
    export WINEPREFIX="$QUIBRA_MONITORS_PREFIX" WINEARCH=win32
fi
if [ -n "${QUIBRA_PREFIX_COPIES:-}" ]; then
    export QUIBRA_TWO_MONITORS=1
else
    [ -n "${QUIBRA_MONITORS_DISPLAY:-}" ] || { echo "No display with two monitors in this session: skipped"; exit 77; }
    export DISPLAY="$QUIBRA_MONITORS_DISPLAY"
fi
exec "$(dirname "$0")/wine-run.sh" "$@"
