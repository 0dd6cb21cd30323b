#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing and makes the Debian package the Debian way
# (dpkg-buildpackage with debian/), from a clean copy of the sources:
#
#   tools/make_package.sh [OUT_DIR]
#
# OUT_DIR (default build/) receives suanshu_<version>_<arch>.deb, and in
# OUT_DIR/package/ the source package and the rest of what the build makes.
# Install the game with: sudo apt install ./build/suanshu_*.deb
# The maintainer named in the package is whoever builds it: set DEBFULLNAME
# and DEBEMAIL (see tools/debian_files.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
suanshu_install

out=$(realpath -m "${1:-build}")
version=$(sed -n "1s/^[^ ]* (\([^)]*\)).*/\1/p" debian/changelog.in)
work=$out/package
tree=$work/suanshu-$version
rm -rf "$work"
mkdir -p "$tree"

# The tracked files as they are now (edits included), without build folders
# or anything else lying about the checkout.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z | while IFS= read -r -d '' file; do
    [ -e "$file" ] && printf '%s\0' "$file"
  done | tar --null -T - -cf - | tar -xf - -C "$tree"
else
  tar --exclude='./build*' --exclude=./.git --exclude='./obj-*' -cf - . | tar -xf - -C "$tree"
fi

cd "$tree"
# ccache writes the paths under its base folder as relative ones, and those
# end up in the debug information: two builds would then differ by where
# they were made.
unset CCACHE_BASEDIR
tools/debian_files.sh
dpkg-buildpackage -us -uc -j"$(nproc 2>/dev/null || echo 2)" >"$work/build.log" 2>&1 || {
  tail -40 "$work/build.log"
  echo "The package build failed; the whole log is $work/build.log" >&2
  exit 1
}
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
cp "$work/suanshu_${version}_$arch.deb" "$out/"
ls -1 "$out/suanshu_${version}_$arch.deb"
