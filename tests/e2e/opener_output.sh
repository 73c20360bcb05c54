#!/usr/bin/env bash
# The desktop's opener never talks on the real lanerunner program's
# terminal. A stand-in for xdg-open fails as one without a browser does:
# it prints to its standard output and error and exits non-zero. The about
# box's link, F9 (the help page) and Send of a table with one stored row
# each start it. Without PENMO_DEBUG_OUTPUT the program's standard output
# and error hold none of its lines; with PENMO_DEBUG_OUTPUT=1 all of them
# are on standard error, among the diagnostic lines. Either way the link's
# failure is reported with the error box.
#
#   opener_output.sh LANERUNNER SCORE_RECORD_TOOL OUT_DIR
# OUT_DIR keeps the screenshots and logs of the last run.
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

# One run, in its own environment: $1 names it, $2 is PENMO_DEBUG_OUTPUT
# ("" leaves it unset). Leaves the program's streams in $dir/stdout and
# $dir/stderr and what the opener was handed in $dir/opened.
run_case() {
  local name="$1" debug="$2"
  dir="$out/$name"
  e2e_private_home "$dir"
  mkdir -p "$dir/bin" "$dir/config/PALO-SVENTA"
  # Send needs a row to send.
  "$record_tool" --write "$dir/config/PALO-SVENTA/$title.conf" "$game_id" PENMO 1234 ||
    fail "$name: the stored row could not be written"
  local opened="$dir/opened"
  : > "$opened"
  cat > "$dir/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$1" >> "$opened"
echo "opener-stdout: \$1"
echo "opener-stderr: no method available for opening '\$1'" >&2
exit 3
EOF
  chmod +x "$dir/bin/xdg-open"
  if [ -n "$debug" ]; then export PENMO_DEBUG_OUTPUT="$debug"; else unset PENMO_DEBUG_OUTPUT; fi

  PATH="$dir/bin:$PATH" "$program" > "$dir/stdout" 2> "$dir/stderr" &
  local pid=$!
  e2e_pids+=("$pid")
  local frame
  frame="$(wait_frame "$pid" "$title" 400 336 60)" || fail "$name: the main window did not appear"
  geometry "$frame"
  FX=$X FY=$Y
  wait_start enabled 60 || fail "$name: Start never became enabled"
  opened_count() { [ "$(wc -l < "$opened")" -ge "$1" ]; }

  # The about box's link; the failed open shows the error box.
  focus_window "$frame" || fail "$name: the main window did not take the focus"
  xdotool key F10
  local about
  about="$(wait_window "$pid" "バージョン情報" 10)" || fail "$name: F10 showed no about box"
  use_dialog "$about" 199 239
  xdotool mousemove "$(du_x 45)" "$(du_y 116)" click 1
  poll 10 opened_count 1 || fail "$name: the link opened nothing"
  local box
  box="$(wait_window "$pid" "エラー" 10)" || fail "$name: the link's failure showed no box"
  focus_window "$box" || fail "$name: the error box did not take the focus"
  xdotool key Return
  wait_window_closed "$pid" "エラー" 10 || fail "$name: the error box stayed"
  xdotool mousemove "$(du_x 99)" "$(du_y 224)" click 1
  wait_window_closed "$pid" "バージョン情報" 10 || fail "$name: OK did not close the about box"

  # F9: the help page beside the program.
  focus_window "$frame" || fail "$name: the main window did not take the focus back"
  xdotool key F9
  poll 10 opened_count 2 || fail "$name: F9 opened nothing"

  # F8, then Send (143, 170, 50 x 15 dialog units) and OK (80, 197).
  focus_window "$frame" || fail "$name: the main window did not take the focus back"
  xdotool key F8
  local table
  table="$(wait_window "$pid" "ハイスコア" 10)" || fail "$name: F8 showed no table"
  use_dialog "$table" 211 217
  xdotool mousemove "$(du_x 168)" "$(du_y 177)"
  sleep 0.3
  xdotool click 1
  poll 10 opened_count 3 || fail "$name: Send opened nothing"
  xdotool mousemove "$(du_x 105)" "$(du_y 204)" click 1
  wait_window_closed "$pid" "ハイスコア" 10 || fail "$name: OK did not close the table"
  import -window root "$dir/after.png" 2>/dev/null || true
  quit_by_button "$pid" $((FX + 207)) $((FY + 18))
}

e2e_on_fail() {
  local f
  for f in "$dir"/stdout "$dir"/stderr "$dir"/opened; do
    [ -f "$f" ] && { echo "--- $f"; cat "$f"; }
  done >&2
}

# The lines the stand-in printed for each address it was handed, in the
# order printed.
said_lines() {
  local target
  while IFS= read -r target; do
    printf 'opener-stdout: %s\n' "$target"
    printf "opener-stderr: no method available for opening '%s'\n" "$target"
  done < "$dir/opened"
}

run_case quiet ""
[ "$(wc -l < "$dir/opened")" -eq 3 ] || fail "quiet: the opener ran $(wc -l < "$dir/opened") times"
grep -q "opener-" "$dir/stdout" && fail "quiet: the opener's lines are on standard output"
grep -q "opener-" "$dir/stderr" && fail "quiet: the opener's lines are on standard error"
send="$(sed -n 3p "$dir/opened")"
grep -qF "$send" "$dir/stdout" "$dir/stderr" && fail "quiet: the ranking address is on the terminal"
echo "quiet: three opens, nothing of the opener on the terminal"

run_case debug 1
[ "$(wc -l < "$dir/opened")" -eq 3 ] || fail "debug: the opener ran $(wc -l < "$dir/opened") times"
grep -q "opener-" "$dir/stdout" && fail "debug: the opener's lines are on standard output"
[ "$(grep "^opener-" "$dir/stderr")" = "$(said_lines)" ] ||
  fail "debug: not every line of the opener is on standard error"
echo "PASS: the opener stays off the terminal, and with PENMO_DEBUG_OUTPUT=1 speaks on standard error"
