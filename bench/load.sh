#!/usr/bin/env bash
# Load benchmark: the real program as a user starts it (release build, under
# Xvfb), a click on "Verbinden", and a relay module's whole image from the
# module simulator at 9600 baud on a pseudo-terminal named as COM port 1.
# For each load it prints the wall time from the program's first character
# on the wire to the module's last line against the floor (every character
# on the wire at 960 a second plus the transfer's fixed ticks), and the CPU
# time of the program's process (all its threads) from the click to the
# handling of the last line, as a share of that wall time.
#
#   bench/load.sh [loads]          (default 5 loads, one program run)
#   TQTOOL_BIN=path/to/tqtool bench/load.sh
#   BENCH_PERF=perf.data bench/load.sh   (also records a profile of the
#                                         program with perf during the loads)
#
# Targets, on the median of the loads: CPU under 5% of the wall time; wall
# time within 5% of the floor. The first load after the start also draws the
# kind's panel for the first time, and is shown apart.
# Needs: Xvfb and xdotool (make bench installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
LOADS=${1:-5}
build="${TQ_BENCH_BUILD:-$root/build/bench-load}"
name=load
. "$root/bench/build-steps.bash"
if [ -z "${TQTOOL_BIN:-}" ]; then
  step cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTQ_TESTS=OFF "${launcher[@]}"
  step cmake --build "$root/build/release" --target tqtool -j "${JOBS:-4}"
fi
BIN=${TQTOOL_BIN:-$root/build/release/tqtool}
step cmake -S "$root/bench/load" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTQ_ROOT="$root" "${launcher[@]}"
step cmake --build "$build" -j "${JOBS:-4}"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool (make bench installs it)" >&2; exit 1; }
done

# A display of our own and an install folder of a normal installation.
. "$root/bench/under-xvfb.bash"

TQTOOL_HOME="$HOME_DIR" QT_QPA_PLATFORM=xcb "$BIN" >"$WORK/program.log" 2>&1 &
APP_PID=$!
window=""
for _ in $(seq 400); do
  window=$(xdotool search --onlyvisible --name '^QUILMO TQ-TOOL' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.025
done
[ -n "$window" ] || { echo "bench/load: the main window never appeared" >&2; exit 1; }
sleep 0.5

# The module, talking with this script through a pipe pair.
coproc MODULE { exec "$build/bench_module" "$HOME_DIR" "$APP_PID" 0; }
read -r -t 10 ready floor <&"${MODULE[0]}" || { echo "bench/load: the module did not start" >&2; exit 1; }
[ "$ready" = ready ] || { echo "bench/load: the module said: $ready $floor" >&2; exit 1; }

# "Verbinden" lies at the top left of the work area; the click goes to its
# middle, relative to the window.
click() { xdotool mousemove --window "$window" "${CONNECT_X:-80}" "${CONNECT_Y:-100}" click 1; }

PERF_PID=""
if [ -n "${BENCH_PERF:-}" ]; then
  perf record -F 4000 --call-graph dwarf,16384 -p "$APP_PID" -o "$BENCH_PERF" >"$WORK/perf.log" 2>&1 &
  PERF_PID=$!
  sleep 1
fi

echo "bench/load: relay module, the whole program under Xvfb, floor $floor s per load"
walls=(); shares=()
status=0
for run in $(seq "$LOADS"); do
  sleep 0.6  # the program idle, the module back to sending "M"
  echo go >&"${MODULE[1]}"
  read -r -t 5 armed <&"${MODULE[0]}" || { echo "bench/load: no answer from the module" >&2; exit 1; }
  click
  if ! read -r -t 60 kind wall cpuLast cpu total <&"${MODULE[0]}" || [ "$kind" != load ]; then
    echo "bench/load: run $run: no whole load (did the click miss \"Verbinden\"? set CONNECT_X/CONNECT_Y)" >&2
    exit 1
  fi
  share=$(awk -v c="$cpu" -v w="$wall" 'BEGIN {printf "%.2f", c / w * 100}')
  over=$(awk -v w="$wall" -v f="$floor" 'BEGIN {printf "%+.1f", (w - f) / f * 100}')
  printf 'load %d: wall %.3f s (%s%% of floor), program CPU %.3f s (%s%% of wall; %.3f s to the last line), %.3f s since the program started\n' \
    "$run" "$wall" "$over" "$cpu" "$share" "$cpuLast" "$total"
  walls+=("$wall"); shares+=("$share")
done
if [ -n "$PERF_PID" ]; then kill -INT "$PERF_PID"; wait "$PERF_PID" || true; fi
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
echo "----"
wallMedian=$(median "${walls[@]}")
shareMedian=$(median "${shares[@]}")
awk -v s="$shareMedian" -v w="$wallMedian" -v f="$floor" 'BEGIN {exit !(s < 5.0 && (w - f) / f <= 0.05)}' || status=1
printf 'median of %d loads: wall %s s against floor %s s, program CPU %s%% of wall (first load %s%%); targets (CPU under 5%% of wall, wall within 5%% of floor): %s\n' \
  "$LOADS" "$wallMedian" "$floor" "$shareMedian" "${shares[0]}" "$([ $status = 0 ] && echo met || echo MISSED)"
exit $status
