#!/usr/bin/env bash
# Installs the Debian packages Quillon needs to build, test and run, when they are missing.
# Sourced or run; uses sudo when not root.
set -euo pipefail

quillon_packages=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev
  libbenchmark-dev libncurses-dev libpng-dev libsdl2-dev libimagequant-dev unifont clang
  clang-format
  "libclang-rt-dev|libclang-rt-14-dev" tmux xvfb xauth xdotool libx11-dev imagemagick hyperfine time
  dpkg-dev groff-base liblhasa-dev libarchive-dev libgif-dev libturbojpeg0-dev
  p7zip-full gettext libchafa-dev)

# True when the package is installed.
quillon_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

quillon_install_deps() {
  local missing=() want alt chosen
  for want in "${quillon_packages[@]}"; do
    chosen=""
    IFS='|' read -r -a alts <<<"$want"
    for alt in "${alts[@]}"; do
      if quillon_installed "$alt"; then chosen=installed; break; fi
    done
    [ -n "$chosen" ] || missing+=("$want")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  echo "Installing: ${missing[*]}" >&2
  $sudo apt-get update -qq
  local names=()
  for want in "${missing[@]}"; do
    IFS='|' read -r -a alts <<<"$want"
    chosen="${alts[0]}"
    for alt in "${alts[@]}"; do
      # The first alternative this Debian release knows.
      if apt-cache policy "$alt" 2>/dev/null | grep -q 'Candidate: [^(]'; then chosen=$alt; break; fi
    done
    names+=("$chosen")
  done
  $sudo apt-get install -y -qq --no-install-recommends "${names[@]}"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  quillon_install_deps
fi
