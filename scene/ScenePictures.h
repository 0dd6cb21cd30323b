// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"
#include "platform/RunLengthBitmap.h"
#include "platform/SparseBitmap.h"
#include "platform/TextMasks.h"

#include <future>
#include <memory>

class TAnimation;

// The scene's pictures at one scale (pixels to a unit), read from Pictures/.
// Reading them is most of what starting a game costs, so the window starts
// it on other threads while it builds its controls.
struct ScenePictures {
    double scale = 1;
    RunLengthBitmap background; // composed from often, and mostly flat colour
    // The layers drawn plain, kept without their transparent colour.
    SparseBitmap blackboard;
    SparseBitmap treeRight;
    SparseBitmap treeLeft;
    SparseBitmap grassLeft;
    SparseBitmap grassRight;
    Bitmap hint; // fades in and out, blended with what lies beneath
    // The characters' sheets, the largest pictures, read on a thread of their
    // own: get() gives them, or the error of the first that cannot be read.
    std::future<std::unique_ptr<TAnimation>> characters;
    // The board's first texts, rendered on a thread of their own.
    std::future<RenderedTexts> boardTexts;
};

// Reads the pictures; fails with the first that cannot be read, the
// characters' failure coming from their get().
ScenePictures LoadScenePictures(double scale);
// The same, on another thread.
std::future<ScenePictures> StartLoadingScenePictures(double scale);
