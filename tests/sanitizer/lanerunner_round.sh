#!/usr/bin/env bash
# The sanitized lanerunner program on its own virtual display, twice, each
# run in its own folders:
#   escape  with the desktop's accessibility bridge: a round started by a
#           click on the bar's start button, played a few seconds, quit
#           with Escape;
#   term    a round that scores (played as ../e2e/high_score_flow.sh plays
#           it), a name typed into the name entry, and SIGTERM while the
#           table is up: the end of the session. The record that the end
#           saved holds the name;
#   about   SIGTERM while the link's failure box (an opener that exits 1)
#           stands over the about box: both loops end before the main
#           window goes, and the end saves the record.
# A run passes when the program ends with status 0 and no sanitizer
# reported. Leaks of the system's own libraries are suppressed by
# SUPPRESSIONS, nothing of ours. Every allocation keeps its whole stack,
# so that a leak report names the caller that owns the memory.
#
#   lanerunner_round.sh LANERUNNER SCORE_RECORD_TOOL SUPPRESSIONS OUT_DIR
# OUT_DIR keeps the screenshots, the program's output and any reports.
set -euo pipefail

source "$(dirname "$0")/../e2e/e2e_lib.sh"
e2e_own_display "$@"

program="$1"
record_tool="$2"
suppressions="$3"
out="$4"
rm -rf "$out"
mkdir -p "$out"

title="ペンモのキャッチ"
game_id="QAL100"
name="ペンモ"
e2e_map_keys "$name"
# A summer day, as in the end-to-end flow: the same seed in every run.
export PENMO_WALL_CLOCK=1781524841 TZ=UTC

# The run in folder $run: its reports are shown with a failure. UBSan
# built by GCC writes to the program's output whatever its log_path says.
run=""
e2e_on_fail() {
  local report
  for report in "$run"/sanitizer.*; do
    [ -f "$report" ] && cat "$report" >&2
  done
  grep -A 40 -e "runtime error:" -e "Sanitizer" "$run/program.log" >&2 || true
  return 0
}

# Starts the program of case $1 in folders of its own under $out/$1 and
# waits for its frame to stand still; sets run, started_at, pid, frame, FX
# and FY.
start_program() {
  run="$out/$1"
  started_at=$SECONDS
  e2e_private_home "$run"
  # Reports go to files of their own, so that none is lost among the
  # toolkit's messages; any report fails the run. The system's libraries
  # have no frame pointers, so the fast unwinder would end a leak's stack
  # in glib's allocator: each allocation's stack is read whole (up to 255
  # frames, the runtime's most).
  local unwind="fast_unwind_on_malloc=0:malloc_context_size=255"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:$unwind:log_path=$run/sanitizer"
  export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$run/sanitizer"
  e2e_start pid "$program" "$run/program.log"
  frame="$(wait_frame "$pid" "$title" 400 336 90)" || fail "$1: the main window did not appear"
  settled_place="" settled_looks=0
  poll 30 frame_settled || fail "$1: the main window kept moving"
  FX=$X FY=$Y
}

# True once the frame has stood at one place for the last ten looks (a
# second of polls): it may still move to its place after it first shows.
frame_settled() {
  geometry "$frame"
  if [ "$X,$Y" = "$settled_place" ]; then
    settled_looks=$((settled_looks + 1))
  else
    settled_place="$X,$Y"
    settled_looks=0
  fi
  [ "$settled_looks" -ge 10 ]
}

# Waits for the program of case $1 to end and checks the end: status 0,
# no sanitizer report.
expect_clean_end() {
  wait_gone "$pid" 60 || fail "$1: the program did not end"
  expect_status 0 "$pid" "$1: the program's end"
  if compgen -G "$run/sanitizer.*" > /dev/null; then fail "$1: a sanitizer reported"; fi
  if grep -q -e "runtime error:" -e "Sanitizer" "$run/program.log"; then
    cat "$run/program.log" >&2
    fail "$1: a sanitizer reported"
  fi
}

