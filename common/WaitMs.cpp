// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WaitMs.h"

#include "platform/Ticks.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

void WaitMs(uint32_t n)
{
    const uint32_t start = Ticks::Now();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QTimer wake; // its timeout is only there to end the sleep below
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake, &QTimer::timeout, [] {});
    for (;;) {
        const uint32_t elapsed = Ticks::Now() - start;
        if (elapsed >= n)
            return;
        // Sleep until an event arrives or the pause is over, then handle
        // what came: frames, the sound check and clicks go on meanwhile.
        wake.start(int(std::min<uint32_t>(n - elapsed, 100)));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}
