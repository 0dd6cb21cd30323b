// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/TMainClass.h"

#include "algo/TAdd.h"
#include "algo/TDec.h"
#include "animation/TAnimation.h"
#include "common/AppDir.h"
#include "platform/PixelScale.h"
#include "settings/SettingsFiles.h"
#include "scene/HintFade.h"
#include "scene/SceneSort.h"
#include "sound/TSound.h"

#include <algorithm>

namespace {

constexpr Rgb kFuchsia{255, 0, 255};
// Sizes in layout units. MakeSurfaceLayer scales them, so at scale 2 the board's surface is 340 by
// 392 pixels.
constexpr int kBoardWidth = 170;
constexpr int kBoardHeight = 196;
constexpr int kHintSize = 100;

} // namespace

TMainClass::TMainClass(const WindowGeometry& window, FrameSink& sink, PracticeSession* practice,
                       std::future<ScenePictures> preloaded)
    : sink_(sink), practice_(practice), scale_(window.pixelScale)
{
    ScenePictures pictures = preloaded.valid() ? preloaded.get() : LoadScenePictures(scale_);
    // The pictures hold pixels for one exact scale, so a set read at another is dropped whole and
    // read again here.
    if (pictures.scale != scale_) // read for another screen
        pictures = LoadScenePictures(scale_);
    if (pictures.boardTexts.valid())
        KeepTextMasks(pictures.boardTexts.get());
    background_ = std::move(pictures.background);
    sceneWidth_ = background_.Width();
    sceneHeight_ = background_.Height();
    // The background's size is in pixels but the window is measured in layout units, hence the
    // conversion: at scale 2, 1600 pixels count as 800 units.
    const SceneOrigin origin =
        ComputeSceneOrigin(window, ToUnits(sceneWidth_, scale_), ToUnits(sceneHeight_, scale_));
    OriginX = origin.x;
    OriginY = origin.y;

    // The last number is the depth, and higher covers lower: board, problem text, trees, hint
    // frame, its diagram, then grass.
    SetLayer(blackboard_, std::move(pictures.blackboard), 290, 125, 1);
    MakeSurfaceLayer(problem_, kBoardWidth, kBoardHeight, 307, 170, 2);
    SetLayer(treeRight_, std::move(pictures.treeRight), 601, 217, 4);
    SetLayer(treeLeft_, std::move(pictures.treeLeft), 0, 217, 5);
    SetLayer(hintFrame_, std::move(pictures.hint), 430, 260, 7);
    MakeSurfaceLayer(hintDiagram_, kHintSize, kHintSize, 430 + 50, 260 + 30, 8);
    SetLayer(grassLeft_, std::move(pictures.grassLeft), 0, 374, 10);
    SetLayer(grassRight_, std::move(pictures.grassRight), 537, 460, 11);
    hintFrame_.item.Opacity = 0;
    hintDiagram_.item.Opacity = 0;

    // ChooseEngine needs all of this first: AlgList from the settings, the player from the ledger
    // when there is a practice session, and the engines themselves.
    LoadBasicSettings();
    LoadLedger();
    // An engine's place here is its number in AlgList, 0 for adding and 1 for subtracting. Both
    // paint on the same two surfaces.
    engines_.push_back(std::make_unique<TAdd>(problem_.picture, hintDiagram_.picture));
    engines_.push_back(std::make_unique<TDec>(problem_.picture, hintDiagram_.picture));
    ChooseEngine();
    // Waits for the characters' sheets and rethrows their reading error. The layer list below
    // needs them.
    animation_ = pictures.characters.get();
    sceneList_.reserve(8 + animation_->Characters.size());
    std::vector<const SceneItem*> layers{&blackboard_.item, &problem_.item, &treeRight_.item, &treeLeft_.item,
                                         &hintFrame_.item,  &hintDiagram_.item, &grassLeft_.item, &grassRight_.item};
    for (const auto& character : animation_->Characters)
        layers.push_back(&character->Layer);
    // The tracker keeps these pointers, so the layers must stay at their addresses from here on.
    changes_.Track(std::move(layers), sceneWidth_, sceneHeight_, scale_);
}

TMainClass::~TMainClass() = default;

// The first call decides: once there is a sound object, later voices are ignored. Without a valid
// future it is built on the spot. If get() throws, `sound_` stays empty and the next call tries
// again.
void TMainClass::TakeVoices(std::future<std::unique_ptr<TSound>> voices)
{
    if (!sound_)
        sound_ = voices.valid() ? voices.get() : std::make_unique<TSound>();
}

TSound& TMainClass::Sound()
{
    TakeVoices();
    return *sound_;
}

TEngineBase& TMainClass::Engine(size_t index)
{
    return *engines_[index];
}

void TMainClass::SetLayer(Layer& layer, Bitmap picture, int x, int y, int z)
{
    layer.picture = std::move(picture);
    layer.item = SceneItem{x, y, z, &layer.picture};
}

