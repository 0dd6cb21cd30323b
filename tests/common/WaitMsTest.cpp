// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WaitMs.h"
#include "platform/Ticks.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <ctime>

namespace {

double ProcessCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

} // namespace

TEST(WaitMs, handlesEventsAtLeastOnceEvenForZero)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    WaitMs(0);
    EXPECT_TRUE(ran);
}

TEST(WaitMs, survivesTheWrapOfTheTickCounter)
{
    Ticks::SetForTest(0xFFFFFFFFu - 295); // 296 ms before the counter wraps
    WaitMs(500);
    const uint32_t now = Ticks::Now();
    Ticks::ResetForTest();
    EXPECT_GE(now, 204u); // wrapped, and 296 + 204 = 500 ms have passed
    EXPECT_LT(now, 1000u);
}

TEST(WaitMs, timersAndClicksRunDuringThePauseWithoutBurningACore)
{
    int ticks = 0;
    QTimer frame;
    QObject::connect(&frame, &QTimer::timeout, [&] { ++ticks; });
    frame.start(150);
    const double cpuBefore = ProcessCpuSeconds();
    WaitMs(1000);
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    EXPECT_GE(ticks, 5);
    EXPECT_LT(cpu, 0.25); // a spinning wait would use the whole second
}
