#!/bin/sh
# Runs the opening transition's bench on a virtual display, first on the
# machine as it is, then with every core kept busy. Several build folders
# (say, before and after a change) are run one after the other in each.
#   bench/opening_transition.sh BUILD_DIR...
set -eu
[ $# -gt 0 ] || { echo "usage: $0 BUILD_DIR..." >&2; exit 2; }
for build in "$@"; do
  [ -x "$build/bench/bench_opening_transition" ] ||
    { echo "no $build/bench/bench_opening_transition: build that target" >&2; exit 1; }
done
run() {
  for build in "$@"; do
    echo "-- $build"
    xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/bench_opening_transition" \
      --benchmark_counters_tabular=true 2>&1 | grep -E '^(Benchmark|BM_)'
  done
}
echo "== as it is (load $(cut -d' ' -f1-3 /proc/loadavg))"
run "$@"
pids=""
trap 'for p in $pids; do kill "$p" 2>/dev/null || true; done' EXIT
for _ in $(seq "$(nproc)"); do
  yes >/dev/null &
  pids="$pids $!"
done
sleep 1
echo "== every core busy: $(nproc) loops (load $(cut -d' ' -f1-3 /proc/loadavg))"
run "$@"
