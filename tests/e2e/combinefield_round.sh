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

if [ -z "${PENMO_E2E_OWN_DISPLAY:-}" ]; then
  PENMO_E2E_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

program="$1"
record_tool="$2"
out="$3"
rm -rf "$out"
mkdir -p "$out"/home "$out"/config "$out"/runtime "$out"/tmp
chmod 700 "$out"/runtime "$out"/tmp

title="ペンモのオーチャード"
game_id="QW100"
name="ペンモ"
pid=""

fail() {
  echo "FAIL: $*" >&2
  import -window root "$out/failure.png" 2>/dev/null || true
  exit 1
}
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

export HOME="$out/home" XDG_CONFIG_HOME="$out/config" XDG_RUNTIME_DIR="$out/runtime"
export TMPDIR="$out/tmp" ALSOFT_DRIVERS=null
# 2026-06-15 12:00:41 UTC: not the credits' date.
export PENMO_WALL_CLOCK=1781524841 TZ=UTC

# The program's window named exactly $1, if there is one (xdotool's name
# search misses the UTF-8 titles).
find_window() {
  local id
  for id in $(xdotool search --pid "$pid" 2>/dev/null || true); do
    if [ "$(xdotool getwindowname "$id" 2>/dev/null || true)" = "$1" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
wait_window() {
  for _ in $(seq 1 $(($2 * 10))); do
    find_window "$1" && return 0
    sleep 0.1
  done
  return 1
}
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }
# A hash of a screen rectangle: W H X Y.
region_hash() { import -window root -crop "$1x$2+$3+$4" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }
view_hash() { region_hash 400 300 "$FX" $((FY + 36)); }

"$program" > "$out/program.log" 2>&1 &
pid=$!
frame="$(wait_window "$title" 20)" || fail "the main window \"$title\" did not appear"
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

entry="$(wait_window "すごいハイスコア" 40)" || fail "no name entry after the round"
sleep 0.5
import -window root "$out/name_entry.png"

xdotool windowfocus --sync "$entry" 2>/dev/null || true
sleep 0.3
xdotool type --delay 60 "$name"
sleep 0.3
xdotool key Tab Tab space
table="$(wait_window "ハイスコア" 10)" || fail "the table did not open"
sleep 1.5
import -window root "$out/table.png"
xdotool key Return
for _ in $(seq 1 50); do
  find_window "ハイスコア" >/dev/null || break
  sleep 0.1
done
find_window "ハイスコア" >/dev/null && fail "the table did not close"
sleep 0.5
import -window root "$out/after_table.png"

xdotool mousemove "$quit_x" "$quit_y" click 1
for _ in $(seq 1 150); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then fail "the program did not quit"; fi
wait "$pid" || true
pid=""

profile="$out/config/PALO-SVENTA/$title.conf"
[ -f "$profile" ] || fail "no settings file after quitting"
"$record_tool" "$profile" "$game_id" > "$out/record.txt" || fail "the stored record is unusable"
cat "$out/record.txt"
grep -qx "rows=1" "$out/record.txt" || fail "the table should hold one row"
grep -qx "name=$name" "$out/record.txt" || fail "the stored name is not $name"
score="$(sed -n 's/^score=//p' "$out/record.txt")"
[ "$score" -ge 1 ] || fail "the stored score is $score"
grep -qx "text=$score" "$out/record.txt" || fail "the score text is not the whole hectares"
echo "PASS: $score ha stored for $name"
