#!/usr/bin/env bash
# A fatal error while the real lanerunner program starts: a sibling program
# stopped in the middle of its extraction holds the extraction lock, so
# after a bounded wait the data pack cannot be unpacked and the intro's
# first picture fails to load. The program shows its error box instead of
# hanging and, once the box is accepted, ends with status 0.
#
#   fatal_start.sh LANERUNNER OUT_DIR
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh"
e2e_own_display "$@"

program="$1"
out="$2"
rm -rf "$out"
e2e_private_home
hold_extraction_lock "$out"

e2e_start pid "$program" "$out/program.log"

box=""
for _ in $(seq 1 300); do
  box="$(xdotool search --all --onlyvisible --pid "$pid" --name '^Error$' 2>/dev/null | head -1 || true)"
  [ -n "$box" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended without its error box"
  sleep 0.1
done
[ -n "$box" ] || fail "no error box"
import -window root "$out/box.png"
focus_window "$box" || fail "the error box did not take the focus"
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
expect_status 0 "$pid" "the program"
echo "PASS: error box shown, program ended with status 0"