escape_case() {
  # With the desktop's accessibility bridge, whose leaks are the bridge's
  # own.
  unset NO_AT_BRIDGE
  start_program escape
  local start_x=$((FX + 22)) start_y=$((FY + 18))
  local view_x=$((FX + 200)) view_y=$((FY + 36 + 150))
  xdotool mousemove "$view_x" "$view_y"
  wait_start enabled 90 || fail "escape: Start never became enabled"
  import -window root "$run/title.png"
  # A click the intro swallowed is tried again.
  local started="" _
  for _ in 1 2 3; do
    # The button takes the press only once it has seen the pointer come in.
    xdotool mousemove "$start_x" "$start_y"
    sleep 0.5
    xdotool click 1
    sleep 0.3
    xdotool mousemove "$view_x" "$view_y"
    if wait_start disabled 10; then
      started=1
      break
    fi
  done
  [ -n "$started" ] || fail "escape: the round did not start"
  # A few seconds of play with the wheel's throws.
  for _ in $(seq 1 10); do
    xdotool click 5
    sleep 0.3
  done
  kill -0 "$pid" 2>/dev/null || fail "escape: the program ended during play"
  import -window root "$run/round.png"
  xdotool windowfocus "$frame" 2>/dev/null || true
  xdotool key --window "$frame" Escape
  expect_clean_end escape
  echo "escape: status 0, no report ($((SECONDS - started_at)) s)"
}

term_case() {
  # The bridge is the escape case's.
  export NO_AT_BRIDGE=1
  start_program term
  local view_x=$((FX + 200)) view_y=$((FY + 36 + 150))
  xdotool mousemove "$view_x" "$view_y"
  wait_start enabled 90 || fail "term: Start never became enabled"
  # Riding straight on from the field's middle with the wheel's throws
  # scores: a click there starts the round, so the pointer never leaves
  # it. A second round is allowed, should the first end without a score.
  click_to_start "$view_x" "$view_y" || fail "term: a click did not start a round"
  local entry="" rounds=1
  local deadline=$((SECONDS + 150))
  while [ $SECONDS -lt $deadline ]; do
    entry="$(find_window "$pid" "すごいハイスコア" || true)"
    [ -n "$entry" ] && break
    kill -0 "$pid" 2>/dev/null || fail "term: the program ended during play"
    if start_is enabled; then
      # The round is over; the entry of its score shows a little later.
      entry="$(wait_window "$pid" "すごいハイスコア" 20 || true)"
      [ -n "$entry" ] && break
      [ "$rounds" -lt 2 ] || fail "term: no round scored"
      rounds=$((rounds + 1))
      click_to_start "$view_x" "$view_y" || fail "term: a click did not start a round"
    else
      xdotool click --repeat 5 --delay 100 5
    fi
  done
  [ -n "$entry" ] || fail "term: no round scored"
  echo "term: the name entry came $((SECONDS - started_at)) s after the start, in round $rounds"
  enter_name "$entry" "$name"
  wait_window "$pid" "ハイスコア" 30 > /dev/null || fail "term: the table did not open"
  import -window root "$run/table.png"
  # The entry saved the record when it closed: that file goes, so that
  # the record read below is the one the session's end saved. The end
  # comes while the table's modal loop runs.
  local file="$run/config/PALO-SVENTA/$title.conf"
  [ -f "$file" ] || fail "term: the name entry saved nothing"
  rm "$file"
  kill -TERM "$pid"
  expect_clean_end term
  expect_one_row "$record_tool" "$file" "$game_id" "$name"
  echo "term: status 0, no report, score $score stored for $name ($((SECONDS - started_at)) s)"
}

about_case() {
  export NO_AT_BRIDGE=1
  e2e_fake_opener "$out/about" "exit 1"
  PATH="$out/about/bin:$PATH" start_program about
  wait_start enabled 90 || fail "about: Start never became enabled"
  focus_window "$frame" || fail "about: the main window did not take the focus"
  xdotool key --window "$frame" F10
  local about
  about="$(wait_window "$pid" "バージョン情報" 30)" || fail "about: the about box did not open"
  # The link: 41, 112, 83 x 8 dialog units of 199 x 239.
  use_dialog "$about" 199 239
  xdotool mousemove "$(du_x 50)" "$(du_y 116)"
  sleep 0.5
  xdotool click 1
  wait_window "$pid" "エラー" 30 > /dev/null || fail "about: the failure box did not open"
  import -window root "$run/box.png"
  local file="$run/config/PALO-SVENTA/$title.conf"
  rm -f "$file"
  kill -TERM "$pid"
  expect_clean_end about
  [ -f "$file" ] || fail "about: the session's end saved nothing"
  "$record_tool" "$file" "$game_id" > "$run/record.txt" || fail "about: the saved record is unusable"
  echo "about: status 0, no report, record saved ($((SECONDS - started_at)) s)"
}

escape_case
term_case
about_case
echo "PASS: the sanitized runs ended with status 0 and no report; the record was saved on SIGTERM"
