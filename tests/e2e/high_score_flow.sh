#!/usr/bin/env bash
# The high-score flow of the real lanerunner program on its own virtual
# display: one round is played with the wall clock stopped, so the game is
# seeded alike in every run; riding straight on with the pointer at the
# field's middle, that round always reaches a jump pad and balloons, and the
# wheel throws at whatever comes, so it scores however the throws are timed
# (its score is handed over some 21 s of game time after the start). The
# name is typed and "ハイスコア" opens the table with the new
# row highlighted; Send hands its address to a recording stand-in for the
# browser; after quitting, the stored record holds the entry and gives the
# same address.
#
#   high_score_flow.sh LANERUNNER SCORE_RECORD_TOOL OUT_DIR
# OUT_DIR keeps the screenshots and logs of the last run.
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh"
e2e_own_display "$@"

program="$1"
record_tool="$2"
out="$3"
rm -rf "$out"
mkdir -p "$out"/bin
e2e_private_home

title="ペンモのキャッチ"
game_id="QAL100"
name="ペンモ"
e2e_map_keys "$name"
opened="$out/opened.txt"

# The browser stand-in records the address it was given.
cat > "$out/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >> "$opened"
EOF
chmod +x "$out/bin/xdg-open"

export PATH="$out/bin:$PATH" BROWSER="$out/bin/xdg-open"
# 2026-06-15 12:00:41 UTC: a summer day (no snow), not the credits' date.
export PENMO_WALL_CLOCK=1781524841 TZ=UTC

e2e_start pid "$program" "$out/program.log"
frame="$(wait_frame "$pid" "$title" 400 336 60)" || fail "the main window did not appear"
geometry "$frame"
FX=$X FY=$Y
# The program's own icon 128 is the window's icon, in 16, 32 and 48 pixels.
if command -v xprop >/dev/null; then
  icons="$(xprop -id "$frame" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')"
  [ "$icons" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) " ] ||
    fail "the window's icons are not its own 16, 32 and 48 pixel ones: $icons"
else
  echo "xprop is missing: the window's icon is not checked"
fi
# The bar's start and quit buttons, and the middle of the view.
start_x=$((FX + 22)) start_y=$((FY + 18))
quit_x=$((FX + 207)) quit_y=$((FY + 18))
view_x=$((FX + 200)) view_y=$((FY + 36 + 150))
xdotool mousemove "$view_x" "$view_y"

# A second start is allowed for a click that the intro swallowed; a round
# that ends without a score shows the enabled button again and fails.
entry=""
starts=0
deadline=$((SECONDS + 75))
while [ $SECONDS -lt $deadline ]; do
  entry="$(find_window "$pid" "すごいハイスコア" || true)"
  [ -n "$entry" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended during play"
  if [ "$(start_look)" = enabled ]; then
    [ "$starts" -lt 2 ] || fail "no round scored"
    starts=$((starts + 1))
    xdotool mousemove "$start_x" "$start_y" click 1 mousemove "$view_x" "$view_y"
    # A click that did not take is tried again.
    wait_start disabled 5 || continue
  else
    for _ in 1 2 3 4 5; do
      xdotool click 5
      sleep 0.1
    done
  fi
done
[ -n "$entry" ] || fail "no round scored"
import -window root "$out/name_entry.png"

# No game ticks while the dialog is up: the view above the dialog keeps
# the lost round's last frame instead of going on to the title.
geometry "$entry"
still_height=$((Y - FY - 36))
[ "$still_height" -gt 10 ] || fail "the name entry covers the view's top"
still="$(region_hash 400 "$still_height" "$FX" $((FY + 36)))"
sleep 1.5
[ "$(region_hash 400 "$still_height" "$FX" $((FY + 36)))" = "$still" ] \
  || fail "the game went on while the name entry was up"

# The preset name is selected: typing replaces it.
enter_name "$entry" "$name"
table="$(wait_window "$pid" "ハイスコア" 20)" || fail "the table did not open"

# The new row (the first) is drawn in yellow once the table has drawn its
# picture: the yellow pixels of the dialog sit in row 0 of the picture,
# one row high.
use_dialog "$table" 211 217
picture_top=$(( (6 * DH + 108) / 217 ))
first_row_lit() {
  find_yellow "$out/table.png" || return 1
  box_top="${yellow_box##*+}"
  box_height="${yellow_box#*x}"
  box_height="${box_height%%+*}"
  [ "$yellow_count" -ge 30 ] && [ "$box_top" -ge $((picture_top + 30)) ] \
    && [ "$box_top" -le $((picture_top + 42)) ] && [ "$box_height" -le 22 ]
}
poll 10 first_row_lit \
  || fail "not the first row alone is highlighted: $yellow_count yellow pixels in $yellow_box (picture top $picture_top)"
echo "yellow pixels: $yellow_count in $yellow_box (picture top $picture_top)"

# Send (143, 170, 50 x 15 dialog units) opens the ranking address.
xdotool mousemove "$(du_x 168)" "$(du_y 177)"
sleep 0.3
xdotool click 1
poll 10 test -s "$opened" || fail "Send opened nothing"

# OK (80, 197, 50 x 14) closes the table; the bar's quit button ends.
xdotool mousemove "$(du_x 105)" "$(du_y 204)" click 1
wait_window_closed "$pid" "ハイスコア" 10 || fail "OK did not close the table"
import -window root "$out/after_table.png"
quit_by_button "$pid" "$quit_x" "$quit_y"

expect_one_row "$record_tool" "$out/config/PALO-SVENTA/$title.conf" "$game_id" "$name"
expected="$(sed -n 's/^url=//p' "$out/record.txt")"
case "$expected" in
  "https://www.example.com/cgi-bin/ranking/rdiv.cgi?Y"*) ;;
  *) fail "unexpected ranking address $expected" ;;
esac
[ "$(cat "$opened")" = "$expected" ] || fail "Send opened '$(cat "$opened")', expected '$expected'"
echo "PASS: score $score stored for $name, Send opened $expected"
