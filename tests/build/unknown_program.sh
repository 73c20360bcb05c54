#!/usr/bin/env bash
# A PENMO_PROGRAMS that names what is not a game folder stops the configure
# with a message naming it, and only it.
#
#   unknown_program.sh SOURCE_TREE WORK_DIR
set -euo pipefail
src="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

# PENMO_PROGRAMS|the name the message must give
cases=(
  "grancatch|'grancatch'"
  "graincatch;lanerunnr|'lanerunnr'"
  "graincatch;;.|'.'"
  "../games/graincatch|'../games/graincatch'"
  "tests|'tests'"
)
for entry in "${cases[@]}"; do
  programs="${entry%%|*}"
  named="${entry#*|}"
  # One build folder for all: the refusal comes before anything is built.
  if cmake -S "$src" -B "$work/out" "-DPENMO_PROGRAMS=$programs" >"$work/configure.log" 2>&1; then
    fail "configure accepted PENMO_PROGRAMS=$programs"
  fi
  message="$(tr -s ' \n' ' ' <"$work/configure.log")"
  [[ "$message" == *"not a game folder of games/: $named"* ]] ||
    { cat "$work/configure.log"; fail "the message does not name $named alone (PENMO_PROGRAMS=$programs)"; }
done
echo "unknown programs: ok"
