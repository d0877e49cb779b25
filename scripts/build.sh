#!/usr/bin/env bash
# Configures and builds the programs, tests, tools and benchmarks in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD"
# Worktrees of one repository share the cache (debug info names the build folder).
export CCACHE_NOHASHDIR=1
build=${VWA_BUILD_DIR:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j "$(nproc)"
