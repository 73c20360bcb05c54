#!/usr/bin/env bash
# A combine-field round on the real program under its own virtual display:
# the window by its title, the intro, a round started by a click into the
# field, the crash and the lose sequence, the name entry for the qualifying
# score, the table, then a kill -9: the entry was stored when it was made,
# and a restarted program quits with it in its record. The wall clock is
# stopped, so the game is seeded alike in every run; left alone the combine
# drives straight on until an obstacle stops it, some 10 s after the start,
# and it has always earned a few hectares by then.
#
#   combinefield_round.sh COMBINEFIELD HEADLESS_RUNNER SCORE_RECORD_TOOL SCREEN_WATCH OUT_DIR
# OUT_DIR keeps the screenshots and logs of the last run.
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh"
e2e_own_display "$@"

program="$1"
runner="$2"
record_tool="$3"
watch="$4"
out="$5"
rm -rf "$out"
e2e_private_home
e2e_maker_logo "$runner" combinefield "$out/maker-logo.rgb"

title="ペンモのオーチャード"
game_id="QW100"
name="ペンモ"
e2e_map_keys "$name"

# 2026-06-15 12:00:41 UTC: not the credits' date.
export PENMO_WALL_CLOCK=1781524841 TZ=UTC

view_hash() { region_hash 400 300 "$FX" $((FY + 36)); }

e2e_start pid "$program" "$out/program.log"
frame="$(wait_frame "$pid" "$title" 400 336 60)" || fail "the main window \"$title\" did not appear"
geometry "$frame"
FX=$X FY=$Y
quit_x=$((FX + 207)) quit_y=$((FY + 18))
view_x=$((FX + 200)) view_y=$((FY + 36 + 150))
# The pointer rests outside the field while the intro plays (3.3 s).
xdotool mousemove $((FX + 200)) $((FY + 36 + 320))
# The intro's maker logo, as the runner draws it: the watcher reads the
# view every few milliseconds through one connection, so the logo's two
# seconds are seen on a loaded machine too.
"$watch" "$FX" $((FY + 36)) 400 300 "$out/maker-logo.rgb" 30 || fail "the intro's maker logo did not show"
# Start is enabled once the title stands; a click into the field starts
# the round.
wait_start enabled 60 || fail "Start never became enabled"
wait_still_view 10 || fail "the title did not stand still"
import -window root "$out/title.png"
click_to_start "$view_x" "$view_y" || fail "a click into the field did not start a round"
import -window root "$out/ready.png"

entry="$(wait_window "$pid" "すごいハイスコア" 60)" || fail "no name entry after the round"
import -window root "$out/name_entry.png"

enter_name "$entry" "$name"
wait_window "$pid" "ハイスコア" 20 >/dev/null || fail "the table did not open"
import -window root "$out/table.png"
xdotool key Return
wait_window_closed "$pid" "ハイスコア" 10 || fail "the table did not close"
import -window root "$out/after_table.png"

# Nothing runs on the way out of a kill -9; what was stored stays.
kill -9 "$pid"
wait_gone "$pid" 15 || fail "kill -9 did not end the program"
# 128 + 9: it was still running when the signal came.
expect_status 137 "$pid" "the program under kill -9"
e2e_start pid "$program" "$out/restart.log"
frame="$(wait_frame "$pid" "$title" 400 336 60)" || fail "the restarted main window did not appear"
geometry "$frame"
FX=$X FY=$Y
wait_start enabled 60 || fail "the restarted program's Start never became enabled"
quit_by_button "$pid" $((FX + 207)) $((FY + 18))

expect_one_row "$record_tool" "$out/config/PALO-SVENTA/$title.conf" "$game_id" "$name"
grep -qx "text=$score" "$out/record.txt" || fail "the score text is not the whole hectares"
echo "PASS: $score ha stored for $name"
