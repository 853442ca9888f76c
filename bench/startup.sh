#!/usr/bin/env bash
# Start-up benchmark: time from process start until the main window is
# mapped, and peak memory, over several runs under Xvfb.
#
#   bench/startup.sh [runs]        (default 7 runs)
#   TQTOOL_BIN=path/to/tqtool bench/startup.sh
#
# Targets on the reference machine: median under 0.5 s, peak memory under 80 MB.
# Needs: Xvfb, xdotool, GNU time (make bench installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

RUNS=${1:-7}
BIN=${TQTOOL_BIN:-build/release/tqtool}
[ -x "$BIN" ] || { echo "no program at $BIN (run 'make build' first)" >&2; exit 1; }
for tool in Xvfb xdotool /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing $tool (make bench installs it)" >&2; exit 1; }
done

# A display of our own and an install folder of a normal installation.
root=$(pwd)
. bench/under-xvfb.bash

mb() { awk -v kb="$1" 'BEGIN {printf "%.1f", kb / 1024}'; }

times=()
peaks=()
for run in $(seq "$RUNS"); do
  start=$(date +%s%N)
  TQTOOL_HOME="$HOME_DIR" QT_QPA_PLATFORM=xcb /usr/bin/time -v -o "$WORK/time.$run" "$BIN" >/dev/null 2>&1 &
  APP_PID=$!
  # Poll every 5 ms for the mapped main window (xdotool's own --sync waits
  # in half-second steps, too coarse for this figure).
  window=""
  for _ in $(seq 2000); do
    window=$(xdotool search --onlyvisible --name '^QUILMO TQ-TOOL' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.005
  done
  mapped=$(date +%s%N)
  [ -n "$window" ] || { echo "run $run: the main window never appeared" >&2; exit 1; }
  # Let it settle, as a user would see it, then end it by its own id.
  sleep 0.3
  pid=$(xdotool getwindowpid "$window")
  kill "$pid"
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
  ms=$(( (mapped - start) / 1000000 ))
  kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$WORK/time.$run")
  times+=("$ms")
  peaks+=("$kb")
  printf 'run %d: %4d ms to the mapped window, peak %s MB\n' "$run" "$ms" "$(mb "$kb")"
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : int((a[NR/2] + a[NR/2+1]) / 2)}'; }
t_med=$(median "${times[@]}")
t_min=$(printf '%s\n' "${times[@]}" | sort -n | head -1)
t_max=$(printf '%s\n' "${times[@]}" | sort -n | tail -1)
m_max=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -1)
m_med=$(median "${peaks[@]}")
echo "----"
printf 'start-up to mapped window: median %d ms (min %d, max %d) over %d runs; target < 500 ms\n' \
  "$t_med" "$t_min" "$t_max" "$RUNS"
printf 'peak memory: median %s MB, max %s MB; target < 80 MB\n' "$(mb "$m_med")" "$(mb "$m_max")"
status=0
[ "$t_med" -lt 500 ] || { echo "start-up target missed" >&2; status=1; }
[ "$m_max" -lt $((80 * 1024)) ] || { echo "memory target missed" >&2; status=1; }
exit $status
