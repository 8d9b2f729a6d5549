#!/usr/bin/env bash
# A hand run of the publisher SDK: starts the fake publisher on loopback, waits
# until it has written the SDK settings that point at it, runs the program given
# (with its arguments) with those settings, and stops the fake afterwards.
# Usage: run-with-fake-publisher.sh FAKE_PUBLISHER FOLDER PROGRAM [ARGUMENTS...]
# REAL_NAME=1 (or mandatory) in the environment: logins ask for the real-name step.
set -euo pipefail
fake=$1
folder=$2
shift 2
mkdir -p "$folder"
out="$folder/fake-publisher.out"
real_name=()
case "${REAL_NAME:-}" in
  "" | 0) ;;
  mandatory) real_name=(--real-name mandatory) ;;
  *) real_name=(--real-name optional) ;;
esac
ASAN_OPTIONS=detect_leaks=0 "$fake" --settings "$folder/publisher-sdk.json" --log "$folder/requests.log" \
  "${real_name[@]}" >"$out" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
for _ in $(seq 1 600); do
  grep -q "fake publisher: http" "$out" 2>/dev/null && break
  if ! kill -0 "$pid" 2>/dev/null; then cat "$out" >&2; exit 1; fi
  sleep 0.1
done
echo "run: the publisher SDK against $(sed -n 's/^fake publisher: //p' "$out") (requests in $folder/requests.log)"
echo "run: log in by phone 13800138000 with the SMS code 6061, or as hank01 with the password pw123456"
if [ ${#real_name[@]} -gt 0 ]; then echo "run: every login asks for the real-name step (${real_name[1]})"; fi
"$@" --publisher-sdk "$folder/publisher-sdk.json"
