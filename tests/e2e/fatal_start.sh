#!/usr/bin/env bash
# A fatal error while the real lanerunner program starts: with a private
# temporary folder it must not use (open to others), the data pack cannot
# be unpacked and the intro's first picture fails to load. The program
# shows its error box and, once the box is accepted, ends with status 0.
#
#   fatal_start.sh LANERUNNER OUT_DIR
set -euo pipefail

if [ -z "${PENMO_E2E_OWN_DISPLAY:-}" ]; then
  PENMO_E2E_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

program="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"/home "$out"/config "$out"/runtime "$out"/tmp/"penmo-$(id -u)"
chmod 700 "$out"/runtime
chmod 755 "$out"/tmp/"penmo-$(id -u)"
export HOME="$out/home" XDG_CONFIG_HOME="$out/config" XDG_RUNTIME_DIR="$out/runtime"
export TMPDIR="$out/tmp" ALSOFT_DRIVERS=null

fail() {
  echo "FAIL: $*" >&2
  import -window root "$out/failure.png" 2>/dev/null || true
  exit 1
}

"$program" > "$out/program.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

box=""
for _ in $(seq 1 300); do
  box="$(xdotool search --all --onlyvisible --pid "$pid" --name '^Error$' 2>/dev/null | head -1 || true)"
  [ -n "$box" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended without its error box"
  sleep 0.1
done
[ -n "$box" ] || fail "no error box"
import -window root "$out/box.png"
xdotool windowfocus "$box" 2>/dev/null || true
sleep 0.3
xdotool key --window "$box" Return

# One box only: the loads after the first failure are part of an ending
# program.
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  for other in $(xdotool search --all --onlyvisible --pid "$pid" --name '^Error$' 2>/dev/null || true); do
    [ "$other" = "$box" ] || fail "a second error box"
  done
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after its error box"
status=0
wait "$pid" || status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: error box shown, program ended with status 0"
