# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by ./play and ./check: installs what is missing, configures, builds.
# Sourced, not run.

SUANSHU_PACKAGES=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev libfontconfig-dev
  libopenal-dev libopenal1 libsndfile1-dev
  libgtest-dev libbenchmark-dev
  fonts-comic-neue fonts-noto-cjk fonts-liberation2 python3-fonttools
  libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n
  desktop-file-utils appstream dpkg-dev file
  debhelper fakeroot lintian reuse
)

suanshu_missing_packages() {
  local missing=() p
  for p in "${SUANSHU_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

suanshu_install() {
  local missing
  missing=$(suanshu_missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "Installing: $missing"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq || return 1
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends $missing || return 1
}

# Only tools/fuzz.sh needs clang and its libFuzzer runtime; ./play and ./check
# build with g++ alone.
SUANSHU_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

suanshu_install_fuzz() {
  suanshu_install "${SUANSHU_FUZZ_PACKAGES[@]}"
}

suanshu_build() {
  local jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null || return 1
  cmake --build build --parallel "$jobs"
}
