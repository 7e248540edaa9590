#!/usr/bin/env bash
# Runs a Windows program under Wine and passes its exit code back, in the
# prefix of its kind that the test session names (WINEPREFIX and WINEARCH,
# set by scripts/wine-session.sh, wine64-run.sh or wine-monitors-run.sh).
# Where the session runs each program apart (QUIBRA_PREFIX_COPIES), the
# program runs in a copy of that prepared prefix made for it, with a
# wineserver and a virtual display of its own, or with QUIBRA_TWO_MONITORS=1
# a display of Xorg's two monitors of its own (exit code 77, skipped, where
# Xorg cannot start); all of it is stopped and removed when the program
# ends. In a shared session it runs in the session's running prefix, on the
# session's display.
# A test program given in parts (QUIBRA_TEST_PARTS, from its test; never
# more than CTEST_PARALLEL_LEVEL) runs apart as that many programs side by
# side, each with its share of the tests (GoogleTest's sharding: every test
# runs in exactly one part), each part stopped after QUIBRA_TIME_LIMIT
# seconds when given; their outputs follow one another, and the exit code
# is the first failing part's. A run of chosen tests (a filter) or of none
# (a list) is never split.
# The output goes to a file that is copied out as it grows: Wine's background
# processes inherit the program's descriptors and would otherwise hold the
# caller's pipe open. The file is unlinked once opened, so nothing is left
# behind however the run ends, and a program stopped before its end (by
# CTest's time limit, or TERM, INT or HUP here) has shown all it wrote.
# A 32-bit program on a machine that runs none (QUIBRA_RUNS_32BIT=0) is
# skipped: exit code 77.
set -u
here=$(cd "$(dirname "$0")" && pwd)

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

# Whether the run is of chosen tests only, or lists them.
chosen_tests() {
    [ -n "${GTEST_FILTER:-}" ] && return 0
    local argument
    for argument in "$@"; do
        case "$argument" in --gtest_filter* | --gtest_list_tests*) return 0 ;; esac
    done
    return 1
}

# Waits for a part even when a signal's trap interrupts the wait.
wait_for() {
    local code
    while :; do
        wait "$1"
        code=$?
        kill -0 "$1" 2>/dev/null || return "$code"
    done
}

run_in_parts() {
    local parts=$1 part code status=0 skipped=1 outputs=() runs=()
    shift
    local limit=()
    [ -n "${QUIBRA_TIME_LIMIT:-}" ] && limit=(timeout --foreground -k 10 "$QUIBRA_TIME_LIMIT")
    for ((part = 0; part < parts; part++)); do
        outputs+=("$(mktemp -p "$QUIBRA_PREFIX_COPIES" part.XXXXXX)")
        GTEST_TOTAL_SHARDS=$parts GTEST_SHARD_INDEX=$part QUIBRA_TEST_PARTS=1 \
            "${limit[@]}" "$0" "$@" >"${outputs[part]}" 2>&1 &
        runs+=($!)
    done
    trap 'kill -TERM "${runs[@]}" 2>/dev/null' TERM INT HUP
    for ((part = 0; part < parts; part++)); do
        wait_for "${runs[part]}"
        code=$?
        echo "---------- ${1##*/}, part $((part + 1)) of $parts ----------"
        cat "${outputs[part]}"
        rm -f "${outputs[part]}"
        [ "$code" -ne 124 ] || echo "Part $((part + 1)) did not end within $QUIBRA_TIME_LIMIT seconds"
        [ "$code" -eq 77 ] || skipped=""
        [ "$code" -eq 0 ] || [ "$code" -eq 77 ] || [ "$status" -ne 0 ] || status=$code
    done
    [ "$status" -ne 0 ] || [ -z "$skipped" ] || status=77
    exit "$status"
}

if [ -n "${QUIBRA_PREFIX_COPIES:-}" ]; then
    parts=${QUIBRA_TEST_PARTS:-1}
    [ "$parts" -le "${CTEST_PARALLEL_LEVEL:-$parts}" ] || parts=$CTEST_PARALLEL_LEVEL
    if [ "$parts" -gt 1 ] && ! chosen_tests "$@"; then
        run_in_parts "$parts" "$@"
    fi

    . "$here/../scripts/wine-prefixes.sh"
    trap stop_started EXIT
    prepared=$WINEPREFIX
    if [ ! -f "$prepared/system.reg" ]; then
        if [ "${QUIBRA_TWO_MONITORS:-}" = 1 ] && ! monitors_display_possible; then
            echo "No display with two monitors here (Xorg needs root): skipped"
            exit 77
        fi
        echo "No prepared prefix $prepared: run the program inside scripts/wine-session.sh" >&2
        exit 1
    fi
    name=${1##*/}
    copy=$(mktemp -d "$QUIBRA_PREFIX_COPIES/${name%.*}${GTEST_SHARD_INDEX:+-part$GTEST_SHARD_INDEX}.XXXXXX")
    made_copies+=("$copy")
    copy_prefix "$prepared" "$copy" || exit 1
    if [ "${QUIBRA_TWO_MONITORS:-}" = 1 ]; then
        start_monitors_display "$copy/xorg.log"
        [ -n "$display_name" ] || { echo "No display with two monitors here (Xorg did not start): skipped"; exit 77; }
        export QUIBRA_MONITORS_DISPLAY=$display_name
    else
        start_display
        [ -n "$display_name" ] || { echo "Xvfb did not start" >&2; exit 1; }
    fi
    export WINEPREFIX=$copy DISPLAY=$display_name
    start_server "$WINEPREFIX" "${WINEARCH:-win32}" "$DISPLAY"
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
