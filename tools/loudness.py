# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""Loudness and peak measures for the game's clips, in numpy alone.

- integrated(): EBU R128 / ITU-R BS.1770 integrated loudness in LUFS: K-weighting,
  400 ms blocks every 100 ms, absolute gate at -70 LUFS, relative gate 10 LU
  below. A clip shorter than one block is measured as one block of its own
  length, so short calls still get a figure.
- true_peak(): the peak of the signal upsampled four times (band-limited, by
  zero-padding its spectrum), in dBTP.
- envelope(): a short-window RMS level in dBFS, for telling when a clip sounds.
"""

import math

import numpy as np


def _biquad(x, b, a):
    """Direct form I, one sample at a time (the clips are short)."""
    y = np.zeros(len(x))
    x1 = x2 = y1 = y2 = 0.0
    b0, b1, b2 = b
    _, a1, a2 = a
    for n, xn in enumerate(x.tolist()):
        yn = b0 * xn + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, xn, y1, yn
        y[n] = yn
    return y


def k_weighting(rate):
    """The two K-weighting stages for `rate`, from their analogue prototypes by
    the bilinear transform: a high shelf of about +4 dB above 1.5 kHz (the
    head), then a high-pass near 38 Hz."""
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
             [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    highpass = ([1.0, -2.0, 1.0], [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return shelf, highpass


def integrated(x, rate):
    x = np.asarray(x, dtype=float)
    shelf, highpass = k_weighting(rate)
    y = _biquad(_biquad(x, *shelf), *highpass)
    block, step = int(round(0.4 * rate)), int(round(0.1 * rate))
    if len(y) <= block:
        powers = np.array([np.mean(y ** 2)])
    else:
        starts = range(0, len(y) - block + 1, step)
        powers = np.array([np.mean(y[s:s + block] ** 2) for s in starts])
    lufs = -0.691 + 10 * np.log10(np.maximum(powers, 1e-20))
    kept = powers[lufs > -70]
    if kept.size == 0:
        return -math.inf
    relative = -0.691 + 10 * np.log10(kept.mean()) - 10
    kept = powers[(lufs > -70) & (lufs > relative)]
    return -0.691 + 10 * math.log10(kept.mean())


def true_peak(x, oversample=4):
    x = np.asarray(x, dtype=float)
    n = len(x)
    padded = np.concatenate([np.zeros(64), x, np.zeros(64)])
    spectrum = np.fft.rfft(padded)
    up = np.fft.irfft(spectrum, len(padded) * oversample) * oversample
    peak = max(np.abs(up).max(), np.abs(x).max()) if n else 0.0
    return 20 * math.log10(max(peak, 1e-12))


def envelope(x, rate, window=0.01):
    """RMS level in dBFS over `window` seconds, one value per sample."""
    x = np.asarray(x, dtype=float)
    w = max(1, int(window * rate))
    power = np.convolve(x ** 2, np.ones(w) / w, mode="same")
    return 10 * np.log10(np.maximum(power, 1e-12))
