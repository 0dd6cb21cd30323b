// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// The animation step of one scene frame with the game's own characters:
// every character moves on one frame (fill and copy of its cell).
#include "animation/TAnimation.h"
#include "common/AppDir.h"
#include "platform/Ticks.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_UpdateEveryCharacterSteps(benchmark::State& state)
{
    SetAppDir(SUANSHU_BUILD_DIR);
    TAnimation animation;
    uint32_t now = 1000;
    for (auto _ : state) {
        now += 1000; // long enough for every frame to be due
        Ticks::FreezeForTest(now);
        animation.Update();
    }
    Ticks::ResetForTest();
}
BENCHMARK(BM_UpdateEveryCharacterSteps);

void BM_UpdateNothingDue(benchmark::State& state)
{
    SetAppDir(SUANSHU_BUILD_DIR);
    TAnimation animation;
    Ticks::FreezeForTest(1000);
    animation.Update();
    for (auto _ : state)
        animation.Update();
    Ticks::ResetForTest();
}
BENCHMARK(BM_UpdateNothingDue);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
