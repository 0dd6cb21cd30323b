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
    void ShowFrame(const Bitmap& frame, int x, int y) override
    {
        screen_.CopyRect(x, y, frame, 0, 0, frame.Width(), frame.Height());
    }

private:
    Bitmap screen_;
};

const WindowGeometry kScreen{1024, 768, {293, 663, 665, 105}, {10, 10, 129, 195}, {0, 605, 219, 163}};

void RenderFrame(benchmark::State& state, bool hintBlending)
{
    ScreenCopy screen;
    TMainClass game(kScreen, screen);
    if (game.CurrentEngine != nullptr)
        game.CurrentEngine->NewProblem();
    for (auto _ : state) {
        if (hintBlending)
            game.SetHintOpacity(50); // the frame fades it to 30: both layers blend
        game.RenderFrame();
    }
}

void BM_Frame(benchmark::State& state) { RenderFrame(state, false); }
void BM_FrameWithHintBlending(benchmark::State& state) { RenderFrame(state, true); }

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
