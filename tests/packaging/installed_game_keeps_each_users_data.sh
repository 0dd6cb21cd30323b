#!/bin/sh
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# installed_game_keeps_each_users_data.sh BUILD_DIR SOURCE_DIR
# Installs the game into a prefix and starts it as two users with homes of
# their own: each gets the shipped first contents at first start, keeps their
# own coins after that and through a reinstall, and the prefix is never
# written.
set -eu
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
start_game() { # HOME of the player
  env -u XDG_DATA_HOME HOME="$1" QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null \
    timeout 3 "$work/prefix/games/suanshu" >/dev/null 2>&1 || true
}
fail() {
  echo "$*"
  exit 1
}
set_of() { echo "$work/$1/.local/share/suanshu/Set"; }

for user in anna ben; do
  mkdir -p "$work/$user"
  start_game "$work/$user"
  for file in "$source"/data/Set/*; do
    cmp -s "$file" "$(set_of $user)/$(basename "$file")" || fail "$user's first start lacks $(basename "$file")"
  done
done

printf '我=12,34\r\n' >"$(set_of anna)/Money.dat"
start_game "$work/anna"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
start_game "$work/anna"
[ "$(cat "$(set_of anna)/Money.dat")" = "$(printf '我=12,34\r\n')" ] || fail "anna's coins were replaced"
cmp -s "$source/data/Set/Money.dat" "$(set_of ben)/Money.dat" || fail "ben's ledger changed with anna's"
cmp -s "$source/data/Set/Money.dat" "$work/prefix/share/suanshu/Set/Money.dat" || fail "the prefix was written"
