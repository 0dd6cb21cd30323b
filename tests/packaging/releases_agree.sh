#!/bin/sh
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# releases_agree.sh SOURCE_DIR METAINFO PROJECT_VERSION
# The Debian changelog and the software-centre description list the same
# releases, and the newest is the version the build calls itself.
set -eu
source=$1
metainfo=$2
version=$3

# The template's trailer names no maintainer yet, so it is read by its
# heading lines: "suanshu (VERSION) DISTRIBUTION; urgency=...".
headings=$(sed -n 's/^[a-z0-9][a-z0-9.+-]* (\([^)]*\)).*/\1/p' "$source/debian/changelog.in")
changelog=$(echo "$headings" | sort -V)
releases=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | sort -V)
newest=$(echo "$headings" | head -n 1)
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
