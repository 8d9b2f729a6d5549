#!/usr/bin/env bash
# Runs fuzz targets one after another for FUZZ_SECONDS each and fails when any of
# them finds something (crash, leak, undefined behaviour, a -timeout overrun, an
# allocation or RSS past -rss_limit_mb).
#   run-fuzzers.sh BIN_FOLDER [TARGET...]   (no TARGET: every fuzz_* in the folder)
# Each target fuzzes into a fresh temporary corpus folder, its committed seeds
# (fuzz/corpus/<target>/) given after it, so the source tree is never written to.
# Its temporary files go to the same scratch folder (TMPDIR), removed afterwards
# however the target ended; the scratch lives in /dev/shm where there is one, as
# the targets that read files write one per input. Findings and each target's log stay in
# BIN_FOLDER/findings/.
set -u
bin=$1
shift
seconds=${FUZZ_SECONDS:-300}
timeout=${FUZZ_TIMEOUT:-10}
rss_limit=${FUZZ_RSS_MB:-2048}
source_root=$(cd "$(dirname "$0")/.." && pwd)
findings="$bin/findings"
mkdir -p "$findings"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$bin"/fuzz_*; do [ -f "$f" ] && [ -x "$f" ] && targets+=("$(basename "$f")"); done
fi

scratch_root=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch_root=/dev/shm

failed=()
summary=()
for name in "${targets[@]}"; do
  program="$bin/$name"
  if [ ! -x "$program" ]; then
    echo "run-fuzzers: no fuzz target $program" >&2
    failed+=("$name")
    continue
  fi
  scratch=$(mktemp -d "$scratch_root/$name-XXXXXX")
  mkdir "$scratch/corpus" "$scratch/tmp"
  seeds=()
  [ -d "$source_root/fuzz/corpus/$name" ] && seeds=("$source_root/fuzz/corpus/$name")
  log="$findings/$name.log"
  echo "== $name: ${seconds}s"
  # CPU seconds as well as wall time: on a loaded machine the rate per CPU second
  # is the figure that compares.
  timer=()
  [ -x /usr/bin/time ] && timer=(/usr/bin/time -f "%U %S" -o "$scratch/cpu")
  TMPDIR="$scratch/tmp" "${timer[@]}" "$program" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb="$rss_limit" \
    -artifact_prefix="$findings/$name-" -print_final_stats=1 "$scratch/corpus" "${seeds[@]}" >"$log" 2>&1
  status=$?
  # The last line: time puts a line on a non-zero exit status before it.
  cpu=$(tail -n 1 "$scratch/cpu" 2>/dev/null | awk '{print $1 + $2}')
  rm -rf "$scratch"
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
  per_cpu=$(awk -v r="${runs:-0}" -v c="${cpu:-0}" 'BEGIN { if (c > 0) printf "%d", r / c; else print "?" }')
  line="$name: ${rate:-?} inputs/s, $per_cpu per CPU second (${cpu:-?} s), ${runs:-?} inputs, peak ${rss:-?} MB; ${last:-no status line}"
  if [ $status -ne 0 ]; then
    failed+=("$name")
    line="$line  FAILED (exit $status, see $log)"
    tail -n 30 "$log" >&2
  fi
  echo "$line"
  summary+=("$line")
done

echo "== summary"
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -ne 0 ]; then
  echo "run-fuzzers: findings or failures in: ${failed[*]}" >&2
  exit 1
fi
