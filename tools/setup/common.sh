# Shared by ./run and ./test: installs what is missing and builds.
# shellcheck shell=bash

# What building and running a program needs.
PENMO_RUN_PACKAGES=(
  g++ cmake make pkg-config libwxgtk3.2-dev libopenal-dev libopenal1 libpng-dev
  fonts-ipafont-gothic
)
# What the tests, the sanitizer and fuzz builds and the benches need besides.
PENMO_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev clang
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick libxdamage-dev openbox
)

# penmo_ensure_packages PACKAGE...: installs those that are not installed.
penmo_ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

penmo_ensure_run_packages() {
  penmo_ensure_packages "${PENMO_RUN_PACKAGES[@]}"
}

# The test tools, and the sanitizer runtimes of the clang that is installed.
penmo_ensure_test_packages() {
  penmo_ensure_packages "${PENMO_RUN_PACKAGES[@]}" "${PENMO_TEST_PACKAGES[@]}" || return 1
  local major
  major="$(clang -dumpversion | cut -d. -f1)" || return 1
  penmo_ensure_packages "libclang-rt-${major}-dev"
}

penmo_jobs() {
  nproc 2>/dev/null || echo 2
}

# penmo_run_programs DIR PROGRAM: the PENMO_PROGRAMS to configure DIR with
# so that it builds PROGRAM: what its cache names, with PROGRAM added when
# the cache names only other games; empty (every game) stays empty.
penmo_run_programs() {
  local cache="$1/CMakeCache.txt"
  local program="$2"
  local list=""
  [ -f "$cache" ] && list="$(sed -n 's/^PENMO_PROGRAMS:[A-Z]*=//p' "$cache")"
  if [ -n "$list" ] && [[ ";$list;" != *";$program;"* ]]; then
    list="$list;$program"
  fi
  printf '%s\n' "$list"
}

# penmo_build DIR [cmake options...]
penmo_build() {
  local dir="$1"
  shift
  cmake -S "$PENMO_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$(penmo_jobs)"
}
