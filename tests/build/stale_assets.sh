#!/usr/bin/env bash
# The asset build on a copy of the tree with one more game folder: a
# changed colour in a sheet source or note in a sound recipe reaches the
# game's runner on the next build, and a sheet or sound named without its
# source stops the configure with a message naming it.
#
#   stale_assets.sh SOURCE_TREE WORK_DIR
set -euo pipefail
src="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work/tree"
(cd "$src" && tar --exclude='./build' --exclude='./build-*' --exclude='./.git' -cf - .) |
  tar -xf - -C "$work/tree"
game="$work/tree/games/scratchgame"
cp -r "$work/tree/tests/build/scratch_game" "$game"
out="$work/out"
runner="$out/tools/headless-run-scratchgame"

fail() { echo "FAIL: $*" >&2; exit 1; }
build() {
  cmake --build "$out" -j 2 --target headless-run-scratchgame >"$work/build.log" 2>&1 ||
    { tail -30 "$work/build.log"; fail "build failed"; }
}
# The hash of the last frame of a run into the game's first steps.
last_frame() {
  rm -rf "$work/frames" && mkdir -p "$work/frames" "$work/tmp"
  TMPDIR="$work/tmp" "$runner" --program scratchgame --steps 170 --frames "$work/frames" --every 1 ||
    fail "the runner failed"
  md5sum "$(ls "$work"/frames/*.png | tail -1)" | cut -d' ' -f1
}

cmake -S "$work/tree" -B "$out" -DCMAKE_BUILD_TYPE=Debug >"$work/configure.log" 2>&1 ||
  { tail -30 "$work/configure.log"; fail "configure failed"; }
build
first="$(last_frame)"

sed -i 's/{40, 120, 200}/{200, 60, 40}/' "$game/art/dot.cpp"
build
second="$(last_frame)"
[ "$first" != "$second" ] || fail "a changed sheet colour did not reach the runner"

before="$(md5sum < "$runner")"
sed -i 's/ A5 / C6 /' "$game/sounds/beep.snd"
build
[ "$before" != "$(md5sum < "$runner")" ] || fail "a changed sound recipe did not reach the runner"

# Names without sources.
for change in 's/SHEETS dot/SHEETS dot sky/' 's/SOUNDS beep/SOUNDS beep splash/'; do
  cp "$src/tests/build/scratch_game/CMakeLists.txt" "$game/CMakeLists.txt"
  sed -i "$change" "$game/CMakeLists.txt"
  if cmake -S "$work/tree" -B "$out" >"$work/configure.log" 2>&1; then
    fail "configure accepted a missing asset ($change)"
  fi
  grep -q -e 'sky.bmp' -e 'splash.wav' "$work/configure.log" ||
    { cat "$work/configure.log"; fail "the message does not name the missing asset"; }
done
echo "stale and missing assets: ok"
