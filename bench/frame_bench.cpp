// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the scene: compose the 800 x 600 picture with all its layers
// and copy it to a screen-sized surface, as the window does every 150 ms; at
// the scales the scene is drawn at on larger screens (the argument is the
// scale in hundredths: 281 is a 3840 x 2160 screen at desktop factor 2).
#include "common/AppDir.h"
#include "common/TAlgo.h"
#include "platform/PixelScale.h"
#include "scene/TMainClass.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

class ScreenCopy : public FrameSink {
public:
    explicit ScreenCopy(double scale) : screen_(ToPixels(1024, scale), ToPixels(768, scale)), scale_(scale) {}
    void ShowFrame(const Bitmap& frame, int x, int y, const std::vector<PixelRect>& changed) override
    {
        const int left = ToPixels(x, scale_);
        const int top = ToPixels(y, scale_);
        for (const PixelRect& r : changed)
            screen_.CopyRect(left + r.left, top + r.top, frame, r.left, r.top, r.width, r.height);
    }

private:
    Bitmap screen_;
    double scale_;
};

const WindowGeometry kScreen{1024, 768, {293, 663, 665, 105}, {10, 10, 129, 195}, {0, 605, 219, 163}};

// `whole`: compose every pixel of the scene and copy it all, as without
// change tracking; otherwise a frame as the game renders it.
void RenderFrame(benchmark::State& state, bool hintBlending, bool whole)
{
    const double scale = double(state.range(0)) / 100;
    ScreenCopy screen(scale);
    WindowGeometry geometry = kScreen;
    geometry.pixelScale = scale;
    TMainClass game(geometry, screen);
    if (game.CurrentEngine != nullptr)
        game.CurrentEngine->NewProblem();
    const std::vector<PixelRect> everything{{0, 0, game.BackBuffer().Width(), game.BackBuffer().Height()}};
    for (auto _ : state) {
        if (hintBlending)
            game.SetHintOpacity(50); // the frame fades it to 30: both layers blend
        if (whole) {
            game.ComposeScene();
            screen.ShowFrame(game.BackBuffer(), game.OriginX, game.OriginY, everything);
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
    ScreenCopy screen(scale);
    WindowGeometry geometry = kScreen;
    geometry.pixelScale = scale;
    double heldMb = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        TMainClass game(geometry, screen);
        heldMb = double(mallinfo2().uordblks - before) / (1024 * 1024);
        benchmark::DoNotOptimize(game.BackBuffer().Width());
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
