# Window helpers of the end-to-end scripts, sourced after `set -euo pipefail`
# and after the script has set `out` (the folder kept for the last run).
# shellcheck shell=bash

# Runs the calling script again under a virtual display of its own, once.
e2e_own_display() {
  if [ -z "${PENMO_E2E_OWN_DISPLAY:-}" ]; then
    # No reset when the last client leaves: the keymap set up before the
    # program starts must stay.
    PENMO_E2E_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$@"
  fi
}

# The folders a program writes to under $1 (default $out), and the
# environment that points the program at them. A file standing where the
# settings folder goes is left in the way.
e2e_private_home() {
  local root="${1:-$out}"
  mkdir -p "$root"/home "$root"/runtime "$root"/tmp
  [ -e "$root/config" ] || mkdir "$root/config"
  chmod 700 "$root"/runtime "$root"/tmp
  export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_RUNTIME_DIR="$root/runtime"
  export TMPDIR="$root/tmp" ALSOFT_DRIVERS=null
}

# Programs still running when the script ends are stopped.
e2e_pids=()
e2e_cleanup() {
  local p
  for p in "${e2e_pids[@]}"; do
    if kill -0 "$p" 2>/dev/null; then kill "$p" 2>/dev/null || true; fi
  done
}
trap e2e_cleanup EXIT

# Starts program $2 with its output in file $3 and sets variable $1 to its
# pid; further arguments are env's signal options for the program (say
# --ignore-signal=HUP, as nohup starts it). SIGINT is set back to its
# default first, as a program started from a desktop or a terminal has it:
# the script's background jobs would otherwise start with it ignored.
e2e_start() {
  env --default-signal=INT "${@:4}" "$2" > "$3" 2>&1 &
  printf -v "$1" '%s' "$!"
  e2e_pids+=("$!")
}

# A script may define e2e_on_fail to add to the report.
fail() {
  echo "FAIL: $*" >&2
  import -window root "$out/failure.png" 2>/dev/null || true
  if declare -F e2e_on_fail >/dev/null; then e2e_on_fail; fi
  exit 1
}

# Runs the command $2... every 0.1 s until it succeeds, for up to $1
# seconds; what it prints is the last try's.
poll() {
  local _
  for _ in $(seq 1 $(($1 * 10))); do
    "${@:2}" && return 0
    sleep 0.1
  done
  return 1
}

# The shown window of process $1 named exactly $2. Names are compared here:
# xdotool's name search misses the UTF-8 titles.
find_window() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true); do
    if [ "$(xdotool getwindowname "$id" 2>/dev/null || true)" = "$2" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
window_closed() { ! find_window "$1" "$2" >/dev/null; }
# Waits up to $3 seconds for process $1 to show, or to close, a window
# named $2.
wait_window() { poll "$3" find_window "$1" "$2"; }
wait_window_closed() { poll "$3" window_closed "$1" "$2"; }
# Sets X, Y, WIDTH and HEIGHT of a window.
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }

