#!/bin/sh
# Runs a Windows program under Wine with the test session's prefix and display
# (set up by scripts/wine-session.sh) and passes its exit code back.
# Its output goes to a file that is copied out as it grows: Wine's background
# processes inherit the program's descriptors and would otherwise hold the
# caller's pipe open. The file is unlinked once opened, so nothing is left
# behind however the run ends, and a program stopped before its end (by
# CTest's time limit, or TERM, INT or HUP here) has shown all it wrote.
out=$(mktemp)
exec 3>"$out" 4<"$out"
rm -f "$out"
wine "$@" >&3 2>&3 3>&- 4<&- &
program=$!
tail -f -c +1 -s 0.1 --pid=$program <&4 3>&- 4<&- &
copier=$!
exec 3>&- 4<&-

stop() {
    kill "$program" 2>/dev/null
    wait "$copier"
    exit "$1"
}
trap 'stop 143' TERM
trap 'stop 130' INT
trap 'stop 129' HUP

wait "$program"
status=$?
wait "$copier"
exit $status
