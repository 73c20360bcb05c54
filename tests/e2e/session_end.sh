#!/usr/bin/env bash
# The session of the real lanerunner program ends under it: SIGTERM (a
# logout, a shutdown, kill), SIGHUP (a closed terminal) or SIGINT arrives
# in the middle of a round that a click into the field started. The program
# ends as its close button ends it: status 0 and the settings saved, so the
# stored record holds the click. SIGTERM comes twice, as a session's end
# may send it, and the second does not cut the save short. A program
# started with HUP or INT ignored goes on through that signal.
#
#   session_end.sh LANERUNNER SCORE_RECORD_TOOL OUT_DIR
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh"
e2e_own_display "$@"

program="$1"
record_tool="$2"
out="$3"
title="ペンモのキャッチ"
game_id="QAL100"
rm -rf "$out"
export PENMO_WALL_CLOCK=1781524841 TZ=UTC

# One case, in its own environment: $1 the signal, $2 how many times.
end_case() {
  local signal="$1" times="$2"
  trap e2e_cleanup EXIT
  e2e_private_home "$out/$signal"
  local dir="$out/$signal"
  e2e_start pid "$program" "$dir/program.log"
  local frame
  frame="$(wait_frame "$pid" "$title" 400 336 60)" || fail "$signal: the main window did not appear"
  geometry "$frame"
  FX=$X FY=$Y
  wait_start enabled 60 || fail "$signal: Start never became enabled"
  click_to_start $((FX + 200)) $((FY + 36 + 150)) || fail "$signal: a click did not start a round"
  local _
  for _ in $(seq 1 "$times"); do kill -"$signal" "$pid"; done
  wait_gone "$pid" 20 || fail "$signal: the program did not end"
  expect_status 0 "$pid" "$signal: the program"
  local file="$dir/config/PALO-SVENTA/$title.conf"
  [ -f "$file" ] || fail "$signal: nothing was saved"
  "$record_tool" "$file" "$game_id" > "$dir/record.txt" || fail "$signal: the stored record is unusable"
  local clicks
  clicks="$(sed -n 's/^clicks=//p' "$dir/record.txt")"
  # The start click, and any click that the retry of a missed one added.
  [ "$clicks" -ge 1 ] && [ "$clicks" -le 3 ] || fail "$signal: the record holds $clicks clicks"
  echo "$signal: status 0, $clicks click(s) stored"
}

# True when process $1 has signal $2 (a number) ignored.
ignores() {
  local mask
  mask="$(sed -n 's/^SigIgn:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null)" || return 1
  [ -n "$mask" ] && (( (16#$mask >> ($2 - 1)) & 1 ))
}

# The program started with signal $1 ignored, as nohup starts it (HUP) or
# a script its background jobs (INT): the signal changes nothing, the
# about box opens after it, and Escape then ends the program with status 0
# and the settings saved.
ignored_case() {
  local signal="$1" number
  number="$(kill -l "$signal")"
  trap e2e_cleanup EXIT
  local dir="$out/ignored-$signal"
  e2e_private_home "$dir"
  e2e_start pid "$program" "$dir/program.log" --ignore-signal="$signal"
  local frame
  frame="$(wait_frame "$pid" "$title" 400 336 60)" || fail "ignored $signal: the main window did not appear"
  geometry "$frame"
  FX=$X FY=$Y
  wait_start enabled 60 || fail "ignored $signal: Start never became enabled"
  ignores "$pid" "$number" || fail "ignored $signal: the program no longer ignores it"
  kill -"$signal" "$pid"
  focus_window "$frame" || fail "ignored $signal: the main window did not take the focus"
  xdotool key --window "$frame" F10
  local about
  about="$(wait_window "$pid" "バージョン情報" 30)" || fail "ignored $signal: the about box did not open after it"
  focus_window "$about" || fail "ignored $signal: the about box did not take the focus"
  # Through the keyboard, not sent to the window, which is gone before the
  # key's release could reach it.
  xdotool key Escape
  wait_window_closed "$pid" "バージョン情報" 30 || fail "ignored $signal: the about box did not close"
  ignores "$pid" "$number" || fail "ignored $signal: the program no longer ignores it"
  local file="$dir/config/PALO-SVENTA/$title.conf"
  rm -f "$file"
  focus_window "$frame" || fail "ignored $signal: the main window did not take the focus back"
  xdotool key Escape
  wait_gone "$pid" 20 || fail "ignored $signal: Escape did not end the program"
  expect_status 0 "$pid" "ignored $signal: the program"
  [ -f "$file" ] || fail "ignored $signal: nothing was saved"
  "$record_tool" "$file" "$game_id" > "$dir/record.txt" || fail "ignored $signal: the stored record is unusable"
  echo "ignored $signal: went on after it, then Escape: status 0, record saved"
}

(end_case TERM 2)
(end_case HUP 1)
(end_case INT 1)
(ignored_case HUP)
(ignored_case INT)
echo "PASS: every session end saves the settings and ends with status 0; an ignored one changes nothing"
