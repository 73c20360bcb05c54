#!/usr/bin/env bash
# The session of the real lanerunner program ends under it: SIGTERM (a
# logout, a shutdown, kill), SIGHUP (a closed terminal) or SIGINT arrives
# in the middle of a round that a click into the field started. The program
# ends as its close button ends it: status 0 and the settings saved, so the
# stored record holds the click. SIGTERM comes twice, as a session's end
# may send it, and the second does not cut the save short.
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

(end_case TERM 2)
(end_case HUP 1)
(end_case INT 1)
echo "PASS: every session end saves the settings and ends with status 0"
