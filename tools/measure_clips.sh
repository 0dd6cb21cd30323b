#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game's clips and the overlap of the reactions of one answer in
# the real mixed output of the sound player (OpenAL Soft's wave backend).
#
#   tools/measure_clips.sh BUILD_DIR
#
# Builds the recorder, records a right and a wrong answer from BUILD_DIR's
# Sound/ folder, and prints what tools/measure_clips.py finds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/setup.sh"
suanshu_install python3-numpy

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$(realpath "$1")
cmake --build "$build" --target record_reactions game_data >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for answer in yes no; do
    "$build/tests/sound/record_reactions" "$build" "$answer" "$work/$answer.wav"
done
/usr/bin/python3 "$here/measure_clips.py" "$build/Sound" "$work/yes.wav" "$work/no.wav"
