#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the seven voice clips of the characters into a folder.

    /usr/bin/python3 tools/synth_clips.py OUT_FOLDER

Each reaction is an animal call of its character, sung on a note, with a soft
mallet note under it; the three reactions of one answer make one phrase:

- right answer (old sheep, lamb, wolf): a rising major arpeggio, C - E - G - C;
- wrong answer (old sheep, wolf, lamb): a gentle "never mind" that settles
  and then rises again, A - F - G - C, so it ends hopeful and never sounds
  like laughing at the child.

The voices: the old sheep bleats low and slowly with a warm, dark vowel; the
wolf has a short, slightly husky "a-woo" that rises at the end; the lamb
bleats high, bright and quick. The resting clip is two soft mallet notes.

A voice is a glottal source made of harmonics, each weighted by the vowel's
formant resonances at its own frequency, so vowels and pitch glide smoothly
and nothing aliases. Noise (breath, husk) comes from a seeded generator: the
same script writes the same bytes every time.

Every clip is 22050 Hz mono 16-bit, faded in and out, and scaled to a target
integrated loudness (EBU R128, measured by loudness.py beside this script).
"""

import os
import sys
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import loudness  # noqa: E402

RATE = 22050
REACTION_LUFS = -17.0
RESTING_LUFS = -29.0   # every 5 s all game long: well below the voices


def note(name):
    """Frequency of a note such as "C4" or "F#3" (equal temperament, A4 = 440)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]] + (1 if name[1] == "#" else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def times(seconds):
    return np.arange(int(round(seconds * RATE))) / RATE


def curve(t, points):
    """A smooth curve through (time, value) points, eased between them."""
    xs = np.array([p[0] for p in points])
    ys = np.array([p[1] for p in points], dtype=float)
    i = np.clip(np.searchsorted(xs, t, side="right") - 1, 0, len(xs) - 2)
    span = np.maximum(xs[i + 1] - xs[i], 1e-9)
    u = np.clip((t - xs[i]) / span, 0.0, 1.0)
    u = u * u * (3 - 2 * u)
    return ys[i] + (ys[i + 1] - ys[i]) * u


def resonance(freq, centre, bandwidth):
    """Magnitude of a two-pole resonance of gain 1 at 0 Hz."""
    return centre ** 2 / np.sqrt((centre ** 2 - freq ** 2) ** 2 + (bandwidth * freq) ** 2)


# Vowel formants: (frequency, bandwidth) of the first four resonances.
VOWELS = {
    "a": [(760, 90), (1250, 110), (2500, 160), (3400, 250)],
    "ah": [(650, 80), (1050, 100), (2450, 160), (3300, 250)],   # darker, rounder
    "e": [(560, 70), (1950, 120), (2750, 180), (3600, 250)],
    "ee": [(380, 60), (2300, 130), (3000, 180), (3800, 250)],
    "o": [(480, 70), (850, 90), (2450, 160), (3300, 250)],
    "u": [(340, 60), (720, 80), (2400, 160), (3300, 250)],
    "m": [(260, 50), (1100, 300), (2300, 300), (3300, 300)],    # lips closed, a hum
}


def formant_track(t, vowel_points):
    """Formant frequencies and bandwidths over time from (time, vowel) points."""
    tracks = []
    for k in range(4):
        f = curve(t, [(when, VOWELS[v][k][0]) for when, v in vowel_points])
        b = curve(t, [(when, VOWELS[v][k][1]) for when, v in vowel_points])
        tracks.append((f, b))
    return tracks


def voice(t, f0, vowel_points, tilt=1.0, scale=1.0, rng=None, jitter=0.0):
    """A voiced sound: harmonics of f0 (Hz, per sample) with a spectral tilt,
    shaped by formants scaled by `scale` (a small animal has a short throat:
    higher formants). `jitter` adds slow random wobble to the pitch."""
    if jitter and rng is not None:
        wobble = np.cumsum(rng.standard_normal(len(t)))
        wobble -= np.linspace(wobble[0], wobble[-1], len(t))
        wobble /= max(np.abs(wobble).max(), 1e-9)
        f0 = f0 * (1 + jitter * wobble)
    phase = 2 * np.pi * np.cumsum(f0) / RATE
    tracks = formant_track(t, vowel_points)
    out = np.zeros(len(t))
    for k in range(1, int(0.45 * RATE / f0.min()) + 1):
        freq = k * f0
        gain = k ** -tilt * (freq < 0.45 * RATE)
        for fc, bw in tracks:
            gain = gain * resonance(freq, fc * scale, bw * scale)
        out += gain * np.sin(k * phase)
    return out


def shaped_noise(t, rng, centre, bandwidth):
    """Noise through one resonance (breath, husk), made in the frequency domain."""
    n = len(t)
    spectrum = np.fft.rfft(rng.standard_normal(n))
    freq = np.fft.rfftfreq(n, 1 / RATE)
    return np.fft.irfft(spectrum * resonance(freq, centre, bandwidth) * (freq > 80), n)


def mallet(t, start, freq, length=0.35, brightness=0.25):
    """A soft wooden mallet note: quick round attack, exponential decay."""
    u = t - start
    env = np.where(u < 0, 0.0, 1 - np.exp(-np.maximum(u, 0) / 0.006)) * np.exp(-np.maximum(u, 0) / (length / 3))
    tone = (np.sin(2 * np.pi * freq * u) + brightness * np.sin(2 * np.pi * 2 * freq * u) +
            brightness * 0.3 * np.sin(2 * np.pi * 4.0 * freq * u) * np.exp(-np.maximum(u, 0) / 0.04))
    return env * tone


def bells(t, notes, gain, length):
    """Mallet notes under a call: a note name, or (time, name) pairs."""
    if not notes:
        return 0.0
    if isinstance(notes, str):
        notes = [(0.0, notes)]
    return gain * sum(mallet(t, when, note(name), length) for when, name in notes)


def bleat(t, rate, depth, start=0.0):
    """The wobble of a sheep's call: an amplitude tremolo that grows in."""
    grow = np.clip((t - start) / 0.12, 0, 1)
    return 1 - depth * grow * (0.5 + 0.5 * np.sin(2 * np.pi * rate * t))


def envelope(t, attack, release, length):
    """Raised-cosine attack and release: no click at either end."""
    a = np.clip(t / attack, 0, 1)
    r = np.clip((length - t) / release, 0, 1)
    return (0.5 - 0.5 * np.cos(np.pi * a)) * (0.5 - 0.5 * np.cos(np.pi * r))


def room(x, seed, amount=0.12, decay=0.035):
    """A little air round a dry call: a short, seeded, decaying reflection tail."""
    rng = np.random.default_rng(seed)
    t = times(4 * decay)
    tail = rng.standard_normal(len(t)) * np.exp(-t / decay)
    tail[: int(0.004 * RATE)] = 0  # the first reflection comes a few ms late
    wet = np.convolve(x, tail / np.sqrt(np.sum(tail ** 2)))[: len(x)]
    return x + amount * wet


def normalised(x):
    return x / max(np.abs(x).max(), 1e-12)


# ---------------------------------------------------------------- the calls

def old_sheep(length, pitch, vowels, tremolo, seed, bell=None, bell_gain=0.18):
    """A slow, low bleat with a dark vowel and a little breath."""
    rng = np.random.default_rng(seed)
    t = times(length)
    f0 = curve(t, pitch) * (1 + 0.03 * np.sin(2 * np.pi * tremolo * t) * np.clip(t / 0.15, 0, 1))
    body = voice(t, f0, vowels, tilt=1.1, scale=0.95, rng=rng, jitter=0.006)
    body = normalised(body) * bleat(t, tremolo, 0.35, start=0.08)
    breath = normalised(shaped_noise(t, rng, 1400, 1200)) * 0.03
    return room(body + breath + bells(t, bell, bell_gain, 0.4), seed) * envelope(t, 0.03, 0.09, length)


def wolf(length, pitch, vowels, seed, bell=None, bell_gain=0.18, husk=0.08):
    """A short, husky, friendly "a-woo": a rough onset that clears up."""
    rng = np.random.default_rng(seed)
    t = times(length)
    f0 = curve(t, pitch)
    body = normalised(voice(t, f0, vowels, tilt=0.95, scale=0.9, rng=rng, jitter=0.012))
    # A growl on the first syllable only: a quick flutter that fades out.
    growl = 1 - 0.3 * np.clip(1 - t / 0.14, 0, 1) * (0.5 + 0.5 * np.sin(2 * np.pi * 33 * t))
    husky = normalised(shaped_noise(t, rng, 900, 900)) * husk * np.clip(1.2 - t / 0.3, 0.3, 1)
    return room(body * growl + husky + bells(t, bell, bell_gain, 0.4), seed) * envelope(t, 0.025, 0.1, length)


def lamb(length, pitch, vowels, seed, bell=None, bell_gain=0.15, tremolo=11.0):
    """A quick, high, bright bleat."""
    rng = np.random.default_rng(seed)
    t = times(length)
    f0 = curve(t, pitch) * (1 + 0.035 * np.sin(2 * np.pi * tremolo * t) * np.clip(t / 0.12, 0, 1))
    body = normalised(voice(t, f0, vowels, tilt=0.85, scale=1.25, rng=rng, jitter=0.008))
    body *= bleat(t, tremolo, 0.4, start=0.1)
    return room(body + bells(t, bell, bell_gain, 0.35), seed) * envelope(t, 0.02, 0.08, length)


def resting(length=0.62):
    """Two soft low mallet notes, a step apart: a lamb's quiet humming to itself."""
    t = times(length)
    out = mallet(t, 0.0, note("G4"), 0.45, 0.12) + 0.8 * mallet(t, 0.2, note("C5"), 0.45, 0.12)
    return out * envelope(t, 0.005, 0.12, length)


def clips():
    """The clips by file name."""
    return {
        # Right answer: C, E, G and a top C on the wolf's "woo".
        "OldSheepYes.wav": old_sheep(0.46, [(0, note("G3")), (0.12, note("C4")), (0.46, note("C4"))],
                                     [(0, "m"), (0.06, "a"), (0.46, "ah")], 6.5, seed=11, bell="C5"),
        "WoollyYes.wav": lamb(0.44, [(0, note("C5")), (0.08, note("E5")), (0.44, note("E5"))],
                              [(0, "m"), (0.05, "e"), (0.44, "e")], seed=12, bell="E5"),
        "WolfYes.wav": wolf(0.50, [(0, note("D3")), (0.12, note("G3")), (0.28, note("C4")), (0.5, note("C4"))],
                            [(0, "a"), (0.14, "a"), (0.3, "u"), (0.5, "u")], seed=13, bell=[(0.0, "G5"), (0.22, "C6")]),
        # Wrong answer: soft A, F, then the lamb lifts it: G up to C.
        "OldSheepNo.wav": old_sheep(0.48, [(0, note("A3")), (0.2, note("A3")), (0.48, note("F3"))],
                                    [(0, "m"), (0.08, "o"), (0.48, "o")], 5.0, seed=21, bell="A4"),
        "WolfNo.wav": wolf(0.48, [(0, note("F3")), (0.2, note("E3")), (0.48, note("F3"))],
                           [(0, "m"), (0.1, "o"), (0.3, "u"), (0.48, "u")], seed=22, bell="F4", husk=0.05),
        "WoollyNo.wav": lamb(0.5, [(0, note("G4")), (0.22, note("G4")), (0.34, note("C5")), (0.5, note("C5"))],
                             [(0, "m"), (0.06, "e"), (0.5, "ee")], seed=23, bell=[(0.0, "G4"), (0.3, "C5")], tremolo=9.0),
        "WoollyThink.wav": resting(),
    }


def write_wav(path, samples):
    data = np.round(np.clip(samples, -1, 1) * 32767).astype("<i2")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data.tobytes())


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: synth_clips.py OUT_FOLDER")
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, samples in clips().items():
        target = RESTING_LUFS if name == "WoollyThink.wav" else REACTION_LUFS
        gain = 10 ** ((target - loudness.integrated(samples, RATE)) / 20)
        write_wav(os.path.join(folder, name), samples * gain)


if __name__ == "__main__":
    main()
