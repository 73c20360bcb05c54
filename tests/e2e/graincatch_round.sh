#!/usr/bin/env bash
# The graincatch program end to end under its own virtual display, beside
# lanerunner: the window by its title with the field and the bar, the
# intro, lanerunner opened over it, a second start of graincatch raising
# the first window instead of opening another, a round started by a click
# into the field and played standing still to its end, and after both
# programs have quit, each record under its own key in its own settings
# file and both first-run stamps in the one shared "wconf.ini". The wall
# clock is stopped, so the game is seeded alike in every run; how many
# grains fall into the still bowl depends on when the click lands, but
# with this seed it catches at least one grain's worth at whatever step of
# the title the round starts (and with a second click during the round),
# so the round always ends with a score for the table.
#
#   graincatch_round.sh GRAINCATCH LANERUNNER HEADLESS_RUNNER SCORE_RECORD_TOOL SCREEN_WATCH OUT_DIR
# OUT_DIR keeps the screenshots and logs of the last run.
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh"
e2e_own_display "$@"

program="$1"
other="$2"
runner="$3"
record_tool="$4"
watch="$5"
out="$6"
rm -rf "$out"
e2e_private_home
e2e_maker_logo "$runner" graincatch "$out/maker-logo.rgb"

title="ペンモの砂"
game_id="QEM100"
other_title="ペンモのキャッチ"
other_id="QAL100"
name="ペンモ"
e2e_map_keys "$name"

# 2026-06-15 12:00:41 UTC: not a credits' date.
export PENMO_WALL_CLOCK=1781524841 TZ=UTC

view_hash() { region_hash 400 300 "$FX" $((FY + 36)); }
# Which of the two top-level windows is drawn over the other: xwininfo
# lists the root's children from the top of the stack down.
upper_of() {
  local a b id
  a="$(printf '0x%x' "$1")" b="$(printf '0x%x' "$2")"
  for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    if [ "$id" = "$a" ]; then echo "$1"; return 0; fi
    if [ "$id" = "$b" ]; then echo "$2"; return 0; fi
  done
  echo none
}

e2e_start pid "$program" "$out/program.log"
frame="$(wait_frame "$pid" "$title" 400 336 60)" || fail "the main window \"$title\" did not appear"
geometry "$frame"
FX=$X FY=$Y
[ "$WIDTH" -ge 400 ] && [ "$HEIGHT" -ge 336 ] || fail "the window ($WIDTH x $HEIGHT) cannot hold the bar and the field"
quit_x=$((FX + 207)) quit_y=$((FY + 18))
view_x=$((FX + 200)) view_y=$((FY + 36 + 150))
xdotool mousemove $((FX + 200)) $((FY + 36 + 320))
# The intro's maker logo, as the runner draws it: the watcher reads the
# view every few milliseconds through one connection, so the logo's two
# seconds are seen on a loaded machine too.
"$watch" "$FX" $((FY + 36)) 400 300 "$out/maker-logo.rgb" 30 || fail "the intro's maker logo did not show"
wait_start enabled 60 || fail "Start never became enabled"
wait_still_view 10 || fail "the title did not stand still"
titled="$still_view"
import -window root "$out/title.png"

# lanerunner beside it, opened over it.
e2e_start other_pid "$other" "$out/other.log"
other_frame="$(wait_frame "$other_pid" "$other_title" 400 336 60)" || fail "lanerunner's window did not appear"
kill -0 "$pid" 2>/dev/null || fail "graincatch ended when lanerunner started"
on_top() { [ "$(upper_of "$frame" "$other_frame")" = "$1" ]; }
poll 10 on_top "$other_frame" || fail "lanerunner did not open over graincatch"
import -window root "$out/side_by_side.png"

# A second graincatch hands over to the first and leaves.
e2e_start second "$program" "$out/second.log"
wait_gone "$second" 15 || { kill "$second" 2>/dev/null || true; fail "the second start did not end"; }
expect_status 0 "$second" "the second start"
poll 10 on_top "$frame" || fail "the second start did not raise the first window"
count=0
for id in $(xdotool search --pid "$pid" 2>/dev/null || true); do
  [ "$(xdotool getwindowname "$id" 2>/dev/null || true)" = "$title" ] && count=$((count + 1))
done
[ "$count" -eq 1 ] || fail "$count windows named $title"
shows_title() { [ "$(view_hash)" = "$titled" ]; }
poll 10 shows_title || fail "the raised window does not show the title"
import -window root "$out/raised.png"

# A click into the field starts the round; READY replaces the title.
click_to_start "$view_x" "$view_y" || fail "the click did not start a round"
title_replaced() { local h; h="$(view_hash)" && [ "$h" != "$titled" ]; }
poll 10 title_replaced || fail "READY did not replace the title"
import -window root "$out/ready.png"

# The round ends some 10 s after the start with its score handed over:
# the name entry comes.
entry="$(wait_window "$pid" "すごいハイスコア" 60)" || fail "no name entry after the round"
import -window root "$out/name_entry.png"
enter_name "$entry" "$name"
wait_window "$pid" "ハイスコア" 20 >/dev/null || fail "the table did not open"
import -window root "$out/table.png"
xdotool key Return
wait_window_closed "$pid" "ハイスコア" 10 || fail "the table did not close"
import -window root "$out/after_round.png"

quit_by_button "$pid" "$quit_x" "$quit_y"
geometry "$other_frame"
quit_by_button "$other_pid" $((X + 207)) $((Y + 18))

brand="$out/config/PALO-SVENTA"
profile="$brand/$title.conf"
expect_one_row "$record_tool" "$profile" "$game_id" "$name"
grep -qx "text= *$score" "$out/record.txt" || fail "the score text is not the five-place tenth"
"$record_tool" "$brand/$other_title.conf" "$other_id" > "$out/other_record.txt" \
  || fail "lanerunner's stored record is unusable"
"$record_tool" "$profile" "$other_id" > /dev/null 2>&1 && fail "lanerunner's key in graincatch's file"
"$record_tool" "$brand/$other_title.conf" "$game_id" > /dev/null 2>&1 && fail "graincatch's key in lanerunner's file"
stamps="$brand/wconf.ini"
[ -f "$stamps" ] || fail "no shared stamp file"
grep -q "^$game_id=[0-9A-F]\{16\}" "$stamps" || fail "no stamp of graincatch in wconf.ini"
grep -q "^$other_id=[0-9A-F]\{16\}" "$stamps" || fail "no stamp of lanerunner in wconf.ini"
[ "$(find "$out/config" "$out/home" -name wconf.ini | wc -l)" -eq 1 ] || fail "more than one stamp file"
echo "PASS: graincatch beside lanerunner, scored $score"
