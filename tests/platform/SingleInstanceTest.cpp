// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SingleInstance.h"
#include "support/TempAppDir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Runs the event loop in slices of up to 20 ms until the condition holds or the time is up. A
// timeout is not reported, so the caller must check the condition afterwards.
void PumpUntil(const std::function<bool()>& done, int ms = 3000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

TEST(SingleInstance, aSecondStartOnTheFolderRaisesTheFirstAndMayNotRun)
{
    TempAppDir dir;
    SingleInstance first(dir.Path());
    int raised = 0;
    first.OnRaiseRequest([&] { ++raised; });
    ASSERT_TRUE(first.Claim());

    SingleInstance second(dir.Path());
    EXPECT_FALSE(second.Claim());
    PumpUntil([&] { return raised > 0; });
    EXPECT_EQ(raised, 1);

    // Another data folder (another user's) plays on its own.
    TempAppDir other;
    SingleInstance elsewhere(other.Path());
    EXPECT_TRUE(elsewhere.Claim());
    EXPECT_NE(GameSocketPath(dir.Path()), GameSocketPath(other.Path()));
    // The same folder spelled by way of a subfolder and back must give the same socket path.
    EXPECT_EQ(GameSocketPath(dir.Path()), GameSocketPath(dir.Path() + "Set/.."));
}

TEST(SingleInstance, aGameThatCrashedLeavesNoLastingLock)
{
    TempAppDir dir;
    // The lock of a game whose process has ended, as a crash leaves it.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    QFile lock(QString::fromStdString(dir.Path() + ".suanshu.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(qint64(gone)) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n\n");
    lock.close();

    SingleInstance next(dir.Path());
    EXPECT_TRUE(next.Claim());
    // The note names the new holder alone, nothing of the old one's left.
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    EXPECT_EQ(lock.readAll(), QByteArray::number(qint64(getpid())) + "\n");
}

TEST(SingleInstance, theLockGoesWithTheGame)
{
    TempAppDir dir;
    {
        // The inner scope destroys the first instance, so the claim below succeeds only if
        // destruction gave up the lock.
        SingleInstance first(dir.Path());
        ASSERT_TRUE(first.Claim());
    }
    SingleInstance again(dir.Path());
    EXPECT_TRUE(again.Claim());
}
