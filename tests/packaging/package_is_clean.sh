#!/bin/sh
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# package_is_clean.sh SOURCE_DIR OUT_DIR APP_ID
# Makes the Debian package as tools/make_package.sh does, runs lintian on the
# binary and the source package, and checks the file list and the
# dependencies that the game cannot run without.
set -eu
source=$1
out=$2
id=$3

for tool in dpkg-buildpackage dh lintian; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed, so no Debian package can be made and checked here"
    exit 77
  fi
done

"$source/tools/make_package.sh" "$out" >/dev/null
work=$out/package
changes=$(ls "$work"/suanshu_*.changes)
deb=$(ls "$work"/suanshu_*_"$(dpkg-architecture -qDEB_HOST_ARCH)".deb)

# The maintainer is whoever builds the package. Without DEBEMAIL it is the
# builder's account on this computer (tools/debian_files.sh), which may be
# root or a host without a domain: that is the builder's to set, not a
# fault of the package, so those tags alone are left out then.
suppress=
if [ -z "${DEBEMAIL:-}${EMAIL:-}" ]; then
  echo "DEBEMAIL is not set: the maintainer's address is not checked"
  suppress="--suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog,root-in-contact"
fi
status=0
echo "lintian --pedantic on $(basename "$changes"):"
# shellcheck disable=SC2086
lintian --pedantic --display-info --fail-on error,warning $suppress "$changes" || status=1

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/files"
for file in \
  /usr/games/suanshu /usr/lib/suanshu/libsuanshu_report.so \
  /usr/share/suanshu/Set/Basic.dat /usr/share/suanshu/Set/Money.dat \
  /usr/share/suanshu/Set/AddItem.Dat /usr/share/suanshu/Set/AddSet.Dat \
  /usr/share/suanshu/Set/DecItem.Dat /usr/share/suanshu/Set/DecSet.Dat \
  /usr/share/suanshu/Pictures/Back.bmp /usr/share/suanshu/Pictures/Animation.txt \
  /usr/share/suanshu/Sound/WoollyThink.wav /usr/share/suanshu/Sound/OldSheepYes.wav \
  /usr/share/suanshu/help/index.html /usr/share/suanshu/help/screenshot.png \
  /usr/share/man/man6/suanshu.6.gz \
  /usr/share/doc/suanshu/copyright /usr/share/doc/suanshu/changelog.gz \
  /usr/share/doc/suanshu/SuanshuHan-OFL.txt \
  "/usr/share/applications/$id.desktop" \
  "/usr/share/metainfo/$id.metainfo.xml" \
  "/usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "/usr/share/icons/hicolor/48x48/apps/$id.png" \
  "/usr/share/icons/hicolor/256x256/apps/$id.png"; do
  if ! grep -qx "$file" "$work/files"; then
    echo "missing from the package: $file"
    status=1
  fi
done
# Nothing but the game: no tests, benchmarks or tools.
programs=$(grep -E '^/usr/(s?bin|games)/.' "$work/files" || true)
if [ "$programs" != /usr/games/suanshu ]; then
  echo "more than the game among the programs:"
  echo "$programs"
  status=1
fi

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libopenal1 libsndfile1 fonts-noto-cjk fonts-comic-neue fonts-liberation2 \
               libqt6svg6 libqt6charts6 libqt6sql6-sqlite; do
  case ", $depends," in
    *", $package "* | *", $package,"*) ;;
    *) echo "not a dependency: $package (Depends: $depends)"; status=1 ;;
  esac
done
exit $status
