#!/usr/bin/env bash
# Start-up of `resonara-cli --json` beside a C++ program that prints one line
# (build/bin/one-line): RUNS starts of each, taken in turns so that both meet
# the same load, and the mean wall time per start of each and their ratio.
# Also the cost of one process per design against --batch for the same sweep.
#
#   bench/cli_startup/measure.sh [RUNS]     (default 2000)
set -euo pipefail
cd "$(dirname "$0")/../.."

readonly RUNS=${1:-2000}
readonly CLI=build/bin/resonara-cli
readonly ONE_LINE=build/bin/one-line
readonly ROUNDS=10

# Nanoseconds that `count` starts of "$@" take.
starts_ns() {
    local count=$1 start
    shift
    start=$(date +%s%N)
    for ((i = 0; i < count; ++i)); do "$@" >/dev/null; done
    echo $(($(date +%s%N) - start))
}

cli_ns=0
one_ns=0
for ((round = 0; round < ROUNDS; ++round)); do
    cli_ns=$((cli_ns + $(starts_ns $((RUNS / ROUNDS)) "$CLI" --json)))
    one_ns=$((one_ns + $(starts_ns $((RUNS / ROUNDS)) "$ONE_LINE")))
done
awk -v cli="$cli_ns" -v one="$one_ns" -v runs="$RUNS" 'BEGIN {
    printf "resonara-cli --json  %.3f ms per start\n", cli / runs / 1e6
    printf "one-line             %.3f ms per start\n", one / runs / 1e6
    printf "ratio                %.2f\n", cli / one
}'

# A sweep of 1000 designs, one process each and one --batch.
sweep=$(mktemp)
trap 'rm -f "$sweep"' EXIT
for ((i = 0; i < 1000; ++i)); do echo "{\"Gain\": $((i % 7))}"; done >"$sweep"
start=$(date +%s%N)
while read -r _; do "$CLI" --json --gain 3 >/dev/null; done <"$sweep"
processes_ms=$(( ($(date +%s%N) - start) / 1000000 ))
start=$(date +%s%N)
"$CLI" --batch <"$sweep" >/dev/null
batch_ms=$(( ($(date +%s%N) - start) / 1000000 ))
printf '1000 designs, one process each  %s ms\n' "$processes_ms"
printf '1000 designs, one --batch       %s ms\n' "$batch_ms"
