#!/usr/bin/env bash
# Runs the benchmarks of a Release build tree inside a private Wine session,
# prints their table and keeps it, with the date and the machine, in
# bench/RESULTS.md between the markers of its "Latest run" section.
#   bench/run.sh [BUILD-TREE]
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build-bench}" && pwd)
results="$top/bench/RESULTS.md"
begin='<!-- latest run: begin -->'
end='<!-- latest run: end -->'

# The benchmarks' own prefix, never the tests'.
export WINEPREFIX="$build/wineprefix"
output=$(mktemp)
latest=$(mktemp)
trap 'rm -f "$output" "$latest"' EXIT

# The program writes to a file, followed as it grows: Wine's background
# processes inherit its descriptors and would hold a pipe open.
"$top/scripts/wine-session.sh" wine "$build/bin/quibra_bench.exe" >"$output" 2>&1 &
session=$!
tail -n +1 -f --pid="$session" "$output"
status=0
wait "$session" || status=$?
if [ "$status" -ne 0 ]; then
    echo "bench: the benchmarks ended with status $status; $results left as it was" >&2
    exit "$status"
fi

{
    echo "Run of $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores," \
         "$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $(wine --version)."
    echo
    sed -n '/^| Benchmark /,$p' "$output" | tr -d '\r'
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
