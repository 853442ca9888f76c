# Sourced by the benchmark scripts: a quiet build step that shows its log
# only when it fails. Needs $name (for messages) and $build set first.
log="$build/${name}-build.log"
mkdir -p "$build"
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
step() {
  if ! "$@" >>"$log" 2>&1; then
    echo "bench/$name: build failed, see $log" >&2
    tail -n 30 "$log" >&2
    exit 2
  fi
}
: >"$log"
