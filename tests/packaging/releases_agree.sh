#!/bin/sh
# releases_agree.sh SOURCE_DIR METAINFO PROJECT_VERSION
# The Debian changelog and the software-centre description list the same
# releases, and the newest is the version the build calls itself.
set -eu
source=$1
metainfo=$2
version=$3

changelog=$(dpkg-parsechangelog -l "$source/debian/changelog.in" --all -S Version | sort -V)
releases=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | sort -V)
newest=$(dpkg-parsechangelog -l "$source/debian/changelog.in" -S Version)
status=0
if [ "$changelog" != "$releases" ]; then
  echo "debian/changelog.in has releases: $(echo $changelog); the description has: $(echo $releases)"
  status=1
fi
if [ "$newest" != "$version" ]; then
  echo "the newest release is $newest, the build is version $version"
  status=1
fi
exit $status
