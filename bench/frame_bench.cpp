// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the scene: compose the 800 x 600 picture with all its layers
// straight into a screen-sized surface, as the window does every 150 ms; at
// the scales the scene is drawn at on larger screens (the argument is the
// scale in hundredths: 281 is a 3840 x 2160 screen at desktop factor 2).
#include "common/AppDir.h"
#include "common/TAlgo.h"
#include "platform/PixelScale.h"
#include "platform/Ticks.h"
#include "scene/TMainClass.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

// The window's part: draws the changed parts of the scene into the screen.
class Screen : public FrameSink {
public:
    explicit Screen(double scale) : pixels_(ToPixels(1024, scale), ToPixels(768, scale)), scale_(scale) {}
    void ShowFrame(int x, int y, const std::vector<PixelRect>& changed) override
    {
        for (const PixelRect& r : changed)
            Draw(x, y, r);
    }
    void Draw(int x, int y, const PixelRect& area)
    {
        if (scene_ != nullptr)
            scene_->DrawScene(pixels_, area, ToPixels(x, scale_), ToPixels(y, scale_));
    }
    TMainClass* scene_ = nullptr;

private:
    Bitmap pixels_;
    double scale_;
};

const WindowGeometry kScreen{1024, 768, {293, 663, 665, 105}, {10, 10, 129, 195}, {0, 605, 219, 163}};

// `whole`: compose every pixel of the scene into the screen, as without
// change tracking; otherwise a frame as the game renders it.
void RenderFrame(benchmark::State& state, bool hintBlending, bool whole)
{
    const double scale = double(state.range(0)) / 100;
    Screen screen(scale);
    WindowGeometry geometry = kScreen;
    geometry.pixelScale = scale;
    TMainClass game(geometry, screen);
    screen.scene_ = &game;
    if (game.CurrentEngine != nullptr)
        game.CurrentEngine->NewProblem();
    const PixelRect everything{0, 0, game.SceneWidth(), game.SceneHeight()};
    // The clock moves 150 ms a frame, as in play: characters step, the
    // butterfly flies.
    uint32_t now = 1000;
    for (auto _ : state) {
        now += 150;
        Ticks::FreezeForTest(now);
        if (hintBlending)
            game.SetHintOpacity(50); // the frame fades it to 30: both layers blend
        if (whole) {
            game.BuildSceneList();
            screen.Draw(game.OriginX, game.OriginY, everything);
        } else {
            game.RenderFrame();
        }
    }
}

void BM_WholeFrame(benchmark::State& state) { RenderFrame(state, false, true); }
void BM_WholeFrameWithHintBlending(benchmark::State& state) { RenderFrame(state, true, true); }
void BM_Frame(benchmark::State& state) { RenderFrame(state, false, false); }
void BM_FrameWithHintBlending(benchmark::State& state) { RenderFrame(state, true, false); }

// What building the scene costs before its first frame: reading the
// pictures and, where the scale wants it, scaling them.
void BM_BuildScene(benchmark::State& state)
{
    const double scale = double(state.range(0)) / 100;
    Screen screen(scale);
    WindowGeometry geometry = kScreen;
    geometry.pixelScale = scale;
    double heldMb = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        TMainClass game(geometry, screen);
        heldMb = double(mallinfo2().uordblks - before) / (1024 * 1024);
        benchmark::DoNotOptimize(game.SceneWidth());
    }
    state.counters["heap_MB"] = heldMb; // what the scene keeps, pictures and buffers
}

void AtScales(benchmark::internal::Benchmark* b)
{
    b->Arg(100)->Arg(150)->Arg(200)->Arg(281)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_WholeFrame)->Apply(AtScales);
BENCHMARK(BM_WholeFrameWithHintBlending)->Apply(AtScales);
BENCHMARK(BM_Frame)->Apply(AtScales);
BENCHMARK(BM_FrameWithHintBlending)->Apply(AtScales);
BENCHMARK(BM_BuildScene)->Apply(AtScales)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetAppDir(SUANSHU_BUILD_DIR);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