// The sheet is moved in first because the cell, here the whole sheet, takes its size from it.
void TMainClass::SetLayer(SheetLayer& layer, SparseBitmap sheet, int x, int y, int z)
{
    layer.sheet = std::move(sheet);
    layer.item = SceneItem{x, y, z};
    layer.item.Sheet = &layer.sheet;
    layer.item.Cell = PixelRect{0, 0, layer.sheet.Width(), layer.sheet.Height()};
}

void TMainClass::MakeSurfaceLayer(Layer& layer, int width, int height, int x, int y, int z)
{
    layer.picture.SetScaledSize(width, height, scale_);
    layer.item = SceneItem{x, y, z, &layer.picture};
}

// The list is built first because that repaints and moves the layers; Collect then compares them
// with the last frame.
void TMainClass::RenderFrame()
{
    BuildSceneList();
    sink_.ShowFrame(OriginX, OriginY, changes_.Collect());
}

// `area` is in scene pixels, and adding `targetX` and `targetY` gives target pixels: with
// area.left 200 and targetX -200, drawing starts at column 0. The background comes first and
// overwrites the old frame there.
void TMainClass::DrawScene(Bitmap& target, const PixelRect& area, int targetX, int targetY)
{
    background_.CopyRectTo(target, area.left + targetX, area.top + targetY, area.left, area.top, area.width,
                           area.height);
    const PixelRect clip{area.left + targetX, area.top + targetY, area.width, area.height};
    for (const SceneItem* item : sceneList_)
        DrawItem(target, *item, clip, targetX, targetY);
}

void TMainClass::DrawItem(Bitmap& target, const SceneItem& item, const PixelRect& clip, int targetX, int targetY)
{
    // Rounded exactly as SceneChanges::Record does, before the target offset is added; otherwise a
    // layer could land outside the rectangle marked for it.
    const int x = ToPixels(item.X + item.OffsetX, scale_) + targetX;
    const int y = ToPixels(item.Y + item.OffsetY, scale_) + targetY;
    DrawShown(target, item, x, y, clip);
}

// The order of the pushes matters: SortByZ is not stable, so it can decide which of two layers
// with equal Z covers the other.
void TMainClass::BuildSceneList()
{
    PaintProblem();
    animation_->Update();
    sceneList_.clear();
    sceneList_.push_back(&blackboard_.item);
    sceneList_.push_back(&problem_.item);
    sceneList_.push_back(&hintFrame_.item);
    sceneList_.push_back(&hintDiagram_.item);
    FadeHint();
    sceneList_.push_back(&treeRight_.item);
    sceneList_.push_back(&treeLeft_.item);
    sceneList_.push_back(&grassLeft_.item);
    sceneList_.push_back(&grassRight_.item);
    for (const auto& character : animation_->Characters)
        sceneList_.push_back(&character->Layer);
    SortByZ(sceneList_);
}

void TMainClass::FadeHint()
{
    // Switched off, the hint vanishes at once instead of fading.
    if (!HintEnabled) {
        hintFrame_.item.Opacity = 0;
        hintDiagram_.item.Opacity = 0;
        return;
    }
    const bool shows = CurrentEngine != nullptr && CurrentEngine->SupportsHint() && CurrentEngine->HintDue()
                       && !CurrentEngine->IsSolved();
    // Painted only while it is due, so the diagram keeps its last picture while fading out.
    if (shows)
        PaintHint();
    hintFrame_.item.Opacity = NextHintOpacity(hintFrame_.item.Opacity, shows);
    hintDiagram_.item.Opacity = NextHintOpacity(hintDiagram_.item.Opacity, shows);
}

// The frame speaks for both hint layers, as their opacities are set and stepped together.
// RecordAnswer counts anything above 0 as shown, even a hint that is fading out.
int TMainClass::HintOpacity() const
{
    return hintFrame_.item.Opacity;
}

void TMainClass::SetHintOpacity(int opacity)
{
    hintFrame_.item.Opacity = opacity;
    hintDiagram_.item.Opacity = opacity;
}

// An engine paints its whole surface, ground first; without one the surface
// is left blank in the key colour.
void TMainClass::PaintProblem()
{
    if (CurrentEngine != nullptr) {
        CurrentEngine->DrawProblem();
        return;
    }
    // Blanked once: drawing on it again would mark it changed every frame.
    if (problem_.picture.Version() == blankBoardVersion_)
        return;
    problem_.picture.SetBrushColor(kFuchsia);
    problem_.picture.FillRect(0, 0, problem_.picture.CanvasWidth(), problem_.picture.CanvasHeight());
    // Taken after the fill, which changes the version. If an engine paints the board later, the
    // versions differ and it is blanked again.
    blankBoardVersion_ = problem_.picture.Version();
}

void TMainClass::PaintHint()
{
    if (CurrentEngine != nullptr) {
        CurrentEngine->DrawHint();
        return;
    }
    hintDiagram_.picture.SetBrushColor(kFuchsia);
    hintDiagram_.picture.FillRect(0, 0, hintDiagram_.picture.CanvasWidth(), hintDiagram_.picture.CanvasHeight());
}
