#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the hand-made seed inputs of fuzz/corpus/ and copies the shipped
data files beside them. Run from the project folder after a build (the BMP
seed is the smallest rendered picture in build/Pictures). Inputs kept from
fuzzing runs are added to the corpus by hand and are not touched here."""
import os
import shutil
import struct
import wave
import io

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CORPUS = os.path.join(ROOT, "fuzz", "corpus")


def gbk(text):
    return text.encode("gbk")


def put(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("ascii"))


def shipped(target, *paths):
    for path in paths:
        with open(os.path.join(ROOT, path), "rb") as f:
            put(target, "shipped-" + os.path.basename(path), f.read())


def crlf(*lines):
    return b"".join((l if isinstance(l, bytes) else gbk(l)) + b"\r\n" for l in lines)


# Edge cases every line reader meets.
COMMON = {
    "empty": b"",
    "no-final-break": b"a=1,2\r\nb=3,4",
    "lone-cr": b"a=1,2\rb=3,4\r",
    "lone-lf": b"a=1,2\nb=3,4\n",
    "nul-inside": b"a=1,2\r\nb\x00=3,4\r\nc=5,6\r\n",
    "invalid-gbk": b"\x81\r\n\xff\xfe\x80\r\n\x81\x7f\r\n\xa1",
    "long-line": b"x" * 20000 + b"\r\n",
}


def seeds_numbers():
    for i, text in enumerate([b"0", b"-2147483648", b"2147483647", b"2147483648", b"-2147483649",
                              b"99999999999999999999", b"$7FFFFFFF", b"0x80000000", b"-$80000000",
                              b"  +12", b"12 ", b"", b"-", b"$", b"0x", b"12abc", b"\x00", b"1" * 5000]):
        put("numbers", "number-%02d" % i, text)


def seeds_gbk_lines():
    for name, data in COMMON.items():
        put("gbk_lines", name, data)
    shipped("gbk_lines", "data/Set/AddItem.Dat", "data/Set/Money.dat")
    put("gbk_lines", "names", crlf("王小明", "欧阳娜娜小朋友", "abcdefghi" + "\u738b", "ab\u738b"))


def seeds_kinds():
    for name, data in COMMON.items():
        put("kinds", name, data)
    shipped("kinds", "data/Set/AddItem.Dat", "data/Set/AddSet.Dat", "data/Set/DecItem.Dat", "data/Set/DecSet.Dat")
    put("kinds", "edges", crlf("1位数+1位数=18(2147483647硬币)", "3位数+3位数<-5", "2位数+2位数>2147483648(-3硬币)",
                                 "1位数+1位数=0", "9位数+1位数", "1位数+3位数", "3位数-3位数>5(1硬币)", "位数+位数"))
    put("kinds", "no-digit", crlf("x位数+1位数"))
    put("kinds", "empty-line", b"\r\n")


def seeds_basic():
    for name, data in COMMON.items():
        put("basic", name, data)
    shipped("basic", "data/Set/Basic.dat")
    put("basic", "alg-without-last-comma", crlf("Children=0", "Alg=0,1", "Hint=1", "MultiStep=1"))
    put("basic", "alg-huge", crlf("Children=1", "Alg=99999999999,-5,1,", "Hint=0", "MultiStep=0"))
    put("basic", "three-lines", crlf("Children=0", "Alg=1,", "Hint=1"))
    put("basic", "alg-commas", crlf("Children=0", "Alg=,,,,", "Hint=1", "MultiStep=1"))


def seeds_ledger():
    for name, data in COMMON.items():
        put("ledger", name, data)
    shipped("ledger", "data/Set/Money.dat")
    put("ledger", "nul-for-cr", gbk("我=3,45") + b"\x00\n" + gbk("弟弟=12,5") + b"\r\n")
    put("ledger", "zero-filled-tail", crlf("我=3,45", "弟弟=12,5") + b"\x00" * 64)
    put("ledger", "top-of-range", crlf("我=2147483647,99", "弟弟=99999999999,-99999999999", "爸爸=-2147483648,0"))
    put("ledger", "long-names", crlf("欧阳娜娜小朋友=1,2", "abcdefghi" + "\u738b" + "=3,4", "无等号", "=,"))


ANIMATION_BLOCK = ["begin", "name=anWolf", "pic=wolf.bmp", "cell=12,10", "pos=615,325,6", "curact=akThink",
                   "action=0,4,akThink,140[0,0,0,600][1,0,0,150]", "action=1,3,akYes,140[2,0,-10,0]", "end"]


def animation(*changes):
    lines = list(ANIMATION_BLOCK)
    for old, new in changes:
        lines[[l.split("=")[0] for l in lines].index(old)] = new
    return crlf(*lines)


def seeds_animation():
    for name, data in COMMON.items():
        put("animation", name, data)
    shipped("animation", "data/Pictures/Animation.txt")
    put("animation", "pos-top", animation(("pos", "pos=2147483647,2147483647,2147483647")))
    put("animation", "pos-bottom", animation(("pos", "pos=-2147483648,-2147483648,-2147483648")))
    put("animation", "key-offset-top", animation(("action", "action=0,4,akThink,140[0,2147483647,-2147483648,0]")))
    put("animation", "cell-huge", animation(("cell", "cell=100000,100000")))
    put("animation", "cell-negative", animation(("cell", "cell=-12,-10")))
    put("animation", "frames-huge", animation(("action", "action=0,2147483647,akThink,140")))
    put("animation", "frames-negative", animation(("action", "action=0,-2147483648,akThink,-140[0,0,0,-1]")))
    put("animation", "chinese-picture", animation(("pic", "pic=狼.bmp")))
    put("animation", "missing-picture", animation(("pic", "pic=missing.bmp")))
    put("animation", "butterfly-far", crlf("begin", "name=anButterFly", "pic=b.bmp", "cell=12,10",
                                           "pos=2147483647,600,0", "curact=akRight", "action=0,4,akRight,100",
                                           "action=1,4,akLeft,100", "end", "pos=-2147483648,0,0"))
    put("animation", "no-end", crlf(*ANIMATION_BLOCK[:-1]))
    put("animation", "end-twice", crlf(*ANIMATION_BLOCK, "end"))


def bmp(width, height, bits, pixels, palette=b"", compression=0):
    header_size = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, len(pixels), 2835, 2835,
                       len(palette) // 4, 0)
    return b"BM" + struct.pack("<IHHI", header_size + len(pixels), 0, 0, header_size) + info + palette + pixels


def seeds_bmp():
    put("bmp", "empty", b"")
    two_by_two = bmp(2, 2, 24, b"\x00\x00\xff\xff\xff\xff\x00\x00" + b"\xff\x00\xff\x00\xff\x00\x00\x00")
    put("bmp", "rgb24-2x2", two_by_two)
    put("bmp", "top-down", bmp(2, -2, 24, b"\x00\x00\xff\xff\xff\xff\x00\x00" * 2))
    put("bmp", "paletted-8bit", bmp(3, 1, 8, b"\x00\x01\x02\x00", b"\x00\x00\x00\x00\xff\xff\xff\x00\xff\x00\xff\x00"))
    put("bmp", "rle8", bmp(4, 2, 8, b"\x04\x01\x00\x00\x02\x00\x02\x01\x00\x01", b"\x00\x00\x00\x00\xff\xff\xff\x00", 1))
    put("bmp", "rgb32", bmp(1, 1, 32, b"\x10\x20\x30\x00"))
    put("bmp", "huge-header", bmp(30000, 30000, 24, b"\x00" * 16))
    put("bmp", "zero-size", bmp(0, 0, 24, b""))
    put("bmp", "truncated-header", two_by_two[:30])
    put("bmp", "truncated-pixels", two_by_two[:60])
    pictures = os.path.join(ROOT, "build", "Pictures")
    rendered = [p for p in os.listdir(pictures) if p.endswith(".bmp")] if os.path.isdir(pictures) else []
    if rendered:
        smallest = min(rendered, key=lambda p: os.path.getsize(os.path.join(pictures, p)))
        with open(os.path.join(pictures, smallest), "rb") as f:
            put("bmp", "shipped-" + smallest, f.read())


def wav(channels, width, rate, frames):
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(width)
        w.setframerate(rate)
        w.writeframes(frames)
    return out.getvalue()


def seeds_wav():
    put("wav", "empty", b"")
    mono = wav(1, 2, 22050, b"".join(struct.pack("<h", (i * 977) % 30000 - 15000) for i in range(200)))
    put("wav", "mono16", mono)
    put("wav", "stereo8", wav(2, 1, 8000, bytes(range(256)) * 2))
    put("wav", "no-samples", wav(1, 2, 44100, b""))
    put("wav", "truncated-header", mono[:30])
    put("wav", "truncated-data", mono[:100])
    put("wav", "huge-data-size", mono[:40] + struct.pack("<I", 0xFFFFFFF0) + mono[44:])
    put("wav", "zero-rate", mono[:24] + struct.pack("<I", 0) + mono[28:])
    put("wav", "zero-channels", mono[:22] + struct.pack("<H", 0) + mono[24:])
    shipped("wav", "data/Sound/WoollyYes.wav")


def seeds_settings_dialog():
    files = ["Basic.dat", "AddItem.Dat", "AddSet.Dat", "DecItem.Dat", "DecSet.Dat"]
    texts = []
    for name in files:
        with open(os.path.join(ROOT, "data", "Set", name), "rb") as f:
            texts.append(f.read())
    put("settings_dialog", "shipped-five-files", b"\x1e".join(texts))
    put("settings_dialog", "empty", b"")
    put("settings_dialog", "basic-only", texts[0])
    put("settings_dialog", "alg-without-last-comma",
        b"\x1e".join([crlf("Children=1", "Alg=0,1", "Hint=0", "MultiStep=0")] + texts[1:]))
    put("settings_dialog", "alg-not-a-number", b"\x1e".join([crlf("Children=1", "Alg=0,加,1,", "Hint=0")] + texts[1:]))
    put("settings_dialog", "empty-lists", b"\x1e".join([texts[0], b"", b"", b"", b""]))
    put("settings_dialog", "nul-and-invalid-gbk", b"\x1e".join([texts[0], b"\x00abc", b"\x81\r\n\xff", b"\r", b"x" * 5000]))


# The practice record's inputs, as fuzz/RecordFuzzDb.cpp reads them: a byte
# for the tables' shape, the options' rows, then the answers' rows.
LOOSE_ANSWERS, LOOSE_OPTIONS, NO_MIGRATION, NEWER = 1, 2, 4, 8
MINUS, STEP, HINTS_ON, SOLVED, HINT_SHOWN = 1, 2, 4, 8, 16


def game_row(flags, first, second, column=0, off=0, problem=0, at=0, player=0, change=None):
    kind = 1 if change is not None else 0
    head = bytes([kind | ((change[0] if change else 0) << 2), flags | (player << 6)])
    body = struct.pack(">HH", first, second)
    if flags & STEP:
        body += bytes([column])
    # Then: the answer's time in seconds after a fixed day, the problem, and a
    # quarter of the seconds it took.
    body += struct.pack(">b", off) + struct.pack(">I", at)[1:] + bytes([problem, 20])
    return head + body + (change[1] if change else b"")


def null():
    return b"\x00"


def edge(index):
    return bytes([2, index])


def int64(n):
    return b"\x03" + struct.pack(">q", n)


def real(x):
    return b"\x04" + struct.pack(">d", x)


def text(t):
    data = t.encode("utf-8")
    return b"\x06" + bytes([len(data)]) + data


def raw_row(*values):
    assert len(values) == 18
    return b"\x03" + b"".join(values)


def record(shape, options, *rows):
    return bytes([shape, len(options)]) + b"".join(options) + b"".join(rows)


LEAN_ON = b"\x01" + text("1")


def seeds_record():
    week = [game_row(HINTS_ON | SOLVED, 35, 48, problem=1, at=60),
            game_row(STEP | HINTS_ON, 35, 48, column=1, off=-1, problem=2, at=120),
            game_row(STEP | HINTS_ON | SOLVED, 35, 48, column=1, problem=2, at=121),
            game_row(MINUS | SOLVED, 52, 7, off=4, problem=3, at=200),
            game_row(MINUS | STEP | SOLVED | HINT_SHOWN, 100, 1, column=2, problem=4, at=300, player=1),
            game_row(SOLVED, 5, 8, off=-4, problem=5, at=400, player=2)]
    for target in ("record", "record_csv"):
        put(target, "game-week", record(0, [LEAN_ON], *week))
        put(target, "newer-format", record(NEWER, [LEAN_ON], *week))
        put(target, "options-without-key", record(LOOSE_OPTIONS, [LEAN_ON, LEAN_ON, b"\x01" + text("0")], *week))
        put(target, "loose-tables", record(LOOSE_ANSWERS | LOOSE_OPTIONS, [b"\x01" + int64(1)], *week))
        put(target, "replay-beyond-kind", record(0, [LEAN_ON],
            game_row(MINUS, 5, 0, off=-3, problem=9, change=(7, int64(-1000)))))
        put(target, "huge-values", record(LOOSE_ANSWERS, [],
            raw_row(text("我"), int64(0), int64(2**62), int64(-1), text("+"), text("2位数+1位数"),
                    int64(2**31 - 1), int64(2**31 - 1), int64(0), int64(1), null(), int64(-2), int64(2**40),
                    int64(0), int64(1), real(1e308), int64(1), text("other"))))
        put(target, "text-in-number-columns", record(LOOSE_ANSWERS, [],
            game_row(SOLVED, 4, 1, problem=1, change=(12, text("4,1"))),
            game_row(SOLVED, 7, 3, problem=2, change=(12, text("7\n3"))),
            game_row(SOLVED, 7, 3, problem=3, change=(0, text("=1+1,\"x\""))),
            game_row(SOLVED, 7, 3, problem=4, change=(15, text("5.5")))))
        put(target, "nulls", record(LOOSE_ANSWERS, [], *[game_row(STEP, 12, 34, change=(c, null())) for c in range(18)]))
        put(target, "no-tables", record(NO_MIGRATION, []))


for make in [seeds_numbers, seeds_gbk_lines, seeds_kinds, seeds_basic, seeds_ledger, seeds_animation, seeds_bmp,
             seeds_wav, seeds_settings_dialog, seeds_record]:
    make()
