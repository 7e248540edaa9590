#!/bin/sh
# Runs a Windows program under Wine in the test session's 64-bit prefix
# (set up by scripts/wine-session.sh: a copy of it of the program's own, or
# the shared one on that prefix's own display), and passes its exit code
# back. 32-bit programs run there too, as on 64-bit Windows.
export WINEPREFIX="${QUIBRA_WINEPREFIX64:-${WINEPREFIX:-$HOME/.wine}64}"
export WINEARCH=win64
[ -n "${QUIBRA_DISPLAY64:-}" ] && export DISPLAY="$QUIBRA_DISPLAY64"
exec "$(dirname "$0")/wine-run.sh" "$@"
