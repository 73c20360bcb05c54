#!/usr/bin/env bash
# The real lanerunner where its settings cannot be written: the shared
# settings folder is a plain file, or the brand folder in it is. The
# program opens, plays its intro, quits on Escape with status 0 and shows
# nothing about the failed save; the file in the way is left as it was.
#
#   unwritable_settings.sh LANERUNNER OUT_DIR
set -euo pipefail

if [ -z "${PENMO_E2E_OWN_DISPLAY:-}" ]; then
  PENMO_E2E_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

program="$1"
out="$2"
title="ペンモのキャッチ"
pid=""

fail() {
  echo "FAIL: $*" >&2
  import -window root "$out/failure.png" 2>/dev/null || true
  exit 1
}
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

# The program's shown windows named exactly $1.
count_windows() {
  local id n=0
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null || true)" = "$1" ] && n=$((n + 1))
  done
  echo "$n"
}
visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }

# One case: $1 names it, $2 is the file that stands where a folder must be.
play_case() {
  local name="$1" blocker="$2"
  local dir="$out/$name"
  "$program" > "$dir/program.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 300); do
    [ "$(count_windows "$title")" -ge 1 ] && break
    sleep 0.1
  done
  [ "$(count_windows "$title")" -ge 1 ] || fail "$name: the main window did not appear"
  # Past the intro, so that the game module runs and saves at the end.
  sleep 6
  kill -0 "$pid" 2>/dev/null || fail "$name: the program ended on its own"
  [ "$(visible_windows)" -eq 1 ] || fail "$name: a window besides the main one is shown"
  xdotool key Escape
  local status=0
  for _ in $(seq 1 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$name: Escape did not end the program"
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "$name: the program ended with status $status"
  [ "$(cat "$blocker")" = "in the way" ] || fail "$name: the file in the way was changed"
}

rm -rf "$out"
for name in config_is_a_file brand_is_a_file; do
  mkdir -p "$out/$name/home" "$out/$name/runtime" "$out/$name/tmp"
  chmod 700 "$out/$name/runtime" "$out/$name/tmp"
done
export ALSOFT_DRIVERS=null PENMO_WALL_CLOCK=1781524841 TZ=UTC

# Each case in its own environment.
in_case() {
  local dir="$out/$1"
  export HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/runtime" TMPDIR="$dir/tmp"
}

printf 'in the way' > "$out/config_is_a_file/config"
(in_case config_is_a_file && play_case config_is_a_file "$out/config_is_a_file/config")

mkdir -p "$out/brand_is_a_file/config"
printf 'in the way' > "$out/brand_is_a_file/config/PALO-SVENTA"
(in_case brand_is_a_file && play_case brand_is_a_file "$out/brand_is_a_file/config/PALO-SVENTA")
echo "PASS: unwritable settings end cleanly"
