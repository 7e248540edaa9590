#!/usr/bin/env bash
# Runs the benchmarks of a Release build tree inside a private Wine session,
# one running prefix per bitness that its programs share (--shared),
# prints their table and keeps it, with the date and the machine, in
# bench/RESULTS.md between the markers of its "Latest run" section.
# quibra_bench.exe runs in the session's 32-bit prefix; quibra_bench64.exe,
# when the tree has it, runs after it in the 64-bit prefix, and its rows
# join the same table. Last, quibra_bench.exe --displays puts windows back
# after a monitor comes back, on the session's display of two monitors in
# its 32-bit prefix for them (where there is none, a note says so).
# On a machine that runs no 32-bit programs (the session says so in
# QUIBRA_RUNS_32BIT=0) neither 32-bit run can start: quibra_bench64.exe
# --32-bit-files reads the 32-bit library's size and imports from its files
# in place of the first, and the notes under the table say what went
# unmeasured and why.
#   bench/run.sh [BUILD-TREE]
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build-bench}" && pwd)
results="$top/bench/RESULTS.md"
begin='<!-- latest run: begin -->'
end='<!-- latest run: end -->'

# The benchmarks' own prefixes (wineprefix, wineprefix64), never the tests'.
export WINEPREFIX="$build/wineprefix"
output=$(mktemp)
output64=$(mktemp)
outputDisplays=$(mktemp)
latest=$(mktemp)
trap 'rm -f "$output" "$output64" "$outputDisplays" "$latest"' EXIT
bench64="$build/bin/quibra_bench64.exe"
[ -f "$bench64" ] || echo "bench: no $bench64 in the tree; the table has no 64-bit rows" >&2

# Each program writes to a file, followed as it grows: Wine's background
# processes inherit its descriptors and would hold a pipe open.
"$top/scripts/wine-session.sh" --shared sh -c '
    bench=$1 output=$2 bench64=$3 output64=$4 run64=$5 runMonitors=$6 outputDisplays=$7
    # A table that holds one note.
    note() { printf "| Benchmark |\n| --- |\n- %s\n" "$1"; }
    runs32=${QUIBRA_RUNS_32BIT:-1}
    if [ "$runs32" = 1 ]; then
        wine "$bench" >"$output" 2>&1 || exit
    elif [ -f "$bench64" ]; then
        "$run64" "$bench64" --32-bit-files >"$output" 2>&1 || exit
    else
        note "Not measured on this machine, which runs no 32-bit programs: the rows of the 32-bit program" >"$output"
    fi
    [ ! -f "$bench64" ] || "$run64" "$bench64" >"$output64" 2>&1 || exit
    if [ "$runs32" = 0 ]; then
        note "Putting windows back: not measured on this machine, which runs no 32-bit programs: it runs Quibra.exe, a 32-bit program" \
            >"$outputDisplays"
        exit 0
    fi
    "$runMonitors" 32 "$bench" --displays >"$outputDisplays" 2>&1
    status=$?
    [ "$status" -ne 77 ] || { note "Putting windows back: this session has no display with two monitors" \
        >"$outputDisplays"; status=0; }
    exit "$status"' bench \
    "$build/bin/quibra_bench.exe" "$output" "$bench64" "$output64" "$top/cmake/wine64-run.sh" \
    "$top/cmake/wine-monitors-run.sh" "$outputDisplays" &
session=$!
tail -q -n +1 -f --pid="$session" "$output" "$output64" "$outputDisplays"
status=0
wait "$session" || status=$?
if [ "$status" -ne 0 ]; then
    echo "bench: the benchmarks ended with status $status; $results left as it was" >&2
    exit "$status"
fi

# The lines of a program's table (file $1) that begin with $2: "|" for its
# rows, "- " for its notes; without carriage returns.
lines_of() {
    sed -n '/^| Benchmark /,$p' "$1" | tr -d '\r' | grep -e "^$2" || true
}

# Wine's version, from its 32-bit loader or, on a machine that runs no 32-bit
# programs, its 64-bit one.
wine_version() {
    wine --version 2>/dev/null || /usr/lib/wine/wine64 --version
}

# One table: the 32-bit program's header and rows (where it cannot run, the
# 64-bit program's reading of the 32-bit files), the 64-bit program's and the
# displays' rows without their headers, then the notes of all three.
{
    echo "Run of $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores," \
         "$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $(wine_version)."
    echo
    lines_of "$output" '|'
    lines_of "$output64" '|' | tail -n +3
    lines_of "$outputDisplays" '|' | tail -n +3
    notes=$(lines_of "$output" '- '; lines_of "$output64" '- '; lines_of "$outputDisplays" '- ')
    [ -z "$notes" ] || printf '\n%s\n' "$notes"
} >"$latest"

if ! grep -q '^| Benchmark ' "$latest"; then
    echo "bench: no table was printed; $results left as it was" >&2
    exit 1
fi
awk -v begin="$begin" -v end="$end" -v latest="$latest" '
    $0 == begin { print; while ((getline line < latest) > 0) print line; skipping = 1; next }
    $0 == end   { skipping = 0 }
    !skipping   { print }
' "$results" >"$results.new"
mv "$results.new" "$results"
echo "bench: table kept in bench/RESULTS.md"
