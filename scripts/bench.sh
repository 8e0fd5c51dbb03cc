#!/usr/bin/env bash
# Builds the engine benchmark in Release and runs it (median of 5 repetitions).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
cmake -S "$top" -B "$top/build-release" -DCMAKE_BUILD_TYPE=Release -DZORVANE_GUI=OFF -DZORVANE_TESTS=OFF
cmake --build "$top/build-release" -j"$(nproc)" --target ratecoil_bench
"$top/build-release/bench/ratecoil_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
