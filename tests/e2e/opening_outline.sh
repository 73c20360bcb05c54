#!/usr/bin/env bash
# The opening transition on a desktop with a window manager (openbox), in
# lanerunner (a 400 x 336 client area) and throwdodge (500 x 411): the
# transition's window is left alone by the manager (never framed, never
# moved) and stands on the square around the window's decorated outline;
# the last rectangle it draws lies on that outline within the pen's width;
# the window then opens with its frame on that outline. Each program is
# started twice: at its first place, in the middle of the screen, then,
# after its window was dragged to 10,10 and the program quit, at that
# corner, where the square reaches past the screen. Once the transition is
# over, no thread of the program keeps a scheduler slice other than a
# fresh process's.
#
#   opening_outline.sh LANERUNNER THROWDODGE OPENING_WATCH OUT_DIR
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh"
e2e_own_display "$@"

lanerunner="$1"
throwdodge="$2"
watch="$3"
out="$4"
rm -rf "$out"
mkdir -p "$out"
export PENMO_WALL_CLOCK=1781524841 TZ=UTC
pen=2

# The window manager, in a home of its own; it is up once it names itself
# on the root window.
mkdir -p "$out/wm"
HOME="$out/wm" XDG_CONFIG_HOME="$out/wm" openbox --sm-disable > "$out/wm/openbox.log" 2>&1 &
e2e_pids+=("$!")
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
poll 30 wm_up || fail "openbox did not start"

# Sets L T R B to the outline of client window $1, its frame included.
outline() {
  local info extents
  info="$(xwininfo -id "$1")" || return 1
  local x y w h
  x="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")"
  y="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
  w="$(sed -n 's/.*Width: *//p' <<<"$info")"
  h="$(sed -n 's/.*Height: *//p' <<<"$info")"
  extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')"
  [ -n "$extents" ] || return 1
  local el er et eb
  IFS=, read -r el er et eb <<<"$extents"
  L=$((x - el)) T=$((y - et)) R=$((x + w + er)) B=$((y + h + eb))
}
outline_at() { outline "$1" && [ "$L,$T" = "$2" ]; }

# The transition in watch log $1: sets TW (its window), SX SY SIDE (its
# square) and LX LY LW LH (the last rectangle drawn before it went); false
# until it has gone. The transition is the first window shown that no
# window manager may handle.
read_transition() {
  TW="$(awk '$1 == "map" && $3 == 1 {print $2; exit}' "$1")"
  [ -n "$TW" ] || return 1
  grep -q "^unmap $TW\$" "$1" || return 1
  local square last
  square="$(awk -v w="$TW" '$1 == "map" && $2 == w {exit} $1 == "place" && $2 == w {p = $3 " " $4 " " $5 " " $6} END {print p}' "$1")"
  last="$(awk -v w="$TW" '$1 == "unmap" && $2 == w {exit} $1 == "drawn" {d = $2 " " $3 " " $4 " " $5} END {print d}' "$1")"
  read -r SX SY SW SIDE <<<"$square"
  [ "$SW" = "$SIDE" ] || fail "$case_name: the transition's window is $SW x $SIDE, not a square"
  read -r LX LY LW LH <<<"$last"
}

# True when no thread of process $1 has a scheduler slice other than $2;
# sets STALE to one that has.
slices_fresh() {
  local task slice
  for task in /proc/"$1"/task/*; do
    slice="$(awk '$1 == "se.slice" {print $3}' "$task/sched" 2>/dev/null || true)"
    if [ -n "$slice" ] && [ "$slice" != "$2" ]; then
      STALE="thread ${task##*/} ($(cat "$task/comm" 2>/dev/null)) with $slice ns"
      return 1
    fi
  done
}
# The same, waiting for the transition's own thread to go: a fresh
# process's slice in every thread; nothing to check where the kernel
# keeps none.
expect_fresh_slices() {
  local fresh
  fresh="$(awk '$1 == "se.slice" {print $3}' /proc/self/sched)"
  [ -n "$fresh" ] || return 0
  poll 10 slices_fresh "$1" "$fresh" ||
    fail "$case_name: $STALE keeps a slice other than a fresh process's $fresh ns"
}

