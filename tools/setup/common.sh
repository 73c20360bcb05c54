# Shared by ./run and ./test: installs what is missing and builds.
# shellcheck shell=bash

PENMO_PACKAGES=(
  g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libwxgtk3.2-dev libopenal-dev libopenal1 libpng-dev libsdl2-dev
  clang libclang-rt-14-dev xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick fonts-ipafont-gothic
)

penmo_ensure_packages() {
  local missing=()
  local pkg
  for pkg in "${PENMO_PACKAGES[@]}"; do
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

penmo_jobs() {
  nproc 2>/dev/null || echo 2
}

# penmo_build DIR [cmake options...]
penmo_build() {
  local dir="$1"
  shift
  cmake -S "$PENMO_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$(penmo_jobs)"
}
