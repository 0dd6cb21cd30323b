#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game as ./play does and runs every benchmark of bench/ (never
# run by ctest). Arguments go to each benchmark, e.g. --benchmark_filter=Frame.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
suanshu_install
suanshu_build
for source in bench/*.cpp; do
  name=$(basename "$source" .cpp)
  echo "== $name"
  QT_QPA_PLATFORM=offscreen "build/bench/$name" "$@"
done
