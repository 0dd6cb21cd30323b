#!/bin/bash
# Screenshots of the real game window on a virtual X display.
#
#   tools/screenshots.sh BUILD_DIR OUT_DIR [WIDTHxHEIGHT ...]
#
# For each screen size (default 1024x768 and 1920x1080) it starts Xvfb,
# runs BUILD_DIR/suanshu from a scratch copy of its run-time folder (so the
# build's ledger and settings stay untouched), and saves OUT_DIR/<shot>-<size>.png
# for every shot of take_shots below. Installs Xvfb, xdotool and ImageMagick
# when they are missing.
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
    Xvfb "$DISPLAY" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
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
    "$run_dir/suanshu" >"$out/game-$size.log" 2>&1 &
    game_pid=$!
}

# Helpers for take_shots. Coordinates are screen pixels.
pause() { sleep "$1"; }
shot() { import -window root "$out/$1-$size.png"; echo "$out/$1-$size.png"; }
click() { xdotool mousemove "$1" "$2" click 1; }
press() { xdotool key "$1"; }

# Screen positions of the number pad and the command buttons, as the main
# window lays them out for this screen size.
digit_at() { # digit -> "x y"
    local w=${size%x*} h=${size#*x} d=$1
    local left=$(( (w - 665) / 2 )) top=$(( h - 105 ))
    [ "$left" -lt 293 ] && left=293 # moved right of the coin count on narrow screens
    local index=$(( (d + 9) % 10 ))
    echo $(( left + 64 + (index % 5) * 51 + 22 )) $(( top + (index < 5 ? 8 : 56) + 22 ))
}
type_digits() { local d; for d in $(echo "$1" | grep -o .); do click $(digit_at "$d"); pause 0.2; done; }
submit() {
    local w=${size%x*} h=${size#*x}
    local left=$(( (w - 665) / 2 )); [ "$left" -lt 293 ] && left=293
    click $(( left + 354 )) $(( h - 105 + 53 ))
}
command_button() { local w=${size%x*}; click $(( w - 39 )) "$1"; } # 33 exit, 77 settings, 121 about

# What to photograph once the game runs; extend here with clicks and keys.
take_shots() {
    pause 3
    shot start
    pause 6.5 # no progress for 5 s: the hint fades in over 3 s
    shot hint
    type_digits 12
    submit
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
    start_display
    start_game
    take_shots
    stop_all
done
