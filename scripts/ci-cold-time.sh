#!/usr/bin/env bash
# Times the CI run the slowest allowed machine would see: a fresh clone, no compiler
# cache, two cores. Prints the build time, the test time and the total, then the ten
# slowest translation units, links and test programs, so the change that breaks the
# budget (a cold two-core .ci/run under 45 minutes) is found by running this.
#
#   scripts/ci-cold-time.sh [commit]      (default: HEAD; uncommitted changes are not seen)
#
# CI_COLD_CPUS=0,1 picks the cores; KEEP=1 keeps the clone for a look afterwards.
set -euo pipefail

repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
sha=$(git -C "$repo" rev-parse "${1:-HEAD}^{commit}")
cpus=${CI_COLD_CPUS:-0,1}
ncpu=$(taskset -c "$cpus" nproc)
work=$(mktemp -d "${TMPDIR:-/tmp}/tolvik-cold.XXXXXX")
src=$work/src
log=$work/ci.log
if [ "${KEEP:-0}" != 1 ]; then
  trap 'rm -rf "$src"' EXIT
fi

git clone -q --no-checkout "$repo" "$src"
git -C "$src" checkout -q --detach "$sha"

echo "ci-cold-time: $(git -C "$src" log -1 --format='%h %s') on cores $cpus (JOBS=$ncpu), ccache off"
echo "ci-cold-time: load before: $(cut -d' ' -f1-3 /proc/loadavg)"

# Each output line is stamped as it arrives; make echoes the build and ctest commands,
# which mark where the phases begin.
start=$EPOCHREALTIME
build_at="" test_at=""
set +e
(cd "$src" && CCACHE_DISABLE=1 JOBS=$ncpu exec taskset -c "$cpus" .ci/run) 2>&1 |
  while IFS= read -r line; do
    printf '%s\n' "$line" >> "$log"
    case $line in
      "cmake --build build/test"*) echo "build $EPOCHREALTIME" >> "$work/marks" ;;
      "cd build/test && ctest"*) echo "test $EPOCHREALTIME" >> "$work/marks" ;;
    esac
  done
rc=${PIPESTATUS[0]}
set -e
end=$EPOCHREALTIME
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

mark() { awk -v k="$1" '$1 == k { print $2; exit }' "$work/marks" 2>/dev/null; }
build_at=$(mark build)
test_at=$(mark test)
secs() { awk -v a="$1" -v b="$2" 'BEGIN { s = b - a; printf "%4dm%02ds (%d s)", s / 60, s % 60, s }'; }

echo
tail -n 25 "$log"
echo
echo "ci-cold-time: .ci/run exit status $rc; full log in $log"
[ -n "$build_at" ] && echo "  set-up + configure $(secs "$start" "$build_at")"
[ -n "$build_at" ] && [ -n "$test_at" ] && echo "  build              $(secs "$build_at" "$test_at")"
[ -n "$test_at" ] && echo "  test               $(secs "$test_at" "$end")"
echo "  total              $(secs "$start" "$end")"
echo "  load after: $load_after"

python3 - "$src/build/test" <<'EOF'
import json, os, subprocess, sys
from collections import defaultdict

build = sys.argv[1]

def ninja_steps():
    # .ninja_log: start end mtime output hash (milliseconds); the last entry per output wins.
    steps = {}
    try:
        with open(os.path.join(build, ".ninja_log")) as f:
            for line in f:
                if line.startswith("#"):
                    continue
                parts = line.rstrip("\n").split("\t")
                if len(parts) >= 4:
                    steps[parts[3]] = (int(parts[1]) - int(parts[0])) / 1000.0
    except OSError:
        pass
    return steps

steps = ninja_steps()
objects = sorted(((t, o) for o, t in steps.items() if o.endswith(".o")), reverse=True)
links = sorted(((t, o) for o, t in steps.items()
                if not o.endswith((".o", ".a")) and "/" in o and "CMakeFiles" not in o), reverse=True)
print("\nslowest translation units (compile seconds; %d units, %.0f s in all):" % (
    len(objects), sum(t for t, _ in objects)))
for t, o in objects[:10]:
    print("  %7.1f  %s" % (t, o.replace("CMakeFiles/", "").replace(".dir/", ":")))
print("\nslowest links (seconds):")
for t, o in links[:10]:
    print("  %7.1f  %s" % (t, o))

# ctest's cost file holds each test's last run time; group the tests by the program they start.
costs = {}
try:
    with open(os.path.join(build, "Testing/Temporary/CTestCostData.txt")) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 3:
                costs[parts[0]] = float(parts[2])
except OSError:
    pass
program_of = {}
try:
    out = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, capture_output=True,
                         text=True, check=True).stdout
    for t in json.loads(out).get("tests", []):
        cmd = t.get("command") or ["?"]
        program_of[t["name"]] = os.path.basename(cmd[0])
except Exception:
    pass
per_program = defaultdict(lambda: [0.0, 0])
for name, cost in costs.items():
    p = per_program[program_of.get(name, name)]
    p[0] += cost
    p[1] += 1
print("\nslowest test programs (seconds summed over their ctest entries):")
for prog, (t, n) in sorted(per_program.items(), key=lambda kv: -kv[1][0])[:10]:
    print("  %7.1f  %s (%d ctest entr%s)" % (t, prog, n, "y" if n == 1 else "ies"))
EOF
exit $rc
