#!/bin/bash
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's budget on a real (virtual) screen: time from launch to the first
# painted scene, CPU while the game sits in play, and resident memory, each
# beside an empty Qt Widgets window's (BUILD_DIR/tools/empty_window) on the
# same screen in the same run.
#
#   tools/measure_budget.sh BUILD_DIR [SECONDS] [WIDTHxHEIGHT[@DESKTOP_FACTOR]]
#
# Runs BUILD_DIR/suanshu from a scratch copy of its run-time folder on an
# Xvfb display (1024x768 unless given; 3840x2160@2 runs both programs with
# QT_SCALE_FACTOR=2), with the game's first settings and ledger.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
suanshu_install xvfb xdotool libx11-dev

build=$(realpath "${1:?usage: $0 BUILD_DIR [SECONDS]}")
seconds=${2:-30}
size=${3:-1024x768}
screen=${size%@*}
desktop=1
[ "$size" != "$screen" ] && desktop=${size#*@}
export QT_SCALE_FACTOR=$desktop
root=$(realpath "$(dirname "$0")/..")
run_dir=$(mktemp -d)
display=:$(( 150 + RANDOM % 50 ))
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$run_dir"
}
trap cleanup EXIT

cp -r "$build/suanshu" "$build/Pictures" "$build/Sound" "$run_dir/"
cp -r "$root/data/Set" "$run_dir/"
Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# A pixel of the sky in the scene (screen 400, 40 at 1024x768) turns from
# black to the picture once the first frame is painted; tools/first_frame
# starts the game and reads that pixel every millisecond. The scene's place
# follows the window's layout: units of the 1024 x 768 screen it was made
# for, each `fill` window pixels.
read -r sky_x sky_y <<<"$(awk -v w="${screen%x*}" -v h="${screen#*x}" -v q="$desktop" 'BEGIN {
    f = w / q / 1024; g = h / q / 768; if (g < f) f = g; if (f < 1) f = 1
    uw = int(w / q / f + 0.5); uh = int(h / q / f + 0.5)
    x = int((uw - 800) / 2); y = int((uh - 600 - 105) / 2)
    if (x < 139) x = 149
    if (uh - 163 < y + 600) y = uh - 163 - 600
    print int((x + 251) * f * q + 0.5), int((y + 35) * f * q + 0.5) }')"
g++ -O2 -std=c++20 "$root/tools/first_frame.cpp" -o "$run_dir/first_frame" -lX11

# The game keeps the pictures it scaled for this screen in its cache folder,
# here the run's own: its first start scales them, later starts read them.
export XDG_CACHE_HOME=$run_dir/cache
(cd "$run_dir" && exec ./first_frame "$sky_x" "$sky_y" ./suanshu) >"$run_dir/first_start.txt" 2>/dev/null &
for _ in $(seq 200); do grep -q "first painted frame" "$run_dir/first_start.txt" && break; sleep 0.1; done
first_pid=$(sed -n 's/^pid //p' "$run_dir/first_start.txt")
sleep 2 # until the scaled pictures are kept
echo "game's first start, $(grep "first painted frame" "$run_dir/first_start.txt" || echo "first painted frame: not seen")"
[ -n "$first_pid" ] && kill "$first_pid" 2>/dev/null
sleep 0.5

# The reference first: an empty window painted at once, on the same screen.
(cd "$run_dir" && exec ./first_frame "$sky_x" "$sky_y" "$build/tools/empty_window") >"$run_dir/empty.txt" 2>/dev/null &
for _ in $(seq 200); do grep -q "first painted frame" "$run_dir/empty.txt" && break; sleep 0.1; done
empty_pid=$(sed -n 's/^pid //p' "$run_dir/empty.txt")
sleep 2
echo "empty Qt window, $(grep "first painted frame" "$run_dir/empty.txt" || echo "first painted frame: not seen")"
[ -n "$empty_pid" ] && grep -E 'VmRSS' "/proc/$empty_pid/status" | sed 's/^/empty Qt window, memory: /'
[ -n "$empty_pid" ] && kill "$empty_pid" 2>/dev/null
sleep 0.5

(cd "$run_dir" && exec ./first_frame "$sky_x" "$sky_y" ./suanshu) >"$run_dir/first_frame.txt" 2>/dev/null &
for _ in $(seq 200); do grep -q "first painted frame" "$run_dir/first_frame.txt" && break; sleep 0.1; done
game_pid=$(sed -n 's/^pid //p' "$run_dir/first_frame.txt")
echo "game, $(grep "first painted frame" "$run_dir/first_frame.txt" || echo "first painted frame: not seen")"
[ -n "$game_pid" ] || { echo "the game did not start"; exit 1; }

sleep 3 # past the start-up work
ticks_per_second=$(getconf CLK_TCK)
cpu_before=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
sleep "$seconds"
cpu_after=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
awk -v t=$(( cpu_after - cpu_before )) -v hz="$ticks_per_second" -v s="$seconds" \
    'BEGIN { printf "CPU in play: %.2f %% of one core over %d s\n", 100 * t / hz / s, s }'
grep -E 'VmRSS|VmHWM' "/proc/$game_pid/status" | sed 's/^/memory: /'
echo
"$(dirname "$0")/memory_map.sh" "$game_pid"
