#!/usr/bin/env bash
# Checks the sources' format, builds everything and runs every test: the
# unit and widget tests, the tests through the real encoder, sound server and
# browser, then the fuzzers (a separate clang build with AddressSanitizer and
# UndefinedBehaviorSanitizer).
#   VWA_FUZZ_SECONDS  seconds per fuzzer (default 60)
#   VWA_SKIP_FUZZ=1   leave out the fuzz build
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)

scripts/setup.sh
scripts/check-format.sh
scripts/build.sh
source scripts/env.sh
scripts/start-pulseaudio.sh

ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 900

if [ "${VWA_SKIP_FUZZ:-0}" != 1 ]; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  if [ ! -f build-fuzz/CMakeCache.txt ]; then
    cmake -S . -B build-fuzz -G Ninja -DVWA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
  fi
  cmake -S . -B build-fuzz -DVWA_FUZZ_SECONDS="${VWA_FUZZ_SECONDS:-60}" >/dev/null
  cmake --build build-fuzz -j "$(nproc)"
  # Fuzzers run one at a time: each uses a whole core for its time.
  ctest --test-dir build-fuzz --output-on-failure -L fuzz --no-tests=ignore
fi

echo "all tests passed in $(( $(date +%s) - start )) s"
