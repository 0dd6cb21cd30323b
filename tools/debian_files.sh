#!/bin/sh
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes debian/control and debian/changelog from their .in files, naming as
# maintainer the person who builds the package, as Debian's own tools do:
# DEBFULLNAME (else NAME, else the account's full name) and DEBEMAIL (else
# EMAIL, else the account's address on this computer).
set -eu
cd "$(dirname "$0")/.."

name=${DEBFULLNAME:-${NAME:-}}
email=${DEBEMAIL:-${EMAIL:-}}
# DEBEMAIL may hold "Full Name <address>".
case $email in
  *"<"*">"*)
    [ -n "$name" ] || name=$(printf '%s' "$email" | sed 's/ *<.*//')
    email=$(printf '%s' "$email" | sed 's/.*<\(.*\)>.*/\1/') ;;
esac
user=$(id -un)
if [ -z "$name" ]; then
  name=$(getent passwd "$user" | cut -d: -f5 | cut -d, -f1)
  [ -n "$name" ] || name=$user
fi
if [ -z "$email" ]; then
  host=$(cat /etc/mailname 2>/dev/null || hostname --fqdn 2>/dev/null || hostname)
  email="$user@$host"
  echo "DEBEMAIL is not set: the package names $name <$email> as its maintainer." >&2
fi
# Escaped for the sed replacement below.
maintainer=$(printf '%s <%s>' "$name" "$email" | sed 's/[&|\\]/\\&/g')

for file in control changelog; do
  sed "s|@MAINTAINER@|$maintainer|" "debian/$file.in" >"debian/$file.new"
  mv "debian/$file.new" "debian/$file"
done
