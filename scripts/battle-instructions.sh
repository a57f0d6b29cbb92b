#!/usr/bin/env bash
# Instructions per actor and frame of one battle second at each crowd size, counted by callgrind: a
# figure that, unlike the bench's times, does not move with the machine's load. Each size enters the
# stage in a process of its own, leaves its first second out as the bench does, and counts only the
# second after it (BattleSetup::PlaySecond, the bench's timed second, played once).
#   scripts/battle-instructions.sh [BENCH_BINARY] [SIZES...]   (default: build-rel/bench; 30 100 300 1000)
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${1:-build-rel/bench}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(30 100 300 1000)
[ -x "$bench" ] || { echo "battle-instructions: no benchmark program at $bench (make bench builds it)" >&2; exit 2; }
command -v valgrind > /dev/null || { echo "battle-instructions: valgrind is not installed" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/longshot-instructions.XXXXXX")
trap 'rm -rf "$work"' EXIT
printf '%-8s %16s %26s\n' actors instructions "per actor and frame"
first=""
declare -A perSize
for n in "${sizes[@]}"; do
    # Run in this process (a samples file of its own skips the bench's one process per group), one
    # second after the first.
    LONGSHOT_BENCH_SECONDS=1 valgrind --tool=callgrind --callgrind-out-file="$work/out.$n" --collect-atstart=no \
        --toggle-collect='*BattleSetup::PlaySecond*' \
        "$bench" --benchmark_filter="^BM_BattleSecond/$n/" \
        --ratio-samples="$work/samples.$n" > "$work/log.$n" 2>&1 ||
        { echo "battle-instructions: the run at $n actors failed:" >&2; tail -5 "$work/log.$n" >&2; exit 1; }
    total=$(awk '/^totals:/ {print $2}' "$work/out.$n")
    per=$(awk -v t="$total" -v n="$n" 'BEGIN {printf "%.0f", t / (n * 60)}')
    [ -n "$first" ] || first=$per
    perSize[$n]=$per
    printf '%-8s %16s %19s (%.2fx)\n' "$n" "$total" "$per" "$(awk -v a="$per" -v b="$first" 'BEGIN {print a / b}')"
done
# The goal: what one more actor costs in instructions does not grow with the crowd.
if [ -n "${perSize[30]:-}" ] && [ -n "${perSize[1000]:-}" ]; then
    awk -v a="${perSize[1000]}" -v b="${perSize[30]}" 'BEGIN {
        r = a / b; printf "per actor and frame, 1,000 actors / 30 actors: %.2fx (goal 1.2x) %s\n", r, r <= 1.2 ? "ok" : "MISSED" }'
fi
