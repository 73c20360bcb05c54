#!/usr/bin/env bash
# A session that ends while the real lanerunner program is still starting.
#   toolkit_start  SIGTERM while the toolkit connects to the display, held
#                  there: the display's authority file is a pipe that the
#                  script opens only once the program reads it. The window
#                  does not exist yet: the program ends at once with status
#                  0 and has written nothing.
#   after N ms     SIGTERM, SIGHUP or SIGINT N ms after the program's first
#                  line (the moment it catches all three, read from /proc):
#                  status 0 at every moment, and a record written on the
#                  way is whole.
#
#   early_session_end.sh LANERUNNER SCORE_RECORD_TOOL OUT_DIR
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

# True once process $1 catches SIGHUP, SIGINT and SIGTERM (bits 0, 1, 14).
catches_end_signals() {
  local mask
  mask="$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null)" || return 1
  [ -n "$mask" ] && (( (16#$mask & 0x4003) == 0x4003 ))
}

# The settings file of case folder $1 is absent, or a whole record.
record_whole_or_absent() {
  local file="$1/config/PALO-SVENTA/$title.conf"
  [ -f "$file" ] || return 0
  "$record_tool" "$file" "$game_id" > "$1/record.txt"
}

case_toolkit_start() {
  trap e2e_cleanup EXIT
  local dir="$out/toolkit_start"
  e2e_private_home "$dir"
  local pipe="$dir/authority"
  mkfifo "$pipe"
  # Opening the pipe for writing returns once the program opens it to read.
  (
    exec 3> "$pipe"
    touch "$dir/reading"
    exec sleep 600
  ) > /dev/null 2>&1 &
  e2e_pids+=("$!")
  local pid
  XAUTHORITY="$pipe" e2e_start pid "$program" "$dir/program.log"
  poll 60 test -e "$dir/reading" || fail "toolkit_start: the program never read the display's authority"
  kill -TERM "$pid"
  wait_gone "$pid" 10 || fail "toolkit_start: the program did not end"
  expect_status 0 "$pid" "toolkit_start: the program"
  if [ -n "$(find "$dir/config" -type f)" ]; then
    fail "toolkit_start: the program wrote $(find "$dir/config" -type f | head -1)"
  fi
  echo "toolkit_start: status 0, nothing written"
}

# $1 the signal, $2 the milliseconds after the first line.
case_after() {
  local signal="$1" ms="$2"
  trap e2e_cleanup EXIT
  local dir="$out/$signal-$ms"
  e2e_private_home "$dir"
  local pid
  e2e_start pid "$program" "$dir/program.log"
  until catches_end_signals "$pid"; do
    kill -0 "$pid" 2>/dev/null || fail "$signal $ms: the program ended before its first line"
  done
  sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
  kill -"$signal" "$pid"
  wait_gone "$pid" 30 || fail "$signal $ms: the program did not end"
  expect_status 0 "$pid" "$signal $ms ms: the program"
  record_whole_or_absent "$dir" || fail "$signal $ms: the record written is not whole"
  echo "$signal $ms ms: status 0"
}

(case_toolkit_start)
for ms in 20 50 100 200 400 800; do
  (case_after TERM "$ms")
done
(case_after HUP 100)
(case_after INT 100)
echo "PASS: a session end at every moment of the start ends the program with status 0"
