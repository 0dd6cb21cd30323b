// One frame of the scene: compose the 800 x 600 picture with all its layers
// and copy it to a screen-sized surface, as the window does every 150 ms.
#include "common/AppDir.h"
#include "common/TAlgo.h"
#include "scene/TMainClass.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

class ScreenCopy : public FrameSink {
public:
    ScreenCopy() : screen_(1024, 768) {}
    void ShowFrame(const Bitmap& frame, int x, int y, const std::vector<PixelRect>& changed) override
    {
        for (const PixelRect& r : changed)
            screen_.CopyRect(x + r.left, y + r.top, frame, r.left, r.top, r.width, r.height);
    }

private:
    Bitmap screen_;
};

const WindowGeometry kScreen{1024, 768, {293, 663, 665, 105}, {10, 10, 129, 195}, {0, 605, 219, 163}};

// `whole`: compose every pixel of the scene and copy it all, as without
// change tracking; otherwise a frame as the game renders it.
void RenderFrame(benchmark::State& state, bool hintBlending, bool whole)
{
    ScreenCopy screen;
    TMainClass game(kScreen, screen);
    if (game.CurrentEngine != nullptr)
        game.CurrentEngine->NewProblem();
    const std::vector<PixelRect> everything{{0, 0, 800, 600}};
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

BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeFrameWithHintBlending)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithHintBlending)->Unit(benchmark::kMicrosecond);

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
