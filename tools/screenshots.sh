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
    "$run_dir/suanshu" >"$out/game-$size.log" 2>&1 &
    game_pid=$!
}

# Helpers for take_shots. Coordinates are screen pixels.
pause() { sleep "$1"; }
shot() { import -window root "$out/$1-$size.png"; echo "$out/$1-$size.png"; }
click() { xdotool mousemove "$1" "$2" click 1; }
press() { xdotool key "$1"; }

# What to photograph once the game runs; extend here with clicks and keys.
take_shots() {
    pause 3
    shot start
}

for size in "$@"; do
    start_display
    start_game
    take_shots
    stop_all
done
