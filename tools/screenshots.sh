#!/bin/bash
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the real game window on a virtual X display.
#
#   tools/screenshots.sh BUILD_DIR OUT_DIR [WIDTHxHEIGHT[@DESKTOP_FACTOR] ...]
#
# For each screen size (default 1024x768 and 1920x1080) it starts Xvfb,
# runs BUILD_DIR/suanshu from a scratch copy of its run-time folder (so the
# build's ledger and settings stay untouched), with QT_SCALE_FACTOR set to
# the desktop factor when one is given (3840x2160@2), and saves
# OUT_DIR/<shot>-<size>.png for every shot of take_shots below, with the
# blackboard and a character cut out at full size. Installs Xvfb, xdotool
# and ImageMagick when they are missing.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
suanshu_install xvfb xdotool imagemagick

if [ $# -lt 2 ]; then
    echo "usage: $0 BUILD_DIR OUT_DIR [WIDTHxHEIGHT ...]" >&2
    exit 2
fi
build=$(realpath "$1")
out=$(realpath -m "$2")
shift 2
if [ $# -eq 0 ]; then
    set -- 1024x768 1920x1080
fi
[ -x "$build/suanshu" ] || { echo "no game at $build/suanshu" >&2; exit 1; }
mkdir -p "$out"

xvfb_pid=""
game_pid=""
run_dir=""
size=""
screen=""  # WIDTHxHEIGHT of the display
desktop=1  # QT_SCALE_FACTOR

stop_all() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    if [ -n "$run_dir" ]; then rm -rf "$run_dir"; fi
    game_pid=""
    xvfb_pid=""
    run_dir=""
}
trap stop_all EXIT

free_display() {
    local n
    for n in $(seq 91 140); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
            echo ":$n"
            return
        fi
    done
    echo "no free X display" >&2
    exit 1
}

start_display() {
    export DISPLAY
    DISPLAY=$(free_display)
    Xvfb "$DISPLAY" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    local i
    for i in $(seq 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return
        sleep 0.1
    done
    echo "Xvfb did not start on $DISPLAY" >&2
    exit 1
}

start_game() {
    run_dir=$(mktemp -d)
    local part
    for part in suanshu Set Pictures Sound; do
        if [ -e "$build/$part" ]; then cp -r "$build/$part" "$run_dir/"; fi
    done
    # Known settings: step-by-step addition whose sum is always 12, so the
    # answer is known and the make-ten hint falls due on the ones column.
    printf 'Children=0\r\nAlg=0,\r\nHint=1\r\nMultiStep=1\r\n' >"$run_dir/Set/Basic.dat"
    printf '1\xce\xbb\xca\xfd+1\xce\xbb\xca\xfd=12(1\xd3\xb2\xb1\xd2)\r\n' >"$run_dir/Set/AddSet.Dat"
    QT_SCALE_FACTOR=$desktop "$run_dir/suanshu" >"$out/game-$size.log" 2>&1 &
    game_pid=$!
}

# Helpers for take_shots. Coordinates are screen pixels.
pause() { sleep "$1"; }
shot() { import -window root "$out/$1-$size.png"; echo "$out/$1-$size.png"; }
click() { xdotool mousemove "$1" "$2" click 1; }
press() { xdotool key "$1"; }

# The window lays its controls out in units of the screen it was designed
# for (1024 x 768): a unit is `fill` window pixels, and a window pixel is
# `desktop` screen pixels.
fill() {
    awk -v w="${screen%x*}" -v h="${screen#*x}" -v q="$desktop" \
        'BEGIN { f = w / q / 1024; g = h / q / 768; if (g < f) f = g; if (f < 1) f = 1; print f }'
}
units() { # screen pixels -> units
    awk -v p="$1" -v q="$desktop" -v f="$(fill)" 'BEGIN { print int(p / q / f + 0.5) }'
}
at() { # units x y -> screen pixels "x y"
    awk -v x="$1" -v y="$2" -v q="$desktop" -v f="$(fill)" 'BEGIN { print int(x * f * q + 0.5), int(y * f * q + 0.5) }'
}
pad_left() { # the number pad's left edge, in units
    local w; w=$(units "${screen%x*}")
    local left=$(( (w - 665) / 2 ))
    [ "$left" -lt 293 ] && left=293 # moved right of the coin count on narrow screens
    echo "$left"
}
pad_top() { echo $(( $(units "${screen#*x}") - 105 )); }
digit_at() { # digit -> "x y"
    local index=$(( ($1 + 9) % 10 ))
    at $(( $(pad_left) + 64 + (index % 5) * 51 + 22 )) $(( $(pad_top) + (index < 5 ? 8 : 56) + 22 ))
}
type_digits() { local d; for d in $(echo "$1" | grep -o .); do click $(digit_at "$d"); pause 0.2; done; }
submit() { click $(at $(( $(pad_left) + 354 )) $(( $(pad_top) + 53 ))); }
command_button() { click $(at $(( $(units "${screen%x*}") - 39 )) "$1"); } # 33 exit, 77 settings, 121 about
# The scene's origin, in units, as the scene works it out beside the controls.
scene_origin() {
    local w h x y
    w=$(units "${screen%x*}")
    h=$(units "${screen#*x}")
    x=$(( (w - 800) / 2 )); y=$(( (h - 600 - 105) / 2 ))
    [ "$x" -lt 139 ] && x=149
    [ $(( h - 163 )) -lt $(( y + 600 )) ] && y=$(( h - 163 - 600 ))
    echo "$x $y"
}
cut_out() { # NAME LEFT TOP WIDTH HEIGHT (units within the scene): a part of the last shot at full size
    local origin x y right bottom
    origin=$(scene_origin)
    read -r x y <<<"$(at $(( ${origin% *} + $2 )) $(( ${origin#* } + $3 )))"
    read -r right bottom <<<"$(at $(( ${origin% *} + $2 + $4 )) $(( ${origin#* } + $3 + $5 )))"
    convert "$out/$last-$size.png" -crop "$(( right - x ))x$(( bottom - y ))+$x+$y" +repage "$out/$1-$size.png"
    echo "$out/$1-$size.png"
}

# What to photograph once the game runs; extend here with clicks and keys.
take_shots() {
    pause 3
    shot start
    pause 6.5 # no progress for 5 s: the hint fades in over 3 s
    shot hint
    last=hint
    cut_out board 280 115 240 280
    cut_out sheep 120 300 150 170
    # The answer, 12: a click on the pad, then the keyboard and Enter.
    type_digits 1
    press 2
    press Return
    pause 0.8
    shot right-answer
    pause 4 # the reactions end and a new problem is set
    type_digits 99
    submit
    pause 1.3
    shot wrong-answer
    pause 1.2 # the lamb slumps, thinks and cheers the child on
    shot wrong-answer-late
    pause 2
    command_button 77
    pause 1
    shot settings
    press Escape
    pause 0.5
    command_button 121
    pause 1
    shot about
    press Escape
}

for size in "$@"; do
    screen=${size%@*}
    desktop=1
    [ "$size" != "$screen" ] && desktop=${size#*@}
    start_display
    start_game
    take_shots
    stop_all
done
