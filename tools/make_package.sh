#!/usr/bin/env bash
# Sets up what is missing, builds, and makes the Debian package
# build/suanshu_<version>_<arch>.deb (install it with: sudo apt install ./build/suanshu_*.deb).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
suanshu_install
suanshu_build
cd build
cpack -G DEB >/dev/null
ls -1 "$PWD"/suanshu_*.deb
