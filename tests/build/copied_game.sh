#!/usr/bin/env bash
# A game is its folder: a copy of a game's folder under a new name, with
# the names the README lists changed inside (folder, namespace, targets,
# title and game id), is built and started by ./run though build/ was
# configured for another program only, builds a headless runner of its own
# that plays a round, has its own about picture and icon, and touches
# nothing else of the tree. The running copy is known by its own title (its
# window's caption, the name of its settings file) and its own game id (its
# single-instance lock, the key of its record and of its first-run stamp),
# none of them the original's, and it runs beside the original. The copy
# without its icon source stops the configure with a message naming it.
#
#   copied_game.sh SOURCE_TREE WORK_DIR
set -euo pipefail
src="$1"
work="$2"
# The end-to-end helpers keep their failure screenshot in $out.
out="$work"
source "$src/tests/e2e/e2e_lib.sh"
e2e_own_display "$@"

rm -rf "$work"
mkdir -p "$work/tree"
(cd "$src" && tar --exclude='./build' --exclude='./build-*' --exclude='./.git' -cf - .) |
  tar -xf - -C "$work/tree"
from=graincatch
name=copiedgame
game="$work/tree/games/$name"
my_title="ペンモの写し"
my_id="QCG100"

cp -r "$work/tree/games/$from" "$game"
grep -rl "$from" "$game" | xargs sed -i "s/$from/$name/g"
sed -i -e "s/info\\.title = \"[^\"]*\"/info.title = \"$my_title\"/" \
  -e "s/info\\.gameId = \"[^\"]*\"/info.gameId = \"$my_id\"/" "$game"/*.cpp

# ./run builds and starts the copy though build/ was configured for another
# program alone. Without a display the program stops at once, saying so.
build="$work/tree/build"
cmake -S "$work/tree" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPENMO_TESTS=OFF \
  "-DPENMO_PROGRAMS=$from" >"$work/configure.log" 2>&1 ||
  { tail -30 "$work/configure.log"; fail "configure failed"; }
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$work/tree/run" "$name" >"$work/run.log" 2>&1 || status=$?
[ -x "$build/games/$name/$name" ] || { tail -30 "$work/run.log"; fail "./run did not build $name"; }
grep -q "Unable to initialize GTK" "$work/run.log" && [ "$status" -ne 0 ] ||
  { tail -30 "$work/run.log"; fail "./run did not start $name (status $status)"; }
[ -f "$build/games/$name/$name.html" ] || fail "no help page beside the program"

# The original too, from the same tree, to be probed alike and to run beside
# the copy.
cmake --build "$build" -j 2 --target "headless-run-$name" "$from" >"$work/build.log" 2>&1 ||
  { tail -30 "$work/build.log"; fail "build failed"; }

# Its own pictures, drawn from its own sources, are what it embeds.
manifest="$build/games/$name/$name.manifest"
grep -qx "BITMAP 149 @/assets/shell/$name/149.bmp" "$manifest" || fail "the about picture is not its own"
grep -qx "ICON 128 @/assets/shell/$name/128.png" "$manifest" || fail "the icon is not its own"
for picture in 149.bmp 128.png; do
  [ -s "$build/assets/shell/$name/$picture" ] || fail "no $picture drawn for $name"
  grep -q "assets/shell/$name/$picture" "$build/games/$name/${name}_resources.cpp" ||
    fail "the program does not embed its $picture"
done
[ -s "$build/packs/$name.pack" ] || fail "no pack for $name"

# It plays: a round started in its headless runner gets to its GO.
mkdir -p "$work/tmp"
echo "200 start" >"$work/input.txt"
TMPDIR="$work/tmp" "$build/tools/headless-run-$name" --program "$name" --steps 300 \
  --input "$work/input.txt" --frames "$work/frames" --every 100 --trace "$work/trace.txt" \
  >"$work/runner.log" 2>&1 || { cat "$work/runner.log"; fail "the runner failed"; }
ls "$work"/frames/*.png >/dev/null 2>&1 || fail "the runner wrote no frames"
for line in "200 state 1" "200 sound ready.wav once"; do
  grep -qx "$line" "$work/trace.txt" || fail "the round did not start: no '$line' in the trace"
done
go="$(sed -n 's/^\([0-9]*\) sound go\.wav once$/\1/p' "$work/trace.txt" | head -1)"
[[ -n "$go" && "$go" -gt 200 ]] || fail "the round did not get from READY to GO"

# Prints $2 when it is one line, else fails naming it $1.
one_line() {
  [ -n "$2" ] && [ "$(printf '%s\n' "$2" | wc -l)" -eq 1 ] || fail "$1: not one but '$2'"
  echo "$2"
}
# The keys in profile file $1; those of its record section.
keys_of() { sed -n 's/^\([^=;[]*\)=.*/\1/p' "$1"; }
record_keys() { awk '/^\[/ { inside = $0 == "[mgInfo]" } inside && /=/ { sub(/=.*/, ""); print }' "$1"; }
# What a running program is known by, read from the program and from what
# it leaves behind. Program $1 runs alone in a private home under $2 until
# its Start is enabled, then quits by the bar's button. Writes WHAT=VALUE
# lines into $3: caption (of its main window), lock (its single-instance
# lock in the runtime folder, less "Mutex"), settings (the file it wrote
# in the settings folder), record (the key of the record in that file) and
# stamp (the key of its first-run stamp in the shared stamp file).
probe() {
  local program="$1" home="$2" facts="$3" pid frame caption lock settings record stamp
  e2e_private_home "$home"
  e2e_start pid "$program" "$home/program.log"
  frame="$(wait_sized "$pid" 400 336 60)" || fail "$program: its main window did not appear"
  geometry "$frame"
  FX=$X FY=$Y
  caption="$(one_line "$program: captions" "$(xdotool getwindowname "$frame")")"
  lock="$(one_line "$program: locks" \
    "$(find "$home/runtime" -maxdepth 1 -name '*Mutex' -printf '%f\n' | sed 's/Mutex$//')")"
  wait_start enabled 60 || fail "$program: Start never became enabled"
  quit_by_button "$pid" $((FX + 207)) $((FY + 18))
  settings="$(one_line "$program: settings files" "$(cd "$home/config" && find . -type f -name '*.conf')")"
  settings="$home/config/$settings"
  record="$(one_line "$program: records" "$(record_keys "$settings")")"
  stamp="$(one_line "$program: stamps" "$(keys_of "$(dirname "$settings")/wconf.ini")")"
  printf '%s\n' "caption=$caption" "lock=$lock" "settings=$(basename "$settings")" \
    "record=$record" "stamp=$stamp" >"$facts"
}
fact() { sed -n "s/^$2=//p" "$1"; }