# The main window of process $1 named $2 whose client area is $3 x $4:
# the opening transition before it has the same name but another size.
find_frame() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null || true)" = "$2" ] || continue
    geometry "$id" 2>/dev/null || continue
    if [ "$WIDTH" = "$3" ] && [ "$HEIGHT" = "$4" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
# The same, waiting up to $5 seconds.
wait_frame() { poll "$5" find_frame "$1" "$2" "$3" "$4"; }

process_gone() { ! kill -0 "$1" 2>/dev/null; }
# Waits up to $2 seconds for process $1 to end.
wait_gone() { poll "$2" process_gone "$1"; }
# Reaps process $2, which has ended, and fails unless its status is $1;
# $3 says what ended in the message.
expect_status() {
  local status=0
  wait "$2" || status=$?
  [ "$status" -eq "$1" ] || fail "$3: status $status, expected $1"
}

# A hash of a screen rectangle: W H X Y.
region_hash() { import -window root -crop "$1x$2+$3+$4" -depth 8 rgb:- 2>/dev/null | md5sum | cut -d" " -f1; }

# The look of the bar's start button of the main window at (FX, FY):
# "disabled", as during the intro and a round, is all grey; "enabled"
# shows its coloured picture. Read from the most saturated pixel of its
# middle; empty when the screen could not be read.
start_look() {
  import -window root -crop 20x20+$((FX + 12))+$((FY + 8)) png:- 2>/dev/null \
    | convert png:- -colorspace HSL -channel G -separate \
      -format '%[fx:maxima > 0.5 ? 1 : 0]' info: 2>/dev/null \
    | sed 's/^1$/enabled/; s/^0$/disabled/' || true
}
start_is() { [ "$(start_look)" = "$1" ]; }
# Waits up to $2 seconds for Start to look $1.
wait_start() { poll "$2" start_is "$1"; }
# Waits up to $1 seconds for the view (hashed by the script's view_hash) to
# stand still, as the title does once it is drawn; sets still_view to its
# hash.
still_view=""
view_stands() {
  local h
  h="$(view_hash)" || return 1
  [ "$h" = "$still_view" ] && return 0
  still_view="$h"
  return 1
}
wait_still_view() {
  still_view=""
  poll "$1" view_stands
}
# The runtime's maker logo as headless runner $1 draws it for program $2
# (the intro's step 100), as raw pixels in file $3 for the screen watcher.
e2e_maker_logo() {
  local dir="${3%.rgb}"
  "$1" --program "$2" --steps 100 --frames "$dir" --every 100 > "$dir.log" 2>&1 ||
    fail "the headless runner did not run"
  convert "$dir/frame-000100.png" -depth 8 "rgb:$3" || fail "the runner's maker logo cannot be read"
}

# Clicks into the idle field at ($1, $2) until the round has started
# (Start turns disabled); a click the program missed is tried again.
click_to_start() {
  local _
  for _ in 1 2 3; do
    xdotool mousemove "$1" "$2" click 1
    wait_start disabled 5 && return 0
  done
  return 1
}

# Dialog units of dialog window $1 of $2 x $3 units to screen pixels.
use_dialog() {
  geometry "$1"
  DX=$X DY=$Y DW=$WIDTH DH=$HEIGHT DUW=$2 DUH=$3
}
du_x() { echo $((DX + ($1 * DW + DUW / 2) / DUW)); }
du_y() { echo $((DY + ($1 * DH + DUH / 2) / DUH)); }
# Takes a screenshot into file $1 and finds in it the pure yellow of the new
# row in the table, within the dialog that use_dialog set: yellow_count
# pixels in the box yellow_box (WxH+X+Y in the dialog).
yellow_count=0 yellow_box=""
find_yellow() {
  local found
  import -window root "$1" 2>/dev/null || return 1
  found="$(convert "$1" -crop "${DW}x${DH}+${DX}+${DY}" +repage -fill black +opaque '#FFFF00' \
    -fill white -opaque '#FFFF00' -format '%[fx:round(mean*w*h)] %@' info: 2>/dev/null)" || return 1
  yellow_count="${found%% *}" yellow_box="${found#* }"
}

# Gives each character of $1 outside ASCII a key of its own in the
# display's keymap. xdotool would otherwise bind such a character to a
# spare key just for the moment it types it, and a program busy on a loaded
# machine reads the key after the binding is gone: the character is lost.
e2e_map_keys() {
  local LC_ALL=C.UTF-8
  local text="$1" i ch
  local free=()
  mapfile -t free < <(xmodmap -pke | awk '$1 == "keycode" && $2 > 8 && NF == 3 {print $2}')
  for ((i = 0; i < ${#text}; i++)); do
    ch="${text:i:1}"
    [ "$(printf '%d' "'$ch")" -gt 127 ] || continue
    [ ${#free[@]} -gt 0 ] || fail "no free key for $ch"
    xmodmap -e "keycode ${free[0]} = $(printf 'U%04X' "'$ch")"
    free=("${free[@]:1}")
  done
}

# Gives window $1 the keyboard focus, waiting up to 10 seconds until it has
# it: keys sent before go to another window.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
take_focus() { xdotool windowfocus "$1" 2>/dev/null && has_focus "$1"; }
focus_window() { poll 10 take_focus "$1"; }

# Types name $2 into the name entry $1 once it has the focus (typed before,
# the keys go elsewhere and the preset name is stored), then Tab, Tab,
# space: "ハイスコア", which opens the table.
enter_name() {
  focus_window "$1" || fail "the name entry did not take the focus"
  xdotool type --delay 60 "$2"
  xdotool key Tab Tab space
}

# Clicks at ($2, $3), the bar's quit button, and waits for process $1 to
# end with status 0.
quit_by_button() {
  xdotool mousemove "$2" "$3" click 1
  wait_gone "$1" 15 || fail "the program did not quit"
  expect_status 0 "$1" "quitting by the bar's button"
}

# The one row stored in settings file $2 under key $3 by record tool $1:
# named $4 with a score of at least 1. Leaves the record in
# $out/record.txt and its score in $score.
expect_one_row() {
  [ -f "$2" ] || fail "no settings file after quitting"
  "$1" "$2" "$3" > "$out/record.txt" || fail "the stored record is unusable"
  cat "$out/record.txt"
  grep -qx "rows=1" "$out/record.txt" || fail "the table should hold one row"
  grep -qx "name=$4" "$out/record.txt" || fail "the stored name is not $4"
  score="$(sed -n 's/^score=//p' "$out/record.txt")"
  [ "$score" -ge 1 ] || fail "the stored score is $score"
}

# The shown window of process $1 whose client area is $2 x $3, whatever
# its name; waiting up to $4 seconds. For reading the caption a program
# gives its main window.
find_sized() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true); do
    geometry "$id" 2>/dev/null || continue
    if [ "$WIDTH" = "$2" ] && [ "$HEIGHT" = "$3" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
wait_sized() { poll "$4" find_sized "$1" "$2" "$3"; }

# A shown window of process $1 other than window $2, named by its id and
# caption.
other_window() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true); do
    if [ "$id" != "$2" ]; then
      echo "$id \"$(xdotool getwindowname "$id" 2>/dev/null || true)\""
      return 0
    fi
  done
  return 1
}
# Fails with message $4 when process $1 shows a window besides window $2 at
# any time within the next $3 seconds: a box that comes a moment late is
# seen too.
expect_no_other_window() {
  local seen
  if seen="$(poll "$3" other_window "$1" "$2")"; then fail "$4: $seen"; fi
}

# A sibling program stopped in the middle of its extraction, for the
# folders e2e_private_home made under $1: a process of the script holds
# the pack's extraction lock until the script ends. Stopping the sleeping
# process frees the lock.
hold_extraction_lock() {
  mkdir -m 700 "$1/runtime/penmo"
  local lock="$1/runtime/penmo/zqvx0000.lock"
  (
    exec 9> "$lock"
    flock 9
    exec sleep 600
  ) &
  e2e_pids+=("$!")
  poll 10 lock_taken "$lock" || fail "the sibling's lock was not taken"
}
lock_taken() { ! flock -n "$1" true; }

# Writes $1/bin/xdg-open, a stand-in for the desktop's opener that runs the
# shell commands $2; the caller puts $1/bin first on PATH.
e2e_fake_opener() {
  mkdir -p "$1/bin"
  printf '#!/bin/sh\n%s\n' "$2" > "$1/bin/xdg-open"
  chmod +x "$1/bin/xdg-open"
}
