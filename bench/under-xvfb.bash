# Sourced by the benchmark scripts that run the program under Xvfb: a work
# folder, a display of its own (DISPLAY is set), an install folder with the
# settings files of a normal installation ($HOME_DIR: Dutch, COM1, no
# pacing, the module pictures), and a cleanup on exit that ends Xvfb and the
# processes the script keeps in APP_PID and MODULE_PID. Needs $root.
WORK=$(mktemp -d)
XVFB_PID=""
APP_PID=""
MODULE_PID=""
cleanup() {
  local pid
  for pid in "$MODULE_PID" "$APP_PID" "$XVFB_PID"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  rm -rf "$WORK"
}
trap cleanup EXIT

for n in $(seq 91 130); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { DISPLAY_NR=$n; break; }
done
Xvfb ":$DISPLAY_NR" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
export DISPLAY=":$DISPLAY_NR"
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.05; done

HOME_DIR="$WORK/home"
mkdir -p "$HOME_DIR"
printf ' 1 \r\n' > "$HOME_DIR/country.qcf"
printf '1\r\n' > "$HOME_DIR/port.qcf"
printf ' 0 \r\n' > "$HOME_DIR/pc.qcf"
cp "$root"/resources/pictures/*.bmp "$HOME_DIR/" 2>/dev/null || true
