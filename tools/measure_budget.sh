#!/bin/bash
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's budget on a real (virtual) screen: time from launch to the first
# painted scene, CPU while the game sits in play, and resident memory, each
# beside an empty Qt Widgets window's (BUILD_DIR/tools/empty_window) on the
# same screen in the same run.
#
#   tools/measure_budget.sh BUILD_DIR [SECONDS] [WIDTHxHEIGHT[@DESKTOP_FACTOR]] [ROUNDS]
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
rounds=${4:-1}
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
# starts the game and reads that pixel every millisecond. The game paints its
# scene first and makes its controls right after: a pixel of the player's
# picture at the top left tells when they are on the screen too. The places
# follow the window's layout: units of the 1024 x 768 screen it was made
# for, each `fill` window pixels.
read -r sky_x sky_y who_x who_y <<<"$(awk -v w="${screen%x*}" -v h="${screen#*x}" -v q="$desktop" 'BEGIN {
    f = w / q / 1024; g = h / q / 768; if (g < f) f = g; if (f < 1) f = 1
    uw = int(w / q / f + 0.5); uh = int(h / q / f + 0.5)
    x = int((uw - 800) / 2); y = int((uh - 600 - 105) / 2)
    if (x < 139) x = 149
    if (uh - 163 < y + 600) y = uh - 163 - 600
    print int((x + 251) * f * q + 0.5), int((y + 35) * f * q + 0.5), int(74 * f * q + 0.5), int(70 * f * q + 0.5) }')"
g++ -O2 -std=c++20 "$root/tools/first_frame.cpp" -o "$run_dir/first_frame" -lX11

# Starts PROGRAM under tools/first_frame and waits for its first painted
# frame: its milliseconds in $start_ms ("-" when none showed), and for the
# game the time its controls showed in $controls_ms. It is left running,
# its process id in $started.
started=""
time_start() {
    local out=$run_dir/start.txt also=() wanted="first painted frame"
    if [ "$1" = ./suanshu ]; then also=(--also "$who_x" "$who_y"); wanted="second pixel painted"; fi
    (cd "$run_dir" && exec ./first_frame "$sky_x" "$sky_y" "${also[@]}" "$1") >"$out" 2>/dev/null &
    for _ in $(seq 200); do grep -q "$wanted" "$out" && break; sleep 0.1; done
    started=$(sed -n 's/^pid //p' "$out")
    start_ms=$(sed -n 's/^first painted frame: \([0-9]*\) ms.*/\1/p' "$out")
    start_ms=${start_ms:--}
    controls_ms=$(sed -n 's/^second pixel painted: \([0-9]*\) ms.*/\1/p' "$out")
    controls_ms=${controls_ms:--}
}
stop_started() {
    [ -n "$started" ] && kill "$started" 2>/dev/null
    sleep 0.5
}
median() { printf "%s\n" "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The game keeps the pictures it drew for this screen in its cache folder,
# here the run's own: its first start draws them, later starts read them.
export XDG_CACHE_HOME=$run_dir/cache
time_start ./suanshu
sleep 2 # until the pictures are kept
stop_started
echo "game's first start, first painted frame: $start_ms ms after launch"

# Then the empty window and the game in turns, ROUNDS times (a first frame
# varies from run to run with the machine's load); the medians count.
empty_ms=(); game_ms=(); controls=()
for round in $(seq "$rounds"); do
    time_start "$build/tools/empty_window"
    empty_ms+=("$start_ms")
    sleep 1
    [ "$round" = "$rounds" ] && [ -n "$started" ] &&
        grep -E 'VmRSS' "/proc/$started/status" | sed 's/^/empty Qt window, memory: /'
    stop_started
    [ "$round" = "$rounds" ] && break
    time_start ./suanshu
    game_ms+=("$start_ms")
    controls+=("$controls_ms")
    sleep 1
    stop_started
done
echo "empty Qt window, first painted frame: $(median "${empty_ms[@]}") ms after launch (${empty_ms[*]})"

time_start ./suanshu
game_pid=$started
game_ms+=("$start_ms")
controls+=("$controls_ms")
echo "game, first painted frame: $(median "${game_ms[@]}") ms after launch (${game_ms[*]})"
echo "game, its controls shown: $(median "${controls[@]}") ms after launch (${controls[*]})"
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
