// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/SceneChanges.h"

#include "common/SceneItem.h"
#include "platform/PixelScale.h"

#include <algorithm>

namespace {

bool Overlap(const PixelRect& a, const PixelRect& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
           && b.top < a.top + a.height;
}

PixelRect Union(const PixelRect& a, const PixelRect& b)
{
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    const int right = std::max(a.left + a.width, b.left + b.width);
    const int bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b)
{
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const int right = std::min(a.left + a.width, b.left + b.width);
    const int bottom = std::min(a.top + a.height, b.top + b.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

PixelRect Where(int32_t x, int32_t y, const Bitmap& graphic)
{
    return {x, y, graphic.Width(), graphic.Height()};
}

} // namespace

void SceneChanges::Track(std::vector<const SceneItem*> layers, int sceneWidth, int sceneHeight, double scale)
{
    scale_ = scale;
    layers_ = std::move(layers);
    drawn_ = std::vector<Drawn>(layers_.size());
    changed_.reserve(layers_.size() * 2);
    scene_ = {0, 0, sceneWidth, sceneHeight};
    everything_ = true;
}

const std::vector<PixelRect>& SceneChanges::Collect()
{
    changed_.clear();
    bool depthChanged = false;
    for (size_t i = 0; i < layers_.size(); ++i) {
        Drawn& drawn = drawn_[i];
        const bool wasVisible = drawn.visible;
        const PixelRect was = wasVisible ? PixelRect{drawn.x, drawn.y, drawn.width, drawn.height} : PixelRect{};
        const int32_t oldZ = drawn.z;
        if (!Record(drawn, *layers_[i]))
            continue;
        depthChanged = depthChanged || drawn.z != oldZ;
        if (wasVisible)
            Add(was);
        if (drawn.visible)
            Add(Where(drawn.x, drawn.y, *drawn.graphic));
    }
    // A new depth may change the order of layers anywhere they overlap.
    if (everything_ || depthChanged) {
        changed_.assign(1, scene_);
        everything_ = false;
    }
    return changed_;
}

// Notes the layer as it is now; true when it may look different from before.
bool SceneChanges::Record(Drawn& drawn, const SceneItem& layer)
{
    const bool visible = layer.Graphic != nullptr && layer.Opacity != 0;
    const int32_t x = ToPixels(layer.X + layer.OffsetX, scale_);
    const int32_t y = ToPixels(layer.Y + layer.OffsetY, scale_);
    bool changed = visible != drawn.visible || layer.Z != drawn.z;
    if (visible) {
        const Bitmap& graphic = *layer.Graphic;
        changed = changed || x != drawn.x || y != drawn.y || layer.Opacity != drawn.opacity
                  || layer.Graphic != drawn.graphic || graphic.Version() != drawn.version
                  || graphic.Width() != drawn.width || graphic.Height() != drawn.height;
        drawn.version = graphic.Version();
        drawn.width = graphic.Width();
        drawn.height = graphic.Height();
    }
    drawn.visible = visible;
    drawn.x = x;
    drawn.y = y;
    drawn.z = layer.Z;
    drawn.opacity = layer.Opacity;
    drawn.graphic = layer.Graphic;
    return changed;
}

void SceneChanges::Add(PixelRect rect)
{
    rect = Intersection(rect, scene_);
    if (rect.width == 0 || rect.height == 0)
        return;
    // Overlapping rectangles become one, so no pixel is composed twice.
    for (size_t i = 0; i < changed_.size();) {
        if (Overlap(changed_[i], rect)) {
            rect = Union(rect, changed_[i]);
            changed_.erase(changed_.begin() + std::ptrdiff_t(i));
            i = 0;
        } else {
            ++i;
        }
    }
    changed_.push_back(rect);
}
