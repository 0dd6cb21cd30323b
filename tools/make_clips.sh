#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the seven voice clips of the characters into data/Sound/ or the folder
# given, with tools/synth_clips.py, then prints their measures. The clips are
# kept in the project, so the game needs neither tool; run this again only to
# change a voice. The same sources give the same bytes every time.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/setup.sh"
suanshu_install python3-numpy

out=${1:-"$here/../data/Sound"}
# Debian's own python3 carries numpy; a python3 earlier on PATH may not.
/usr/bin/python3 "$here/synth_clips.py" "$out"
/usr/bin/python3 "$here/measure_clips.py" "$out"