probe "$build/games/$name/$name" "$work/copy_alone" "$work/copy.facts"
probe "$build/games/$from/$from" "$work/original_alone" "$work/original.facts"
cat "$work/copy.facts" "$work/original.facts"
while read -r what expected; do
  mine="$(fact "$work/copy.facts" "$what")"
  [ "$mine" != "$(fact "$work/original.facts" "$what")" ] || fail "the copy's $what is the original's: $mine"
  [ "$mine" = "$expected" ] || fail "the copy's $what is '$mine', not '$expected'"
done <<END
caption $my_title
settings $my_title.conf
lock $my_id
record $my_id
stamp $my_id
END

# Side by side in one home: the copy's start does not hand over to the
# original's window, and each quits into its own settings file.
e2e_private_home "$work/side_by_side"
e2e_start original "$build/games/$from/$from" "$work/side_by_side/original.log"
original_frame="$(wait_sized "$original" 400 336 60)" || fail "the original's window did not appear"
geometry "$original_frame"
FX=$X FY=$Y
wait_start enabled 60 || fail "the original's Start never became enabled"
e2e_start copy "$build/games/$name/$name" "$work/side_by_side/copy.log"
shown_or_gone() { find_sized "$copy" 400 336 || process_gone "$copy"; }
copy_frame="$(poll 60 shown_or_gone)" || fail "the copy neither opened nor ended"
[ -n "$copy_frame" ] || fail "the copy ended instead of opening beside the original"
kill -0 "$original" 2>/dev/null || fail "the original ended when the copy started"
geometry "$copy_frame"
FX=$X FY=$Y
wait_start enabled 60 || fail "the copy's Start never became enabled"
kill -0 "$original" 2>/dev/null || fail "the original ended while the copy ran"
import -window root "$work/side_by_side.png" 2>/dev/null || true
# Each quits on Escape with the focus on its window, the pointer off both:
# a bar button left under the pointer when the window above it goes holds
# the mouse, and the end then stops on the toolkit's assertion box.
quit_by_escape() {
  focus_window "$2" || fail "the $3 did not take the focus"
  xdotool key Escape
  wait_gone "$1" 15 || fail "Escape did not end the $3"
  expect_status 0 "$1" "the $3, quitting on Escape"
}
xdotool mousemove 0 0
quit_by_escape "$copy" "$copy_frame" copy
quit_by_escape "$original" "$original_frame" original
shared="$work/side_by_side/config/$(dirname "$(cd "$work/copy_alone/config" && find . -name "$my_title.conf")")"
for who in copy original; do
  file="$shared/$(fact "$work/$who.facts" settings)"
  [ -f "$file" ] || fail "side by side, the $who wrote no $(basename "$file")"
  [ "$(record_keys "$file")" = "$(fact "$work/$who.facts" record)" ] ||
    fail "side by side, $(basename "$file") holds the records $(record_keys "$file" | tr '\n' ' ')"
done
stamps="$(keys_of "$shared/wconf.ini" | sort | tr '\n' ' ')"
[ "$stamps" = "$({ fact "$work/copy.facts" stamp; fact "$work/original.facts" stamp; } | sort | tr '\n' ' ')" ] ||
  fail "side by side, the stamps are $stamps"

# Without its icon source the configure stops and says what is missing.
rm "$game/shell/icon.cpp"
if cmake -S "$work/tree" -B "$build" >"$work/configure.log" 2>&1; then
  fail "configure accepted a game without its icon source"
fi
grep -q "game $name: missing the source shell/icon.cpp of the icon 128" "$work/configure.log" ||
  { cat "$work/configure.log"; fail "the message does not name the missing icon source"; }
echo "copied game: ok"
