#!/usr/bin/env bash
# A throw-dodge round on the real program under its own virtual display:
# the 500 x 411 window by its title, the partner's logo and then the
# maker's (compared with the frames the headless runner draws), a round
# started by a click into the field, the hit that ends it, the name entry
# for its score, the smaller table with no Send button, and the stored
# record after quitting. The wall clock is stopped on a second 0, so the
# unseeded game plays the round the runner plays: the robot left alone is
# hit by the third throw and scores 3, some 11 s after the click.
#
#   throwdodge_round.sh THROWDODGE HEADLESS_RUNNER SCORE_RECORD_TOOL SCREEN_WATCH OUT_DIR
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
mkdir -p "$out"/ref
e2e_private_home

title="ペンモのコロコロ計画"
game_id="ZR100"
name="ペンモ"
e2e_map_keys "$name"

# 2026-06-15 12:00:00 UTC: the second of the minute is 0, not the credits' date.
export PENMO_WALL_CLOCK=1781524800 TZ=UTC

# The intro's two pictures as the runner draws them: the partner's logo in
# step 10, the maker's in step 130.
"$runner" --program throwdodge --steps 130 --frames "$out/ref" --every 10 > "$out/runner.log" 2>&1 \
  || fail "the headless runner did not run"
partner_ref="$out/ref/frame-000010.png"
maker_ref="$out/ref/frame-000130.png"
# The same as raw pixels for the watcher, before the program starts.
for ref in "$partner_ref" "$maker_ref"; do
  convert "$ref" -depth 8 "rgb:${ref%.png}.rgb" || fail "$ref cannot be read"
done

# The view (500 x 375 under the bar) as a PNG file.
shoot_view() { import -window root -crop "500x375+$FX+$((FY + 36))" +repage "$1" 2>/dev/null; }
# Sets differing to the number of pixels that differ between two pictures
# of the same size; compare's status 1 only says that some do.
differing=""
count_differing() {
  local status=0
  differing="$(compare -metric AE "$1" "$2" null: 2>&1)" || status=$?
  [ "$status" -le 1 ] || fail "$1 and $2 cannot be compared: $differing"
}
# Waits up to $2 seconds for the view to show the picture $1 (its pixels
# in the .rgb file beside it), and keeps what it showed then in
# $out/view.png. The watcher reads the screen every few milliseconds
# through one connection, so a picture shown for 2.4 s is seen on a loaded
# machine too, where a screenshot program started for every look can take
# longer than that.
wait_view() {
  local shown=0
  "$watch" "$FX" $((FY + 36)) 500 375 "${1%.png}.rgb" "$2" || shown=$?
  shoot_view "$out/view.png"
  [ "$shown" -eq 0 ]
}

e2e_start pid "$program" "$out/program.log"
# The window is sized while the opening transition runs over its place.
frame="$(wait_frame "$pid" "$title" 500 411 60)" || fail "the main window with a 500 x 411 client area did not appear"
geometry "$frame"
FX=$X FY=$Y
quit_x=$((FX + 207)) quit_y=$((FY + 18))
view_x=$((FX + 250)) view_y=$((FY + 36 + 300))

# The partner's logo for 2.4 s, then the maker's for 2.5 s after the load.
wait_view "$partner_ref" 20 || fail "the partner's logo did not show"
cp "$out/view.png" "$out/partner.png"
wait_view "$maker_ref" 10 || fail "the maker's logo did not follow the partner's"
cp "$out/view.png" "$out/maker.png"

# Then the title; a click into the field starts the round. The title
# differs from the maker's logo and is not the blank field between them.
title_shows() {
  shoot_view "$out/view.png" || return 1
  count_differing "$maker_ref" "$out/view.png"
  [ "$differing" != 0 ] && [ "$(convert "$out/view.png" -format '%k' info:)" -gt 16 ]
}
poll 30 title_shows || fail "the title did not show"
cp "$out/view.png" "$out/title.png"
wait_start enabled 30 || fail "Start never became enabled"
click_to_start "$view_x" "$view_y" || fail "the click did not start a round"
title_left() {
  shoot_view "$out/play.png" || return 1
  count_differing "$out/title.png" "$out/play.png"
  [ "$differing" != 0 ]
}
poll 10 title_left || fail "the click did not start a round"

entry="$(wait_window "$pid" "すごいハイスコア" 60)" || fail "no name entry after the round"
import -window root "$out/name_entry.png"
enter_name "$entry" "$name"
table="$(wait_window "$pid" "ハイスコア" 20)" || fail "the table did not open"

# The smaller template (211 x 191 dialog units): once the table shows the
# new row, below the picture, right of OK, where the others have their
# Send button, is nothing but the dialog's face.
use_dialog "$table" 211 191
sx="$(du_x 140)" sy="$(du_y 166)"
colours=""
drawn_without_send() {
  find_yellow "$out/table.png" && [ "$yellow_count" -ge 30 ] || return 1
  colours="$(convert "$out/table.png" -crop "$(( $(du_x 205) - sx ))x$(( $(du_y 188) - sy ))+$sx+$sy" \
    +repage -format '%k' info:)" && [ "$colours" = 1 ]
}
poll 10 drawn_without_send \
  || fail "no lit row, or something is drawn where Send would be ($yellow_count yellow pixels, $colours colours)"
# OK (79, 169, 50 x 14) closes the table.
xdotool mousemove "$(du_x 104)" "$(du_y 176)" click 1
wait_window_closed "$pid" "ハイスコア" 10 || fail "OK of the smaller table did not close it"

quit_by_button "$pid" "$quit_x" "$quit_y"

profile="$out/config/PALO-SVENTA/$title.conf"
expect_one_row "$record_tool" "$profile" "$game_id" "$name"
grep -qx "text=3" "$out/record.txt" || fail "the stored score text is not 3"
[ "$score" = 3 ] || fail "the stored score is not 3"
# Nothing of a ranking upload is kept beside the record.
if grep -qi "rank\|cgi" "$profile"; then fail "the profile keeps ranking settings"; fi
echo "PASS: partner and maker logos, a round of 3 stored for $name, the smaller table"
