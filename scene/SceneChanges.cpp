// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/SceneChanges.h"

#include "common/SceneItem.h"
#include "platform/PixelScale.h"
#include "platform/SparseBitmap.h"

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

// The pixels a layer shown at (x, y) may change: a picture's whole
// rectangle, the part of a sheet's cell where the sheet holds pixels.
PixelRect Covered(const SceneItem& layer, int x, int y)
{
    if (layer.Graphic != nullptr)
        return {x, y, layer.Graphic->Width(), layer.Graphic->Height()};
    const PixelRect inked = layer.Sheet->Bounds(layer.Cell);
    return {x + inked.left - layer.Cell.left, y + inked.top - layer.Cell.top, inked.width, inked.height};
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
        const PixelRect was = drawn.where; // empty when it was hidden
        const int32_t oldZ = drawn.z;
        if (!Record(drawn, *layers_[i]))
            continue;
        depthChanged = depthChanged || drawn.z != oldZ;
        Add(was);
        Add(drawn.where);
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
    const bool visible = IsShown(layer);
    const int32_t x = ToPixels(layer.X + layer.OffsetX, scale_);
    const int32_t y = ToPixels(layer.Y + layer.OffsetY, scale_);
    bool changed = visible != drawn.visible || layer.Z != drawn.z;
    if (visible) {
        // A sheet never changes; a picture is drawn on to change it.
        const uint64_t version = layer.Graphic != nullptr ? layer.Graphic->Version() : 0;
        const int width = ShownWidth(layer);
        const int height = ShownHeight(layer);
        changed = changed || x != drawn.x || y != drawn.y || layer.Opacity != drawn.opacity
                  || layer.Graphic != drawn.graphic || layer.Sheet != drawn.sheet || !(layer.Cell == drawn.cell)
                  || version != drawn.version || width != drawn.width || height != drawn.height;
        drawn.version = version;
        drawn.width = width;
        drawn.height = height;
        if (changed)
            drawn.where = Covered(layer, x, y);
    } else {
        drawn.where = {};
    }
    drawn.visible = visible;
    drawn.x = x;
    drawn.y = y;
    drawn.z = layer.Z;
    drawn.opacity = layer.Opacity;
    drawn.graphic = layer.Graphic;
    drawn.sheet = layer.Sheet;
    drawn.cell = layer.Cell;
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
