#!/usr/bin/env bash
# A game is its folder: a copy of a game's folder under a new name, with
# the names the README lists changed inside (folder, namespace, targets,
# title and game id), is built and started by ./run though build/ was
# configured for another program only, builds a headless runner of its own
# that plays a round, has its own about picture and icon, and touches
# nothing else of the tree; and the copy without its icon source stops the
# configure with a message naming it.
#
#   copied_game.sh SOURCE_TREE WORK_DIR
set -euo pipefail
src="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work/tree"
(cd "$src" && tar --exclude='./build' --exclude='./build-*' --exclude='./.git' -cf - .) |
  tar -xf - -C "$work/tree"
from=graincatch
name=copiedgame
game="$work/tree/games/$name"

fail() { echo "FAIL: $*" >&2; exit 1; }

# "folder|title|game id" of each game, read from its descriptor's source.
identities() {
  local dir title id
  for dir in "$work"/tree/games/*/; do
    [ -f "$dir/CMakeLists.txt" ] || continue
    title="$(sed -n 's/.*info\.title = "\([^"]*\)".*/\1/p' "$dir"*.cpp)"
    id="$(sed -n 's/.*info\.gameId = "\([^"]*\)".*/\1/p' "$dir"*.cpp)"
    [[ -n "$title" && -n "$id" && "$title" != *$'\n'* && "$id" != *$'\n'* ]] ||
      fail "no single title and game id in the sources of $dir"
    echo "$(basename "$dir")|$title|$id"
  done
}

cp -r "$work/tree/games/$from" "$game"
grep -rl "$from" "$game" | xargs sed -i "s/$from/$name/g"
sed -i -e 's/info\.title = "[^"]*"/info.title = "ペンモの写し"/' \
  -e 's/info\.gameId = "[^"]*"/info.gameId = "QCG100"/' "$game"/*.cpp
identities >"$work/identities.txt"
IFS='|' read -r _ my_title my_id < <(grep "^$name|" "$work/identities.txt")
while IFS='|' read -r other title id; do
  [ "$other" = "$name" ] && continue
  [ "$title" != "$my_title" ] || fail "the copy has the title of $other"
  [ "$id" != "$my_id" ] || fail "the copy has the game id of $other"
done <"$work/identities.txt"

# ./run builds and starts the copy though build/ was configured for another
# program alone. Without a display the program stops at once, saying so.
out="$work/tree/build"
cmake -S "$work/tree" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPENMO_TESTS=OFF \
  "-DPENMO_PROGRAMS=$from" >"$work/configure.log" 2>&1 ||
  { tail -30 "$work/configure.log"; fail "configure failed"; }
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$work/tree/run" "$name" >"$work/run.log" 2>&1 || status=$?
[ -x "$out/games/$name/$name" ] || { tail -30 "$work/run.log"; fail "./run did not build $name"; }
grep -q "Unable to initialize GTK" "$work/run.log" && [ "$status" -ne 0 ] ||
  { tail -30 "$work/run.log"; fail "./run did not start $name (status $status)"; }
[ -f "$out/games/$name/$name.html" ] || fail "no help page beside the program"

cmake --build "$out" -j 2 --target "headless-run-$name" >"$work/build.log" 2>&1 ||
  { tail -30 "$work/build.log"; fail "build failed"; }

# Its own pictures, drawn from its own sources, are what it embeds.
manifest="$out/games/$name/$name.manifest"
grep -qx "BITMAP 149 @/assets/shell/$name/149.bmp" "$manifest" || fail "the about picture is not its own"
grep -qx "ICON 128 @/assets/shell/$name/128.png" "$manifest" || fail "the icon is not its own"
for picture in 149.bmp 128.png; do
  [ -s "$out/assets/shell/$name/$picture" ] || fail "no $picture drawn for $name"
  grep -q "assets/shell/$name/$picture" "$out/games/$name/${name}_resources.cpp" ||
    fail "the program does not embed its $picture"
done
[ -s "$out/packs/$name.pack" ] || fail "no pack for $name"

# It plays: a round started in its headless runner gets to its GO.
mkdir -p "$work/tmp"
echo "200 start" >"$work/input.txt"
TMPDIR="$work/tmp" "$out/tools/headless-run-$name" --program "$name" --steps 300 \
  --input "$work/input.txt" --frames "$work/frames" --every 100 --trace "$work/trace.txt" \
  >"$work/runner.log" 2>&1 || { cat "$work/runner.log"; fail "the runner failed"; }
ls "$work"/frames/*.png >/dev/null 2>&1 || fail "the runner wrote no frames"
for line in "200 state 1" "200 sound ready.wav once"; do
  grep -qx "$line" "$work/trace.txt" || fail "the round did not start: no '$line' in the trace"
done
go="$(sed -n 's/^\([0-9]*\) sound go\.wav once$/\1/p' "$work/trace.txt" | head -1)"
[[ -n "$go" && "$go" -gt 200 ]] || fail "the round did not get from READY to GO"

# Without its icon source the configure stops and says what is missing.
rm "$game/shell/icon.cpp"
if cmake -S "$work/tree" -B "$out" >"$work/configure.log" 2>&1; then
  fail "configure accepted a game without its icon source"
fi
grep -q "game $name: missing the source shell/icon.cpp of the icon 128" "$work/configure.log" ||
  { cat "$work/configure.log"; fail "the message does not name the missing icon source"; }
echo "copied game: ok"
