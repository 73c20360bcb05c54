#!/usr/bin/env bash
# A combine-field round on the real program under its own virtual display:
# the window by its title, the intro, a round started by a click into the
# field, the crash and the lose sequence, the name entry for the qualifying
# score, the table, and the stored record after quitting. The wall clock is
# stopped, so the game is seeded alike in every run; left alone the combine
# drives straight on until an obstacle stops it, some 10 s after the start,
# and it has always earned a few hectares by then.
#
#   combinefield_round.sh COMBINEFIELD SCORE_RECORD_TOOL OUT_DIR
# OUT_DIR keeps the screenshots and logs of the last run.
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh"
e2e_own_display "$@"

program="$1"
record_tool="$2"
out="$3"
rm -rf "$out"
e2e_private_home

title="ペンモのオーチャード"
game_id="QW100"
name="ペンモ"

# 2026-06-15 12:00:41 UTC: not the credits' date.
export PENMO_WALL_CLOCK=1781524841 TZ=UTC

view_hash() { region_hash 400 300 "$FX" $((FY + 36)); }

e2e_start pid "$program" "$out/program.log"
frame="$(wait_frame "$pid" "$title" 400 336 30)" || fail "the main window \"$title\" did not appear"
# The window is placed and drawn a moment after it is mapped.
sleep 0.8
geometry "$frame"
FX=$X FY=$Y
quit_x=$((FX + 207)) quit_y=$((FY + 18))
view_x=$((FX + 200)) view_y=$((FY + 36 + 150))
# The pointer rests outside the field while the intro plays (3.3 s).
xdotool mousemove $((FX + 200)) $((FY + 36 + 320))
sleep 1
import -window root "$out/intro.png"
intro="$(view_hash)"
sleep 4

# A field that stands still for half a second is the title; a click into
# it starts the round, and the round's field moves at once.
started=""
titled=""
deadline=$((SECONDS + 30))
while [ $SECONDS -lt $deadline ]; do
  kill -0 "$pid" 2>/dev/null || fail "the program ended before the round"
  before="$(view_hash)"
  sleep 0.5
  [ "$(view_hash)" = "$before" ] || continue
  titled="$before"
  import -window root "$out/title.png"
  xdotool mousemove "$view_x" "$view_y" click 1
  sleep 0.5
  first="$(view_hash)"
  sleep 0.3
  if [ "$(view_hash)" != "$first" ]; then
    started=1
    break
  fi
  xdotool mousemove $((FX + 200)) $((FY + 36 + 320))
done
[ -n "$started" ] || fail "a click into the field did not start a round"
[ "$titled" != "$intro" ] || fail "the intro showed nothing but the title"
import -window root "$out/ready.png"
sleep 2.5
import -window root "$out/play.png"

entry="$(wait_window "$pid" "すごいハイスコア" 40)" || fail "no name entry after the round"
sleep 0.5
import -window root "$out/name_entry.png"

enter_name "$entry" "$name"
wait_window "$pid" "ハイスコア" 10 >/dev/null || fail "the table did not open"
sleep 1.5
import -window root "$out/table.png"
xdotool key Return
wait_window_closed "$pid" "ハイスコア" 5 || fail "the table did not close"
sleep 0.5
import -window root "$out/after_table.png"

quit_by_button "$pid" "$quit_x" "$quit_y"

expect_one_row "$record_tool" "$out/config/PALO-SVENTA/$title.conf" "$game_id" "$name"
grep -qx "text=$score" "$out/record.txt" || fail "the score text is not the whole hectares"
echo "PASS: $score ha stored for $name"
