#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the fuzz targets of fuzz/ one after another, each for the given time,
# and prints a table: target, executions, executions per second, findings.
# Usage: tools/fuzz.sh [-t SECONDS_PER_TARGET] [TARGET...]   (default 300 s, all)
# A finding is left as build-fuzz/runs/TARGET/crash-* (or leak-, timeout-,
# oom-); replay it with build-fuzz/fuzz/TARGET_fuzz FILE. Inputs that reach
# new code are kept in build-fuzz/runs/TARGET/corpus, not in the project.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

seconds=300
while getopts "t:" option; do
  case $option in
    t) seconds=$OPTARG ;;
    *) sed -n '4p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    targets+=("$name")
  done
fi

suanshu_install_fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# The record's targets write and sync a database file for every input: in
# memory that costs little, on a disk it slows them tenfold.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

rows=()
for name in "${targets[@]}"; do
  run=build-fuzz/runs/$name
  mkdir -p "$run/corpus"
  rm -f "$run"/crash-* "$run"/leak-* "$run"/timeout-* "$run"/oom-*
  echo "fuzzing $name for $seconds s" >&2
  start=$(date +%s)
  # No leak checks, per input or at the end: Qt's font caches (fontconfig)
  # live to the end of the process and would read as a leak.
  ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "build-fuzz/fuzz/${name}_fuzz" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -detect_leaks=0 \
    -print_final_stats=1 -artifact_prefix="$run/" \
    "$run/corpus" "fuzz/corpus/$name" >"$run/log" 2>&1 || true
  elapsed=$(( $(date +%s) - start ))
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log" | tail -1)
  runs=${runs:-0}
  findings=$(find "$run" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  rows+=("$(printf '%-18s %12s %10s %10s %9s' "$name" "$runs" "$(( runs / (elapsed > 0 ? elapsed : 1) ))" "$findings" "$elapsed")")
done

printf '%-18s %12s %10s %10s %9s\n' target executions "per s" findings seconds
printf '%s\n' "${rows[@]}"
