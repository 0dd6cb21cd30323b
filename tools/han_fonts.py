#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's own Han faces: Noto Sans CJK SC cut down to the characters that
the game's texts use, so the window never maps the 20 MB system files for
them. A character outside the cut (a player's name, say) still shows: the
text falls back to the system face for it.

  han_fonts.py chars OUT.txt FILE...   the non-ASCII characters of the files
                                       (UTF-8 sources; .dat files are GBK);
                                       OUT.txt is rewritten only on a change
  han_fonts.py cut CHARS.txt OUT_DIR   SuanshuHan-Regular.otf and -Bold.otf
"""
import pathlib
import subprocess
import sys

FAMILY = "Suanshu Han"


def characters(paths):
    found = set()
    for path in paths:
        data = pathlib.Path(path).read_bytes()
        encoding = "gbk" if path.lower().endswith(".dat") else "utf-8"
        found.update(c for c in data.decode(encoding, errors="ignore") if ord(c) > 0x7F)
    return "".join(sorted(found))


def write_if_changed(path, text):
    out = pathlib.Path(path)
    if out.exists() and out.read_text(encoding="utf-8") == text:
        return
    out.write_text(text, encoding="utf-8")


def system_face(style):
    found = subprocess.run(["fc-match", "-f", "%{file}\n%{index}", f"Noto Sans CJK SC:style={style}"],
                           check=True, capture_output=True, text=True).stdout.split("\n")
    return found[0], int(found[1])


def cut(text, style, out):
    from fontTools import subset, ttLib

    path, index = system_face(style)
    font = ttLib.TTFont(path, fontNumber=index)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["*"]
    options.notdef_outline = True
    cutter = subset.Subsetter(options)
    cutter.populate(text=text)
    cutter.subset(font)
    # A name of its own, so the cut never stands in for the whole system face.
    names = {1: FAMILY, 16: FAMILY, 4: f"{FAMILY} {style}", 6: f"{FAMILY.replace(' ', '')}-{style}"}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
    font.save(out)


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "chars":
        write_if_changed(sys.argv[2], characters(sys.argv[3:]))
    elif len(sys.argv) == 4 and sys.argv[1] == "cut":
        text = pathlib.Path(sys.argv[2]).read_text(encoding="utf-8")
        out_dir = pathlib.Path(sys.argv[3])
        out_dir.mkdir(parents=True, exist_ok=True)
        for style in ("Regular", "Bold"):
            cut(text, style, str(out_dir / f"SuanshuHan-{style}.otf"))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
