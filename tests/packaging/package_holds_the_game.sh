#!/bin/sh
# package_holds_the_game.sh BUILD_DIR APP_ID
# Makes the Debian package from the build and checks its file list and the
# dependencies that the game cannot run without.
set -eu
build=$1
id=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  exit 1
fi
deb=$(ls "$out"/suanshu_*.deb)
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$out/files"

status=0
for file in \
  /usr/bin/suanshu /usr/lib/suanshu/libsuanshu_report.so \
  /usr/share/suanshu/Set/Basic.dat /usr/share/suanshu/Set/Money.dat \
  /usr/share/suanshu/Set/AddItem.Dat /usr/share/suanshu/Set/AddSet.Dat \
  /usr/share/suanshu/Set/DecItem.Dat /usr/share/suanshu/Set/DecSet.Dat \
  /usr/share/suanshu/Pictures/Back.bmp /usr/share/suanshu/Pictures/Animation.txt \
  /usr/share/suanshu/Sound/WoollyThink.wav /usr/share/suanshu/Sound/OldSheepYes.wav \
  /usr/share/suanshu/help/index.html /usr/share/suanshu/help/screenshot.png \
  "/usr/share/applications/$id.desktop" \
  "/usr/share/metainfo/$id.metainfo.xml" \
  "/usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "/usr/share/icons/hicolor/48x48/apps/$id.png" \
  "/usr/share/icons/hicolor/256x256/apps/$id.png"; do
  if ! grep -qx "$file" "$out/files"; then
    echo "missing from the package: $file"
    status=1
  fi
done
# Nothing but the game: no tests, benchmarks or tools.
if grep -q '^/usr/bin/.' "$out/files" && [ "$(grep -c '^/usr/bin/.' "$out/files")" -ne 1 ]; then
  echo "more than the game in /usr/bin:"
  grep '^/usr/bin/.' "$out/files"
  status=1
fi

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libopenal1 libsndfile1 fonts-noto-cjk fonts-comic-neue libqt6svg6 libqt6charts6; do
  case ", $depends," in
    *", $package "* | *", $package,"*) ;;
    *) echo "not a dependency: $package (Depends: $depends)"; status=1 ;;
  esac
done
exit $status