# One start of program $1 (window title $2, client area $3 x $4) in home
# $5; the window's frame is to open at $6 ("" for its first place).
# Leaves FRAME and PID for the caller, who ends the program.
run_case() {
  local program="$1" title="$2" cw="$3" ch="$4" home="$5" at="$6"
  e2e_private_home "$home"
  local log="$out/$case_name.watch"
  "$watch" > "$log" 2> "$out/$case_name.watch.err" &
  local watcher=$!
  e2e_pids+=("$watcher")
  poll 10 grep -q "^ready" "$log" || fail "$case_name: the watcher did not start"
  e2e_start PID "$program" "$out/$case_name.log"
  FRAME="$(wait_frame "$PID" "$title" "$cw" "$ch" 60)" || fail "$case_name: the main window did not appear"
  poll 30 read_transition "$log" ||
    fail "$case_name: no window that the window manager leaves alone came and went: the transition was framed, or did not run"
  poll 10 outline "$FRAME" || fail "$case_name: the window manager gave the window no frame"
  if [ -n "$at" ]; then
    poll 10 outline_at "$FRAME" "$at" || fail "$case_name: the window opened at $L,$T, not at $at"
  fi
  kill "$watcher" 2>/dev/null || true
  import -window root "$out/$case_name.png" 2>/dev/null || true
  echo "$case_name: window outline $L,$T-$R,$B; transition square $SX,$SY side $SIDE; last rectangle $LX,$LY-$((LX + LW)),$((LY + LH))"
  grep -q "^reparent $TW " "$log" && fail "$case_name: the window manager took the transition into a frame"
  local w=$((R - L)) h=$((B - T))
  local side=$(( (w > h ? w : h) * 3 / 2 ))
  [ "$SIDE" -eq "$side" ] && [ "$SX" -eq $((L - (side - w) / 2)) ] && [ "$SY" -eq $((T - (side - h) / 2)) ] ||
    fail "$case_name: the square should be $((L - (side - w) / 2)),$((T - (side - h) / 2)) side $side around the outline"
  local d
  for d in "$((LX - L))" "$((LY - T))" "$((LX + LW - R))" "$((LY + LH - B))"; do
    [ "${d#-}" -le "$pen" ] || fail "$case_name: the last rectangle is off the window's outline by $d"
  done
  expect_fresh_slices "$PID"
}

# Quits program $PID by Escape in window $FRAME: status 0.
quit_case() {
  focus_window "$FRAME" || fail "$case_name: the main window did not take the focus"
  # Through the keyboard, not sent to the window: the window is gone
  # before the key's release could reach it.
  xdotool key Escape
  wait_gone "$PID" 20 || fail "$case_name: Escape did not end the program"
  expect_status 0 "$PID" "$case_name: the program"
}

# Program $1 ($2 its name, $3 its title, $4 x $5 its client area): first
# in the middle, then dragged to 10,10 and started again there.
program_cases() {
  local program="$1" name="$2" title="$3" cw="$4" ch="$5"
  local home="$out/$name"
  case_name="$name-middle"
  run_case "$program" "$title" "$cw" "$ch" "$home" ""
  xdotool windowmove "$FRAME" 10 10
  poll 10 outline_at "$FRAME" "10,10" || fail "$case_name: the window did not move to 10,10 but to $L,$T"
  quit_case
  case_name="$name-corner"
  run_case "$program" "$title" "$cw" "$ch" "$home" "10,10"
  quit_case
}

program_cases "$lanerunner" lanerunner "ペンモのキャッチ" 400 336
program_cases "$throwdodge" throwdodge "ペンモのコロコロ計画" 500 411
echo "PASS: under openbox the transition stands around the decorated window and ends on its outline"
