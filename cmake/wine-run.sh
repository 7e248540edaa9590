#!/bin/sh
# Runs a Windows program under Wine with the test session's prefix and display
# (set up by scripts/wine-session.sh) and passes its exit code back.
# Its output goes to a file that is copied out as it grows: Wine's background
# processes inherit the program's descriptors and would otherwise hold the
# caller's pipe open. The file is unlinked once opened, so nothing is left
# behind however the run ends, and a program stopped before its end (by
# CTest's time limit, or TERM, INT or HUP here) has shown all it wrote.
# A 32-bit program on a machine that runs none (QUIBRA_RUNS_32BIT=0) is
# skipped: exit code 77.

# The machine a Windows program is built for, from its PE header: 014c for
# x86, 8664 for x86-64 (four hex digits).
pe_machine() {
    header=$(od -An -t u4 -j 60 -N 4 "$1" 2>/dev/null | tr -d ' ')
    [ -n "$header" ] && od -An -t x2 -j $((header + 4)) -N 2 "$1" | tr -d ' '
}
if [ "${QUIBRA_RUNS_32BIT:-1}" = 0 ] && [ "$(pe_machine "$1")" = 014c ]; then
    echo "This machine runs no 32-bit programs: ${1##*/} skipped"
    exit 77
fi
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
