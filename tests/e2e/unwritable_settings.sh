#!/usr/bin/env bash
# The real lanerunner where its settings cannot be written: the shared
# settings folder is a plain file, or the brand folder in it is. The
# program opens, plays its intro, quits on Escape with status 0 and shows
# nothing about the failed save; the file in the way is left as it was.
#
#   unwritable_settings.sh LANERUNNER OUT_DIR
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh"
e2e_own_display "$@"

program="$1"
out="$2"
title="ペンモのキャッチ"

# One case: $1 names it, $2 is the file that stands where a folder must be.
play_case() {
  local name="$1" blocker="$2"
  local dir="$out/$name"
  e2e_start pid "$program" "$dir/program.log"
  local frame
  frame="$(wait_frame "$pid" "$title" 400 336 60)" || fail "$name: the main window did not appear"
  geometry "$frame"
  FX=$X FY=$Y
  # Past the intro (Start enabled), so that the game module runs and saves
  # at the end.
  wait_start enabled 60 || fail "$name: Start never became enabled"
  kill -0 "$pid" 2>/dev/null || fail "$name: the program ended on its own"
  # The settings were read before the window opened and the game module
  # has started: a box about either may still be on its way.
  expect_no_other_window "$pid" "$frame" 3 "$name: a window besides the main one is shown"
  xdotool key Escape
  local box
  if ! wait_gone "$pid" 15; then
    box="$(other_window "$pid" "$frame")" || box="none"
    fail "$name: Escape did not end the program (other window: $box)"
  fi
  expect_status 0 "$pid" "$name: the program"
  [ "$(cat "$blocker")" = "in the way" ] || fail "$name: the file in the way was changed"
}

rm -rf "$out"
mkdir -p "$out/config_is_a_file" "$out/brand_is_a_file/config"
export PENMO_WALL_CLOCK=1781524841 TZ=UTC

# Each case in its own environment, in a subshell that stops its program
# when it fails.
in_case() {
  trap e2e_cleanup EXIT
  e2e_private_home "$out/$1"
}

printf 'in the way' > "$out/config_is_a_file/config"
(in_case config_is_a_file && play_case config_is_a_file "$out/config_is_a_file/config")

printf 'in the way' > "$out/brand_is_a_file/config/PALO-SVENTA"
(in_case brand_is_a_file && play_case brand_is_a_file "$out/brand_is_a_file/config/PALO-SVENTA")
echo "PASS: unwritable settings end cleanly"
