#!/bin/sh
# Send benchmark: a full send of an I.R. module (the largest single image)
# and of a master module with full program blocks, to the module simulator
# reading at 9600 baud. Prints the wall time beside the time the senders'
# own ticks and pauses imply, and the program's CPU time.
#
#   bench/send.sh            both sends
#   bench/send.sh ir         the I.R. send only
#   bench/send.sh master     the master send only
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TQ_BENCH_BUILD:-$root/build/bench-send}
launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
cmake -S "$root/bench/send" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTQ_ROOT="$root" $launcher >/dev/null
cmake --build "$build" -j "${JOBS:-4}" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/send_bench" "$@"
