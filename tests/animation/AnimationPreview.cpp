// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// animation_preview GAME_FOLDER OUT_FOLDER [--marks]
//
// Plays the game's characters over the scene pictures of GAME_FOLDER (a build
// folder with Pictures/) on a simulated 150 ms frame clock and saves every
// frame as OUT_FOLDER/frame_NNN.png: a while at rest, a right answer, a while
// at rest, a wrong answer. With --marks the problem area and the hint panel
// are outlined, to see that no character covers them. A tool for looking at
// the art, not a test.
#include "animation/TAnimation.h"
#include "common/AppDir.h"
#include "common/SceneItem.h"
#include "platform/Bitmap.h"
#include "platform/Random.h"
#include "platform/Ticks.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kFrameMs = 150;

struct FixedLayer {
    const char* file;
    int x, y, z;
};

// The scene's fixed picture layers (the hint frame shown whole).
constexpr FixedLayer kLayers[] = {
    {"BlackBoard.bmp", 290, 125, 1}, {"TreeRight.bmp", 601, 217, 4}, {"TreeLeft.bmp", 0, 217, 5},
    {"Hint.bmp", 430, 260, 7},       {"GrassLeft.bmp", 0, 374, 10},  {"GrassRight.bmp", 537, 460, 11},
};

void Outline(Bitmap& target, int left, int top, int right, int bottom)
{
    target.SetPenColor({255, 0, 0});
    target.Polyline({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
}

class Preview {
public:
    Preview(std::string out, bool marks) : out_(std::move(out)), marks_(marks)
    {
        background_ = Bitmap::Load(DataPath("Pictures", "Back.bmp"));
        for (const FixedLayer& layer : kLayers) {
            pictures_.push_back(Bitmap::Load(DataPath("Pictures", layer.file)));
        }
        for (size_t i = 0; i < std::size(kLayers); ++i)
            fixed_.push_back({kLayers[i].x, kLayers[i].y, kLayers[i].z, &pictures_[i], 0, 0, -1});
        Ticks::FreezeForTest(now_);
        Rng::SeedForTest(5);
    }

    // Lets `ms` milliseconds of game time pass, with a frame every 150 ms.
    void Wait(uint32_t ms)
    {
        const uint32_t end = now_ + ms;
        while (nextFrame_ <= end) {
            now_ = nextFrame_;
            nextFrame_ += kFrameMs;
            Frame();
        }
        now_ = end;
        Ticks::FreezeForTest(now_);
    }
    void WaitUntilFinished()
    {
        while (!animation_.ActionsFinished && frame_ < 1000)
            Wait(kFrameMs);
        std::printf("reactions over at frame %d\n", frame_);
    }
    TAnimation& Animation() { return animation_; }

private:
    void Frame()
    {
        Ticks::FreezeForTest(now_);
        animation_.Update();
        for (const auto& c : animation_.Characters) {
            if (c->Character != anButterFly && c->CurAction == akThink && c->CurAction != shown_[c->Character])
                std::printf("frame %d: character %d rests\n", frame_, int(c->Character));
            shown_[c->Character] = c->CurAction;
        }
        Bitmap scene(background_.Width(), background_.Height());
        scene.CopyRect(0, 0, background_, 0, 0, background_.Width(), background_.Height());
        std::vector<const SceneItem*> items;
        for (const SceneItem& item : fixed_)
            items.push_back(&item);
        for (const auto& c : animation_.Characters)
            items.push_back(&c->Layer);
        std::stable_sort(items.begin(), items.end(), [](auto a, auto b) { return a->Z < b->Z; });
        for (const SceneItem* item : items)
            DrawShown(scene, *item, item->X + item->OffsetX, item->Y + item->OffsetY,
                      PixelRect{0, 0, scene.Width(), scene.Height()});
        if (marks_) {
            Outline(scene, 307, 170, 477, 366);
            Outline(scene, 430, 260, 600, 410);
        }
        char name[32];
        std::snprintf(name, sizeof name, "/frame_%03d.png", frame_++);
        scene.SavePng(out_ + name);
    }

    std::string out_;
    bool marks_;
    uint32_t now_ = 100000;
    uint32_t nextFrame_ = 100000;
    ActionKind shown_[4] = {akRight, akThink, akThink, akThink};
    int frame_ = 0;
    Bitmap background_;
    std::vector<Bitmap> pictures_;
    std::vector<SceneItem> fixed_;
    TAnimation animation_;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: animation_preview GAME_FOLDER OUT_FOLDER [--marks]\n");
        return 2;
    }
    SetAppDir(argv[1]);
    Preview preview(argv[2], argc > 3 && std::string(argv[3]) == "--marks");
    TAnimation& animation = preview.Animation();
    preview.Wait(1500);
    // A right answer: the turn handling waits 500 ms between the reactions.
    std::printf("right answer\n");
    animation.Play(anOldSheep, akYes);
    preview.Wait(500);
    animation.Play(anWoolly, akYes);
    preview.Wait(500);
    animation.Play(anWolf, akYes);
    preview.WaitUntilFinished();
    preview.Wait(1500);
    std::printf("wrong answer\n");
    animation.Play(anOldSheep, akNo);
    preview.Wait(500);
    animation.Play(anWolf, akNo);
    preview.Wait(500);
    animation.Play(anWoolly, akNo);
    preview.WaitUntilFinished();
    preview.Wait(1500);
    return 0;
}
