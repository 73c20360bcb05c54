#!/usr/bin/env bash
# A short round of the sanitized lanerunner program on its own virtual
# display: started, a round started by a click on the bar's start button,
# played a few seconds, quit with Escape. Passes when the program ends with
# status 0 and no sanitizer wrote a report (leaks of the system's font and
# bus libraries are suppressed by SUPPRESSIONS, nothing of ours).
#
#   lanerunner_round.sh LANERUNNER SUPPRESSIONS OUT_DIR
# OUT_DIR keeps the screenshots, the program's output and any reports.
set -euo pipefail

source "$(dirname "$0")/../e2e/e2e_lib.sh"
e2e_own_display "$@"

program="$1"
suppressions="$2"
out="$3"
rm -rf "$out"
e2e_private_home

title="ペンモのキャッチ"

e2e_on_fail() {
  local report
  for report in "$out"/sanitizer.*; do
    [ -f "$report" ] && cat "$report" >&2
  done
  return 0
}

# No accessibility bridge: its bus connection is never torn down.
export NO_AT_BRIDGE=1
export PENMO_WALL_CLOCK=1781524841 TZ=UTC
# Reports go to files of their own, so that none is lost among the
# toolkit's messages; any report fails the round.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:log_path=$out/sanitizer"
export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$out/sanitizer"

e2e_start pid "$program" "$out/program.log"
frame="$(wait_window "$pid" "$title" 60)" || fail "the main window did not appear"
# The frame may still move to its place after it first shows: wait until
# it has stood still for a second.
geometry "$frame"
last="$X,$Y,$WIDTH,$HEIGHT"
still=0
for _ in $(seq 1 60); do
  sleep 0.25
  geometry "$frame"
  if [ "$X,$Y,$WIDTH,$HEIGHT" = "$last" ]; then
    still=$((still + 1))
    [ "$still" -ge 4 ] && break
  else
    still=0
    last="$X,$Y,$WIDTH,$HEIGHT"
  fi
done
FX=$X FY=$Y
echo "frame at $X,$Y size ${WIDTH}x$HEIGHT"
start_x=$((FX + 22)) start_y=$((FY + 18))
view_x=$((FX + 200)) view_y=$((FY + 36 + 150))
xdotool mousemove "$view_x" "$view_y"
wait_start enabled 60 || fail "Start never became enabled"
import -window root "$out/title.png"

# A click the intro swallowed is tried again.
started=""
for _ in 1 2 3; do
  # The button takes the press only once it has seen the pointer come in.
  xdotool mousemove "$start_x" "$start_y"
  sleep 0.5
  xdotool click 1
  sleep 0.3
  xdotool mousemove "$view_x" "$view_y"
  if wait_start disabled 5; then
    started=1
    break
  fi
done
[ -n "$started" ] || fail "the round did not start"
# A few seconds of play with the wheel's throws.
for _ in $(seq 1 10); do
  xdotool click 5
  sleep 0.3
done
kill -0 "$pid" 2>/dev/null || fail "the program ended during play"
import -window root "$out/round.png"

xdotool windowfocus "$frame" 2>/dev/null || true
xdotool key --window "$frame" Escape
for _ in $(seq 1 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not quit on Escape"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
if compgen -G "$out/sanitizer.*" > /dev/null; then fail "a sanitizer reported"; fi
if grep -q -e "runtime error:" -e "Sanitizer" "$out/program.log"; then fail "a sanitizer reported"; fi
echo "PASS: a sanitized round started by a click and quit with Escape, status 0, no report"
