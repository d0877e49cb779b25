#!/usr/bin/env bash
# Builds the fuzzers (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-fuzz/ as scripts/run-tests.sh does)
# and runs each for a number of executions, one after the other. For long
# runs outside CI; CI runs them for a fixed time instead.
#
#   scripts/fuzz.sh RUNS [FUZZER...]      e.g. nice -n 10 scripts/fuzz.sh 10000000
#
# Each fuzzer starts from its corpus (build-fuzz/.../<name>-corpus, kept
# between runs), its seeds and every input it ever crashed on
# (tests/.../regressions/<name>/). An input that crashes it now is written
# into that regression folder: commit it with the fix, and the normal test
# run reads it from then on. The log of each run is build-fuzz/<name>.log;
# a summary of the runs is printed at the end.
#   VWA_FUZZ_JOBS   build jobs (default: the number of processors)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh RUNS [FUZZER...]" >&2
  exit 2
fi
runs=$1
shift

scripts/setup.sh
export CCACHE_BASEDIR="$PWD"
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  cmake -S . -B build-fuzz -G Ninja -DVWA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
fi
cmake -S . -B build-fuzz >/dev/null
cmake --build build-fuzz -j "${VWA_FUZZ_JOBS:-$(nproc)}"

# Every fuzz target has its source at tests/<dir>/<name>.cpp.
mapfile -t sources < <(grep -rl --include='fuzz_*.cpp' 'LLVMFuzzerTestOneInput' tests | sort)
names=()
for source in "${sources[@]}"; do
  names+=("$(basename "$source" .cpp)")
done
if [ $# -gt 0 ]; then
  for wanted in "$@"; do
    [[ " ${names[*]} " == *" $wanted "* ]] || { echo "fuzz.sh: no fuzzer $wanted" >&2; exit 2; }
  done
fi

summary=()
status=0
for source in "${sources[@]}"; do
  name=$(basename "$source" .cpp)
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then
    continue
  fi
  dir=$(dirname "$source")
  binary="build-fuzz/$dir/$name"
  corpus="build-fuzz/$dir/$name-corpus"
  regress="$dir/regressions/$name"
  mkdir -p "$corpus" "$regress"
  inputs=("$corpus" "$regress")
  [ -d "$dir/$name-seeds" ] && inputs+=("$dir/$name-seeds")
  # The fuzzer's own flags (memory limits), after the defaults.
  options=()
  [ -f "$dir/$name.options" ] && mapfile -t options < <(grep -E '^-' "$dir/$name.options")
  log="build-fuzz/$name.log"
  echo "fuzz.sh: $name, $runs executions (log: $log)"
  start=$(date +%s)
  set +e
  "$binary" -runs="$runs" -timeout=10 -rss_limit_mb=2048 "${options[@]}" -print_final_stats=1 \
    -artifact_prefix="$regress/" "${inputs[@]}" >"$log" 2>&1
  result=$?
  set -e
  seconds=$(( $(date +%s) - start ))
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true)
  executions=$(grep -E '^stat::number_of_executed_units:' "$log" | awk '{print $2}' || true)
  coverage=$(sed -nE 's/.* cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+)\/.*/cov \1, features \2, corpus \3/p' \
    <<<"$done_line")
  if [ $result -eq 0 ]; then
    outcome="no crash"
  else
    outcome="FAILED (status $result): $(grep -m1 -E 'ERROR: |==ERROR|runtime error|deadly signal' "$log" || echo 'see the log')"
    status=1
  fi
  summary+=("$name: ${executions:-?} executions in ${seconds} s, ${coverage:-no coverage line}; $outcome")
done

echo
printf '%s\n' "${summary[@]}"
new=$(git status --porcelain --untracked-files=all -- tests | grep -c '/regressions/' || true)
[ "$new" -eq 0 ] || echo "fuzz.sh: $new new input(s) in the regression folders: fix, then commit them"
exit $status
