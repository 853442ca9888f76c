#!/usr/bin/env bash
# The walk through every window with the real pointer: the hit check's table
# of windows and states (tests/hitcheck) run on a virtual X server, where in
# each state every visible, enabled control is clicked with the X server's
# own pointer (xdotool) and Qt must deliver the click to that control. The
# clicks are taken before any widget acts on them. One window at a time: the
# pointer is shared, so this runs outside ctest.
#
#   tests/walk/real_pointer_walk.sh ['gtest filter']    (default: every row)
#   TQ_HITCHECK_BIN=path/to/test_hitcheck tests/walk/real_pointer_walk.sh
# Needs: Xvfb and xdotool (make walk installs them), the test build (make test).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${TQ_HITCHECK_BIN:-$root/build/test/test_hitcheck}"
[ -x "$bin" ] || { echo "walk: no $bin (make test builds it)" >&2; exit 1; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "walk: missing $tool (make walk installs it)" >&2; exit 1; }
done

display=":$((200 + $$ % 500))"
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  DISPLAY="$display" xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.05
done

# The X keyboard library's strndup reads past its string's end as far as
# AddressSanitizer's interceptor sees it: a fault of that library, not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"
DISPLAY="$display" QT_QPA_PLATFORM=xcb TQ_REAL_POINTER=1 "$bin" --gtest_filter="${1:-*}" 2>&1 \
  | grep --line-buffered -v "propagateSizeHints\|XDG_RUNTIME_DIR"
