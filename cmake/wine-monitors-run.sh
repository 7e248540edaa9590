#!/bin/sh
# Runs a Windows program under Wine on the test session's two monitors (set
# up by scripts/wine-session.sh): in the 32-bit prefix of its own
# (`wine-monitors-run.sh 32 program ...`) or the 64-bit one (`64`), on the
# display of Xorg's dummy driver, without Wine's virtual desktop, and passes
# its exit code back. Exit code 77 (the test skipped) where the session has
# no such display.
bitness=$1
shift
[ -n "${QUIBRA_MONITORS_DISPLAY:-}" ] || { echo "No display with two monitors in this session: skipped"; exit 77; }
export DISPLAY="$QUIBRA_MONITORS_DISPLAY"
if [ "$bitness" = 64 ]; then
    export WINEPREFIX="$QUIBRA_MONITORS_PREFIX64" WINEARCH=win64
else
    export WINEPREFIX="$QUIBRA_MONITORS_PREFIX" WINEARCH=win32
fi
exec "$(dirname "$0")/wine-run.sh" "$@"
