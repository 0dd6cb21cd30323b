// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// Animation.txt: the script read with a stand-in picture, then played for a
// few seconds of ticks while the scene tracks and draws the characters.
#include "FuzzSupport.h"

#include "animation/AnimationScript.h"
#include "animation/TAnimation.h"
#include "platform/AppError.h"
#include "platform/Random.h"
#include "platform/Ticks.h"
#include "scene/SceneChanges.h"

namespace {

constexpr int kSceneWidth = 1024;
constexpr int kSceneHeight = 768;
// More characters only make an input slower, not different.
constexpr size_t kMaxCharacters = 16;

// Any name gives a picture of 8 x 4 cells of 12 x 10 pixels, but a name
// with "missing" in it, which cannot be opened.
SparseBitmap Picture(const std::string& name)
{
    if (name.find("missing") != std::string::npos)
        throw AppError("Cannot open file " + name);
    static const SparseBitmap picture = [] {
        Bitmap made(96, 40);
        for (int y = 0; y < made.Height(); ++y)
            for (int x = 0; x < made.Width(); ++x)
                made.SetPixel(x, y, Rgb{uint8_t(x * 2), uint8_t(y * 6), uint8_t((x / 12 + y / 10) % 2 ? 255 : 0)});
        return SparseBitmap(made, kSheetBlank);
    }();
    return picture;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureApplication();
    CharacterList characters;
    try {
        characters = ParseAnimationScript(SplitLines(Bytes(data, size)), "Animation.txt", Picture);
    } catch (const AppError&) {
        return 0;
    }
    if (characters.size() > kMaxCharacters)
        return 0;
    std::vector<const SceneItem*> layers;
    for (const auto& c : characters) {
        Expect(!c->Actions.empty(), "every character has an action");
        Expect(c->CellWidth <= c->Strip.Width() && c->CellHeight <= c->Strip.Height(), "a cell fits its picture");
        layers.push_back(&c->Layer);
    }
    TAnimation player(std::move(characters));
    SceneChanges changes;
    changes.Track(layers, kSceneWidth, kSceneHeight);
    static Bitmap scene(kSceneWidth, kSceneHeight);
    Rng::SeedForTest(size);
    uint32_t now = 1000;
    for (int step = 0; step < 40; ++step) {
        now += step == 20 ? 0x7FFFFFFFu : 150u;
        Ticks::FreezeForTest(now);
        if (step == 5) {
            player.Play(anOldSheep, akYes);
            player.Play(anWolf, akNo);
            player.Play(anWoolly, akYes);
        }
        player.Update();
        changes.Collect();
        for (const auto& c : player.Characters)
            DrawShown(scene, c->Layer, c->Layer.X + c->Layer.OffsetX, c->Layer.Y + c->Layer.OffsetY,
                      PixelRect{0, 0, scene.Width(), scene.Height()});
    }
    Ticks::ResetForTest();
    return 0;
}
