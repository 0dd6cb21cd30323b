#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the game's voice clips and how the reactions of one answer overlap.

    /usr/bin/python3 tools/measure_clips.py SOUND_FOLDER [RIGHT_MIX.wav WRONG_MIX.wav]

For every clip: its length, how long it sounds (10 ms RMS above -40 dBFS),
integrated loudness (EBU R128) and true peak. Then, for the reactions of a
right and of a wrong answer, how long two or more voices sound at once:

- planned: each clip's sound placed at 0, 0.5 and 1.0 s, as the turn handling
  starts them;
- recorded (with the two mixes, as tools/measure_clips.sh records them from
  the game's sound player through OpenAL Soft's wave backend): each clip is
  found in the mix by correlation, its sound placed where it really started,
  and the mix is checked to be those clips and nothing else (the residual).
"""

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import loudness  # noqa: E402

AUDIBLE_DB = -40.0
RIGHT = ["OldSheepYes.wav", "WoollyYes.wav", "WolfYes.wav"]
WRONG = ["OldSheepNo.wav", "WolfNo.wav", "WoollyNo.wav"]
RESTING = "WoollyThink.wav"
PAUSE = 0.5  # seconds between the reactions of one answer


def read_wav(path):
    """16-bit PCM, plain or extensible (as OpenAL Soft writes it), mixed to mono."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        sys.exit(f"{path}: not a wave file")
    pos, channels, rate, samples = 12, 0, 0, None
    while pos + 8 <= len(data):
        tag, size = data[pos:pos + 4], int.from_bytes(data[pos + 4:pos + 8], "little")
        body = data[pos + 8:pos + 8 + size]
        if tag == b"fmt ":
            channels = int.from_bytes(body[2:4], "little")
            rate = int.from_bytes(body[4:8], "little")
            if int.from_bytes(body[14:16], "little") != 16:
                sys.exit(f"{path}: not 16-bit")
        elif tag == b"data":
            samples = np.frombuffer(body[: len(body) // 2 * 2], dtype="<i2").astype(float) / 32768
        pos += 8 + size + (size & 1)
    if samples is None or not channels:
        sys.exit(f"{path}: no sound data")
    if channels > 1:
        samples = samples[: len(samples) // channels * channels].reshape(-1, channels).mean(axis=1)
    return samples, rate


def sounding(x, rate):
    """A boolean per sample: the clip is audible there."""
    return loudness.envelope(x, rate) > AUDIBLE_DB


def sounding_span(x, rate):
    where = np.flatnonzero(sounding(x, rate))
    return (where[0] / rate, (where[-1] + 1) / rate) if where.size else (0.0, 0.0)


def overlap(clips, starts, rate):
    """Seconds during which two or more of `clips` (started at `starts`) sound,
    and the total time from the first sound to the last."""
    total = int(max(s + len(c) / rate for c, s in zip(clips, starts)) * rate) + 1
    count = np.zeros(total, dtype=int)
    for c, s in zip(clips, starts):
        begin = int(round(s * rate))
        count[begin:begin + len(c)] += sounding(c, rate)
    where = np.flatnonzero(count)
    span = (where[-1] - where[0] + 1) / rate if where.size else 0.0
    return np.count_nonzero(count >= 2) / rate, span


def find_start(mix, clip, rate, after):
    """Where `clip` begins in `mix`, searching from `after` seconds on."""
    begin = int(after * rate)
    window = mix[begin:begin + int(1.0 * rate) + len(clip)]
    score = np.correlate(window, clip, mode="valid")
    return (begin + int(np.argmax(score))) / rate


def recorded(mix, rate, clips):
    """Starts of the clips in the mix, and the residual left when they are
    taken out, relative to the mix (dB)."""
    first = np.flatnonzero(sounding(mix, rate))
    if not first.size:
        sys.exit("the recorded mix is silent")
    starts = []
    after = max(0.0, first[0] / rate - 0.05)
    for clip in clips:
        start = find_start(mix, clip, rate, after)
        starts.append(start)
        after = start + 0.2
    rebuilt = np.zeros(len(mix))
    for clip, start in zip(clips, starts):
        b = int(round(start * rate))
        n = min(len(clip), len(mix) - b)
        rebuilt[b:b + n] += clip[:n]
    residual = 10 * np.log10(np.sum((mix - rebuilt) ** 2) / max(np.sum(mix ** 2), 1e-20) + 1e-20)
    return starts, residual


def main():
    if len(sys.argv) not in (2, 4):
        sys.exit("usage: measure_clips.py SOUND_FOLDER [RIGHT_MIX.wav WRONG_MIX.wav]")
    folder = sys.argv[1]
    clips, rate = {}, None
    print(f"{'clip':<16}{'length':>8}{'sounds':>8}{'loudness':>11}{'true peak':>11}{'start':>8}{'end':>8}")
    for name in RIGHT + WRONG + [RESTING]:
        x, rate = read_wav(os.path.join(folder, name))
        clips[name] = x
        begin, end = sounding_span(x, rate)
        print(f"{name:<16}{len(x) / rate:7.3f}s{end - begin:7.3f}s{loudness.integrated(x, rate):7.1f} LUFS"
              f"{loudness.true_peak(x):6.1f} dBTP{abs(x[0]) * 32768:8.0f}{abs(x[-1]) * 32768:8.0f}")
    reactions = [loudness.integrated(clips[n], rate) for n in RIGHT + WRONG]
    rest = loudness.integrated(clips[RESTING], rate)
    print(f"\nreactions: {min(reactions):.1f} to {max(reactions):.1f} LUFS (spread {max(reactions) - min(reactions):.1f} LU); "
          f"resting clip {min(reactions) - rest:.1f} LU below the quietest")
    print("start, end: first and last sample (of 32768)\n")
    mixes = sys.argv[2:]
    for i, (answer, names) in enumerate((("right", RIGHT), ("wrong", WRONG))):
        parts = [clips[n] for n in names]
        both, span = overlap(parts, [0.0, PAUSE, 2 * PAUSE], rate)
        print(f"{answer} answer, planned at 0/0.5/1.0 s: two or more voices for {both:.3f}s of {span:.3f}s")
        if mixes:
            mix, mix_rate = read_wav(mixes[i])
            if mix_rate != rate:
                sys.exit(f"{mixes[i]}: {mix_rate} Hz, the clips are {rate} Hz")
            starts, residual = recorded(mix, rate, parts)
            gaps = ", ".join(f"{b - a:.3f}" for a, b in zip(starts, starts[1:]))
            both, span = overlap(parts, starts, rate)
            mix_begin, mix_end = sounding_span(mix, rate)
            print(f"{answer} answer, recorded: starts {gaps} s apart; two or more voices for {both:.3f}s of {span:.3f}s; "
                  f"mix sounds {mix_end - mix_begin:.3f}s; residual {residual:.1f} dB")


if __name__ == "__main__":
    main()
