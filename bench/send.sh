#!/usr/bin/env bash
# Send benchmark: a full send of an I.R. module (the largest single image)
# and of a master module with full program blocks, to the module simulator
# reading at 9600 baud. Prints the wall time beside the time the senders'
# own ticks and pauses imply, the record-to-record intervals the module saw,
# and the program's CPU time.
#
#   bench/send.sh            both sends (about 85 s)
#   bench/send.sh ir         the I.R. send only
#   bench/send.sh master     the master send only
#
# Builds the link's sources and the simulator, without sanitizers, in
# build/bench-send (or $TQ_BENCH_BUILD).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TQ_BENCH_BUILD:-$root/build/bench-send}"
name=send
. "$root/bench/build-steps.bash"
step cmake -S "$root/bench/send" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTQ_ROOT="$root" "${launcher[@]}"
step cmake --build "$build" -j "${JOBS:-4}"
QT_QPA_PLATFORM=offscreen "$build/send_bench" "$@"
