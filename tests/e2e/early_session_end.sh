#!/usr/bin/env bash
# A session that ends while the real lanerunner program is still starting.
#   toolkit_start  SIGTERM while the toolkit connects to the display, held
#                  there: the display's authority file is a pipe that the
#                  script opens only once the program reads it. The window
#                  does not exist yet: the program ends at once with status
#                  0 and has written nothing.
#   after N ms     SIGTERM, SIGHUP or SIGINT N ms after the program's first
#                  line (the moment its own image catches all three, read
#                  from /proc): status 0 at every moment, and a record
#                  written on the way is whole.
#   ignored HUP    started with HUP ignored: it stays so from the first
#                  line on; TERM still ends the program with status 0.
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
program_image="$(readlink -f "$program")"
rm -rf "$out"
mkdir -p "$out"

# The signal numbers' bits in a /proc mask: HUP 0, INT 1, TERM 14.
hup_bit=0x1 int_bit=0x2 term_bit=0x4000

# The mask $2 (SigCgt, SigIgn) of process $1, as a number.
signal_mask() {
  local mask
  mask="$(sed -n "s/^$2:[[:space:]]*//p" "/proc/$1/status" 2>/dev/null)" || return 1
  [ -n "$mask" ] && echo $((16#$mask))
}

# True once process $1 runs the program's own image (not the script's
# subshell between fork and exec, whose exit trap catches the signals too)
# and catches the signals whose bits are $2.
at_first_line() {
  [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$program_image" ] || return 1
  local caught
  caught="$(signal_mask "$1" SigCgt)" || return 1
  (( (caught & $2) == $2 ))
}

# Waits, looking every millisecond or so for up to 20 s, for process $1 to
# reach its first line (signals $2 caught); fails with $3 in the message.
wait_first_line() {
  local deadline=$((SECONDS + 20))
  until at_first_line "$1" "$2"; do
    kill -0 "$1" 2>/dev/null || fail "$3: the program ended before its first line"
    [ $SECONDS -lt $deadline ] || fail "$3: the program did not reach its first line"
    sleep 0.001
  done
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
  wait_first_line "$pid" $((hup_bit | int_bit | term_bit)) "$signal $ms"
  sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
  kill -"$signal" "$pid"
  wait_gone "$pid" 30 || fail "$signal $ms: the program did not end"
  expect_status 0 "$pid" "$signal $ms ms: the program"
  record_whole_or_absent "$dir" || fail "$signal $ms: the record written is not whole"
  echo "$signal $ms ms: status 0"
}

# True when process $1 has HUP ignored and does not catch it.
ignores_hup_only() {
  local caught ignored
  caught="$(signal_mask "$1" SigCgt)" && ignored="$(signal_mask "$1" SigIgn)" &&
    (( (ignored & hup_bit) && !(caught & hup_bit) ))
}

# Started with HUP ignored, as nohup starts it: from the first line on,
# HUP stays ignored and never caught, and 100 ms later it changes
# nothing; TERM still ends the program with status 0.
case_ignored_hup() {
  trap e2e_cleanup EXIT
  local dir="$out/ignored-HUP"
  e2e_private_home "$dir"
  local pid
  e2e_start pid "$program" "$dir/program.log" --ignore-signal=HUP
  wait_first_line "$pid" $((int_bit | term_bit)) "ignored HUP"
  ignores_hup_only "$pid" || fail "ignored HUP: the program takes HUP at its first line"
  sleep 0.1
  kill -HUP "$pid"
  wait_frame "$pid" "$title" 400 336 60 > /dev/null || fail "ignored HUP: the main window did not appear"
  ignores_hup_only "$pid" || fail "ignored HUP: the program took HUP once it was up"
  kill -TERM "$pid"
  wait_gone "$pid" 30 || fail "ignored HUP: TERM did not end the program"
  expect_status 0 "$pid" "ignored HUP: the program"
  echo "ignored HUP: stayed ignored from the first line on; TERM then gave status 0"
}

(case_toolkit_start)
for ms in 20 50 100 200 400 800; do
  (case_after TERM "$ms")
done
(case_after HUP 100)
(case_after INT 100)
(case_ignored_hup)
echo "PASS: a session end at every moment of the start ends the program with status 0"
