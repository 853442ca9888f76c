#!/usr/bin/env bash
# Full relay-module load from the simulated module at 9600 baud: wall time,
# floor and CPU time. Builds the program's library and the test support
# without sanitizers in build/bench-load (or $TQ_BENCH_BUILD), then the small benchmark program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TQ_BENCH_BUILD:-$root/build/bench-load}"
name=load
. "$root/bench/build-steps.bash"
step cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTQ_TESTS=ON -DTQ_SANITIZE=OFF "${launcher[@]}"
step cmake --build "$build" --target tqcore tqtestsupport -j "${JOBS:-4}"
step cmake -S "$root/bench/load" -B "$build/load" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTQ_ROOT="$root" -DTQ_BUILD="$build" "${launcher[@]}"
step cmake --build "$build/load" -j "${JOBS:-4}"
QT_QPA_PLATFORM=offscreen "$build/load/bench_load" "${LOAD_RUNS:-3}"
