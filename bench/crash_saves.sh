#!/usr/bin/env bash
# The long crash proof of the save files: a child keeps changing the three stores and saving
# them as one change each, and is killed with SIGKILL at seeded random moments; after every
# kill the files must load, none be set aside as damaged, and all three hold one completed
# change. The short version runs in CTest.
#   bench/crash_saves.sh [KILLS] [SECONDS] [BUILD_DIR]   (defaults 3000, 900, build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-3000}
seconds=${2:-900}
build=${3:-build/release}
if [[ "$build" == build/release ]]; then
  [[ -d build/release ]] || cmake --preset release >/dev/null
  cmake --build --preset release --target test_persistence >/dev/null
fi
GRIMHOLLOW_CRASH_KILLS=$kills GRIMHOLLOW_CRASH_SECONDS=$seconds GRIMHOLLOW_CRASH_SPAN_MS=120 \
  "$build/tests/test_persistence" --gtest_filter='CrashProof.*'
