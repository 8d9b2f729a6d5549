#!/usr/bin/env bash
# Runs every test program's shards in the shuffled order of several seeds: a test
# that leaves a singleton, a GL state or a file behind fails the one that follows
# it in some order only. By hand, not in CI (CI runs the seed the tree is
# configured with). Each failing entry is run again alone with the same seed: one
# that passes then was a flake of the machine's load (the line says so), one that
# fails again is a fault to mend (of the order, or one this order shows).
#
#   scripts/run-test-orders.sh [-j JOBS] [BUILD] [SEED...] [-- CTEST ARGUMENTS]
#
# BUILD is a configured test tree (build/test unless given, the `make tsan` tree
# works too), SEEDS 1 2 3 4 5 unless given; after "--" come arguments for ctest
# (-R test_renderer, say). The tree is reconfigured per seed (only the test commands
# change, nothing is rebuilt) and left at the seed it had. Logs go to
# BUILD/orders/seed-N.log; the status is 1 when a failure came back alone.
set -uo pipefail
cd "$(dirname "$0")/.."

jobs=3
if [ "${1:-}" = "-j" ]; then
  jobs=$2
  shift 2
fi
build=build/test
if [ $# -gt 0 ] && [ "$1" != "--" ] && [ -d "$1" ]; then
  build=$1
  shift
fi
seeds=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  seeds+=("$1")
  shift
done
[ "${1:-}" = "--" ] && shift
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3 4 5)
[ -f "$build/CMakeCache.txt" ] || { echo "run-test-orders: $build is not a configured build tree" >&2; exit 2; }

original=$(sed -n 's/^TOLVIK_TEST_SEED:STRING=//p' "$build/CMakeCache.txt")
restore() { cmake -DTOLVIK_TEST_SEED="${original:-1}" "$build" > /dev/null; }
trap restore EXIT

mkdir -p "$build/orders"
faults=0
echo "run-test-orders: seeds ${seeds[*]} in $build, ctest -j $jobs; load $(cut -d' ' -f1-3 /proc/loadavg)"
for seed in "${seeds[@]}"; do
  cmake -DTOLVIK_TEST_SEED="$seed" "$build" > /dev/null || exit 2
  log=$build/orders/seed-$seed.log
  start=$(date +%s)
  (cd "$build" && ctest -j "$jobs" --timeout 1200 --output-on-failure "$@") > "$log" 2>&1
  summary=$(grep -E 'tests passed|tests failed' "$log" | tail -1)
  echo "seed $seed: ${summary:-no summary, see $log} ($(( $(date +%s) - start )) s, load $(cut -d' ' -f1-3 /proc/loadavg))"
  # The entries that failed, run again one at a time.
  failed=$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (.*/\1/p' "$log")
  for entry in $failed; do
    again=$build/orders/seed-$seed-$(echo "$entry" | tr '/' '-').log
    if (cd "$build" && ctest --timeout 1200 --output-on-failure -R "^${entry}\$") > "$again" 2>&1; then
      echo "  $entry: failed, then passed alone (a flake of the load; $again)"
    else
      echo "  $entry: failed again (not the load: a fault to mend, in this order; $again)"
      faults=1
    fi
  done
done
exit $faults
