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
    wine "$1" >"$2" 2>&1 || exit
    [ ! -f "$3" ] || "$5" "$3" >"$4" 2>&1 || exit
    "$6" 32 "$1" --displays >"$7" 2>&1
    status=$?
    [ "$status" -ne 77 ] || { printf "| Benchmark |\n| --- |\n- %s\n" \
        "Putting windows back: this session has no display with two monitors" >"$7"; status=0; }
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

# One table: the 32-bit program's header and rows, the 64-bit program's and
# the displays' rows without their headers, then the notes of all three.
{
    echo "Run of $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores," \
         "$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $(wine --version)."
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
