#!/bin/sh
# Runs a Windows program under Wine with the test session's prefix and display
# (set up by scripts/wine-session.sh) and passes its exit code back.
# Its output goes through a file: Wine's background processes inherit the
# program's descriptors and would otherwise hold the caller's pipe open.
out=$(mktemp)
wine "$@" >"$out" 2>&1
status=$?
cat "$out"
rm -f "$out"
exit $status
