// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The hint layers fade in by 5 a frame while the hint shows (3 s to full at
// 150 ms a frame) and out by 20 a frame once it stops, within 0..100.
int NextHintOpacity(int opacity, bool shows);
