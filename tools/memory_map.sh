#!/bin/bash
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Where a running game's resident memory goes, from /proc/PID/smaps:
#
#   tools/memory_map.sh PID
#
# Prints resident kB by kind of mapping: the program, shared libraries, font
# files, Qt's shared-memory pixel buffers (the window's back store), the heap
# (brk and anonymous mappings, where pictures, the back buffer and Qt's caches
# live), stacks and the rest; then the ten largest anonymous mappings and
# libraries, which name the big items.
set -euo pipefail
pid=${1:?usage: $0 PID}
exe=$(readlink "/proc/$pid/exe")

awk -v exe="$exe" '
/^[0-9a-f]+-[0-9a-f]+ / {
    range = $1; name = ""
    for (i = 6; i <= NF; ++i) name = name (i > 6 ? " " : "") $i
    split(range, ends, "-")
    if (name == exe) kind = "program"
    else if (name ~ /\.(ttf|ttc|otf|pfb|otc)$/) kind = "fonts"
    else if (name ~ /\.so(\.[0-9]+)*$/) kind = "libraries"
    else if (name ~ /SYSV|shmem|memfd|\/dev\/shm/) kind = "shared pixel buffers"
    else if (name == "[heap]") kind = "heap"
    else if (name == "") kind = "heap"
    else if (name ~ /^\[stack/) kind = "stack"
    else kind = "other"
    next
}
/^Rss:/ {
    rss[kind] += $2; total += $2
    if (kind == "heap" && name == "") anon[range] += $2
    if (kind == "libraries" || kind == "fonts") file[name] += $2
}
END {
    n = split("program|libraries|fonts|shared pixel buffers|heap|stack|other", kinds, "|")
    for (i = 1; i <= n; ++i) printf "%-22s %7d kB\n", kinds[i], rss[kinds[i]]
    printf "%-22s %7d kB\n", "total", total
    print "\nlargest anonymous mappings (kB):"
    cmd = "sort -rn | head -10"
    for (r in anon) if (anon[r] > 0) printf "%7d %s\n", anon[r], r | cmd
    close(cmd)
    print "\nlargest libraries and fonts (kB):"
    for (f in file) if (file[f] > 0) printf "%7d %s\n", file[f], f | cmd
    close(cmd)
}' "/proc/$pid/smaps"
