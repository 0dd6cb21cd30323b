// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"

#include <cstdint>
#include <vector>

class SparseBitmap;
struct SceneItem;

// Finds the parts of the scene that changed since the last frame, so that
// only they are composed again and shown: a layer that moved, changed its
// picture or opacity, or appeared or vanished, marks where it was and where
// it is now, and so does one whose picture was drawn on since or that shows
// another cell of its sheet. Pictures are drawn on only to change them: the
// board and the hint are painted only when they would look different.
class SceneChanges {
public:
    // `layers`: every layer the scene can draw, in a fixed order; they must
    // outlive this object. Layers stand at scene units, their pictures and the
    // scene's size are pixels at `scale`. Until the first Collect everything
    // counts as changed.
    void Track(std::vector<const SceneItem*> layers, int sceneWidth, int sceneHeight, double scale = 1);

    // The rectangles (pixels, clipped to the scene, none overlapping
    // another) that changed since the last call, and records the layers as
    // they are now.
    const std::vector<PixelRect>& Collect();

private:
    struct Drawn {
        bool visible = false;
        int32_t x = 0, y = 0, z = 0, opacity = 0;
        const Bitmap* graphic = nullptr;
        const SparseBitmap* sheet = nullptr;
        PixelRect cell;
        int width = 0, height = 0; // of the picture or cell
        uint64_t version = 0;
        PixelRect where; // the pixels it may have changed
    };

    void Add(PixelRect rect);
    bool Record(Drawn& drawn, const SceneItem& layer);

    std::vector<const SceneItem*> layers_;
    std::vector<Drawn> drawn_;
    std::vector<PixelRect> changed_;
    PixelRect scene_;
    double scale_ = 1;
    bool everything_ = true;
};
