#!/bin/bash
# The game's budget on a real (virtual) screen: time from launch to the first
# painted scene, CPU while the game sits in play, and resident memory.
#
#   tools/measure_budget.sh BUILD_DIR [SECONDS]
#
# Runs BUILD_DIR/suanshu from a scratch copy of its run-time folder on a
# 1024x768 Xvfb display, with the game's first settings and ledger.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
suanshu_install xvfb xdotool libx11-dev

build=$(realpath "${1:?usage: $0 BUILD_DIR [SECONDS]}")
seconds=${2:-30}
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
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# A pixel of the sky in the scene (window 400, 40 on this screen) turns from
# black to the picture once the first frame is painted; tools/first_frame
# starts the game and reads that pixel every millisecond.
g++ -O2 -std=c++20 "$root/tools/first_frame.cpp" -o "$run_dir/first_frame" -lX11
(cd "$run_dir" && exec ./first_frame 400 40 ./suanshu) >"$run_dir/first_frame.txt" 2>/dev/null &
for _ in $(seq 200); do grep -q "first painted frame" "$run_dir/first_frame.txt" && break; sleep 0.1; done
game_pid=$(sed -n 's/^pid //p' "$run_dir/first_frame.txt")
grep "first painted frame" "$run_dir/first_frame.txt" || echo "first painted frame: not seen"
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
