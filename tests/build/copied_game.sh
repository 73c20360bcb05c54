#!/usr/bin/env bash
# A game is its folder: a copy of a game's folder under a new name, renamed
# inside, builds into a program and a headless runner of its own, with its
# own about picture and icon, touching nothing else of the tree; and the
# copy without its icon source stops the configure with a message naming it.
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
cp -r "$work/tree/games/$from" "$game"
grep -rl "$from" "$game" | xargs sed -i "s/$from/$name/g"
out="$work/out"

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake -S "$work/tree" -B "$out" -DCMAKE_BUILD_TYPE=Debug "-DPENMO_PROGRAMS=$name" \
  >"$work/configure.log" 2>&1 || { tail -30 "$work/configure.log"; fail "configure failed"; }
cmake --build "$out" -j 2 --target "$name" "headless-run-$name" >"$work/build.log" 2>&1 ||
  { tail -30 "$work/build.log"; fail "build failed"; }
[ -x "$out/games/$name/$name" ] || fail "no program $name"
[ -f "$out/games/$name/$name.html" ] || fail "no help page beside the program"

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

# It plays: a round's first steps in its headless runner.
mkdir -p "$work/frames" "$work/tmp"
TMPDIR="$work/tmp" "$out/tools/headless-run-$name" --program "$name" --steps 200 \
  --frames "$work/frames" --every 100 --trace "$work/trace.txt" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; fail "the runner failed"; }
ls "$work"/frames/*.png >/dev/null 2>&1 || fail "the runner wrote no frames"

# Without its icon source the configure stops and says what is missing.
rm "$game/shell/icon.cpp"
if cmake -S "$work/tree" -B "$out" >"$work/configure.log" 2>&1; then
  fail "configure accepted a game without its icon source"
fi
grep -q "game $name: missing the source shell/icon.cpp of the icon 128" "$work/configure.log" ||
  { cat "$work/configure.log"; fail "the message does not name the missing icon source"; }
echo "copied game: ok"
