#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives every source file of the repository its copyright and licence lines.

  spdx_headers.py [--check]

Adds the two lines below, in the file's own comment syntax, at the top of
each tracked file that lacks them (after a "#!" line, which must stay first).
Files that cannot carry a comment (pictures, clips, data, generated tables)
are listed in .reuse/dep5 instead and left alone here. Running it twice
changes nothing. With --check it only lists the files that lack the lines
and fails when there are any.
"""
import fnmatch
import pathlib
import subprocess
import sys

# Spelled in pieces so that tools reading this file for its own licence do
# not take these strings for it.
LICENCE_TAG = "SPDX-" + "License-Identifier:"
COPYRIGHT = "SPDX-" + "FileCopyrightText: 2026 Qorvane"
LICENCE = LICENCE_TAG + " GPL-3.0-or-later"

SLASHES = (".cpp", ".h")
HASHES = (".py", ".sh", ".cmake", ".txt")
MANUAL_PAGES = (".6",)
# Scripts without an extension, named by their path.
HASH_SCRIPTS = ("check", "play", ".ci/run", "debian/rules")


def tracked_files(root):
    listed = subprocess.run(["git", "-C", str(root), "ls-files", "-z"], check=True,
                            capture_output=True).stdout.decode().split("\0")
    return [name for name in listed if name and (root / name).is_file()]


def dep5_patterns(root):
    """The Files: patterns of .reuse/dep5 ("*" matches across folders)."""
    patterns, in_files = [], False
    for line in (root / ".reuse" / "dep5").read_text(encoding="utf-8").splitlines():
        if line.startswith("Files:"):
            in_files = True
            patterns += line[len("Files:"):].split()
        elif in_files and line.startswith((" ", "\t")):
            patterns += line.split()
        else:
            in_files = False
    return patterns


def comment_marker(name):
    if name.endswith(MANUAL_PAGES):
        return '.\\"'
    if name.endswith(SLASHES):
        return "//"
    if name.endswith(HASHES) or name in HASH_SCRIPTS:
        return "#"
    return None


def has_header(text):
    head = "\n".join(text.splitlines()[:8])
    return LICENCE_TAG in head


def with_header(text, marker):
    header = f"{marker} {COPYRIGHT}\n{marker} {LICENCE}\n"
    if text.startswith("#!"):
        first, _, rest = text.partition("\n")
        return f"{first}\n{header}{rest}"
    return header + text


def main():
    check_only = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not check_only:
        sys.exit(__doc__)
    root = pathlib.Path(__file__).resolve().parent.parent
    covered = dep5_patterns(root)
    lacking, unknown = [], []
    for name in tracked_files(root):
        if name.startswith(("LICENSES/", ".reuse/")) or any(fnmatch.fnmatchcase(name, p) for p in covered):
            continue
        path = root / name
        with open(path, encoding="utf-8", newline="") as file:
            text = file.read()
        if has_header(text):
            continue
        marker = comment_marker(name)
        if marker is None:
            unknown.append(name)
            continue
        lacking.append(name)
        if not check_only:
            with open(path, "w", encoding="utf-8", newline="") as file:
                file.write(with_header(text, marker))
    for name in unknown:
        print(f"{name}: no comment syntax known; add it to .reuse/dep5 or to this script")
    for name in lacking:
        print(f"{name}: {'lacks the lines' if check_only else 'lines added'}")
    sys.exit(1 if unknown or (check_only and lacking) else 0)


if __name__ == "__main__":
    main()
