#!/usr/bin/env bash
# The session ends (SIGTERM) while the real lanerunner program shows a box
# or dialog, one over another where they can nest. Every case ends with
# status 0 and the settings saved by that end, whatever stood on the screen:
#   about          the about box
#   link_box       the link's failure box over the about box (an opener
#                  that exits 1)
#   link_wait      the about box while the opener is waited for; its
#                  failure comes after the end, and no box comes up
#   help_box       the missing help page's box over the main window
#   table          the high-score table
#   table_path     the ranking path dialog over the table
#   table_refused  the refused address's box over the table
#   fatal_box      the fatal error's box at the start (nothing to save)
#   bar_hover      no box, the pointer resting on a button of the bar,
#                  which holds the mouse while the pointer is over it
# The settings file is removed before the signal where the program had
# written one, so the file found afterwards is the end's.
#
#   nested_session_end.sh LANERUNNER SCORE_RECORD_TOOL OUT_DIR
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh"
e2e_own_display "$@"

program="$1"
record_tool="$2"
out="$3"
title="ペンモのキャッチ"
game_id="QAL100"
rm -rf "$out"
mkdir -p "$out"
export PENMO_WALL_CLOCK=1781524841 TZ=UTC

# An opener first on PATH that records its start and runs $1.
fake_opener() {
  e2e_fake_opener "$dir" "echo started >> \"$dir/opened\"
$1"
  export PATH="$dir/bin:$PATH"
}

# Starts the program (or $1 in its place) in the case's folders and waits
# for its frame and the end of the intro; sets pid, frame, FX and FY.
start_case() {
  local binary="${1:-$program}"
  e2e_start pid "$binary" "$dir/program.log"
  frame="$(wait_frame "$pid" "$title" 400 336 60)" || fail "$case: the main window did not appear"
  geometry "$frame"
  FX=$X FY=$Y
  wait_start enabled 60 || fail "$case: Start never became enabled"
}

# Sends key $1 to the main window.
frame_key() {
  focus_window "$frame" || fail "$case: the main window did not take the focus"
  xdotool key --window "$frame" "$1"
}

open_about() {
  frame_key F10
  about="$(wait_window "$pid" "バージョン情報" 20)" || fail "$case: the about box did not open"
  use_dialog "$about" 199 239
}

# The link (41, 112, 83 x 8 dialog units) is clicked once the pointer has
# come onto it.
click_link() {
  xdotool mousemove "$(du_x 50)" "$(du_y 116)"
  sleep 0.3
  xdotool click 1
}

open_table() {
  frame_key F8
  table="$(wait_window "$pid" "ハイスコア" 20)" || fail "$case: the table did not open"
  use_dialog "$table" 211 217
}

# Send (143, 170, 50 x 15) with Ctrl and Shift held asks for the path.
ask_for_path() {
  focus_window "$table" || fail "$case: the table did not take the focus"
  xdotool mousemove "$(du_x 168)" "$(du_y 177)"
  sleep 0.3
  xdotool keydown ctrl shift click 1 keyup shift ctrl
  path="$(wait_window "$pid" "select path" 20)" || fail "$case: the path dialog did not open"
}

# Another window of the program named $1 than the main window.
named_window_besides_frame() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
    [ "$id" = "$frame" ] && continue
    [ "$(xdotool getwindowname "$id" 2>/dev/null || true)" = "$1" ] && { echo "$id"; return 0; }
  done
  return 1
}

# A window named $1 comes up at any time until the program has ended.
watch_for_none() {
  while kill -0 "$pid" 2>/dev/null; do
    named_window_besides_frame "$1" > /dev/null && return 1
    sleep 0.1
  done
  return 0
}

# SIGTERM now; the program ends with status 0, and the settings file exists
# again unless $1 is "nothing".
end_session() {
  import -window root "$dir/before_end.png" 2>/dev/null || true
  local file="$dir/config/PALO-SVENTA/$title.conf"
  rm -f "$file"
  kill -TERM "$pid"
  wait_gone "$pid" 20 || fail "$case: the program did not end"
  expect_status 0 "$pid" "$case: the program"
  if [ "${1:-}" = nothing ]; then return 0; fi
  [ -f "$file" ] || fail "$case: the session's end saved nothing"
  "$record_tool" "$file" "$game_id" > "$dir/record.txt" || fail "$case: the saved record is unusable"
}

# One case in its own folders and environment.
run_case() {
  trap e2e_cleanup EXIT
  case="$1"
  dir="$out/$case"
  e2e_private_home "$dir"
  "case_$case"
  echo "$case: status 0, settings saved"
}

case_about() {
  start_case
  open_about
  end_session
}

case_link_box() {
  fake_opener "exit 1"
  start_case
  open_about
  click_link
  wait_window "$pid" "エラー" 20 > /dev/null || fail "$case: the failure box did not open"
  end_session
}

case_link_wait() {
  # The opener itself ends the session, then fails within the wait.
  fake_opener 'kill -TERM $PPID; sleep 0.5; exit 1'
  start_case
  open_about
  click_link
  poll 20 test -s "$dir/opened" || fail "$case: the opener did not start"
  watch_for_none "エラー" || fail "$case: a failure box came up after the end"
  expect_status 0 "$pid" "$case: the program"
  [ -f "$dir/config/PALO-SVENTA/$title.conf" ] || fail "$case: the session's end saved nothing"
}

case_help_box() {
  # A copy without the help page beside it.
  mkdir -p "$dir/alone"
  cp "$program" "$dir/alone/lanerunner"
  start_case "$dir/alone/lanerunner"
  frame_key F9
  poll 20 named_window_besides_frame "$title" > /dev/null || fail "$case: the missing page's box did not open"
  end_session
}

case_table() {
  "$record_tool" --write "$dir/config/PALO-SVENTA/$title.conf" "$game_id" Penmo 1234 \
    || fail "$case: no record written"
  start_case
  open_table
  end_session
}

case_table_path() {
  "$record_tool" --write "$dir/config/PALO-SVENTA/$title.conf" "$game_id" Penmo 1234 \
    || fail "$case: no record written"
  start_case
  open_table
  ask_for_path
  end_session
}

case_table_refused() {
  "$record_tool" --write "$dir/config/PALO-SVENTA/$title.conf" "$game_id" Penmo 1234 \
    || fail "$case: no record written"
  start_case
  open_table
  ask_for_path
  focus_window "$path" || fail "$case: the path dialog did not take the focus"
  xdotool type --delay 40 "ftp://example.com/"
  xdotool key Return
  wait_window "$pid" "エラー" 20 > /dev/null || fail "$case: the refusal's box did not open"
  end_session
}

case_fatal_box() {
  # A sibling holds the extraction lock: the pack cannot be unpacked.
  hold_extraction_lock "$dir"
  e2e_start pid "$program" "$dir/program.log"
  poll 60 find_window "$pid" "Error" > /dev/null || fail "$case: no error box"
  end_session nothing
}

case_bar_hover() {
  start_case
  # Over the bar's buttons to the help button (130, 18), and resting there.
  local x
  for x in 22 56 96 130; do
    xdotool mousemove $((FX + x)) $((FY + 18))
    sleep 0.3
  done
  end_session
}

for c in about link_box link_wait help_box table table_path table_refused fatal_box bar_hover; do
  (run_case "$c")
done
echo "PASS: every session end over a box or dialog ended with status 0 and saved"
