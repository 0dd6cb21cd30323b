// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempAppDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The built game copied into a folder laid out as its build folder, so that
// folder is its data folder; started on the offscreen platform, silent.
class GameFolder {
public:
    GameFolder()
    {
        dir.CopyGameData();
        QFile::copy(QStringLiteral(SUANSHU_GAME_EXE), Exe());
    }
    QString Exe() const { return QString::fromStdString(dir.Path() + "suanshu"); }
    std::unique_ptr<QProcess> Start() const
    {
        auto game = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("ALSOFT_DRIVERS", "no-such-backend");
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        game->setProcessEnvironment(environment);
        game->setProcessChannelMode(QProcess::MergedChannels);
        game->start(Exe(), {});
        game->waitForStarted(10000);
        return game;
    }
    // The files of Set/ but the practice record, which SQLite keeps with
    // journals of its own while the first game opens it.
    QString SetEntries() const
    {
        QStringList entries = QDir(QString::fromStdString(dir.File("Set", ""))).entryList(QDir::Files | QDir::Hidden);
        entries.removeIf([](const QString& name) { return name.startsWith(QStringLiteral("Practice.db")); });
        entries.sort();
        return entries.join(' ');
    }

    TempAppDir dir;
    QTemporaryDir runtime;
};

bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QThread::msleep(20);
    return done();
}

} // namespace

// Two starts on one data folder, as a child's double click makes them: the
// second brings the first to the front and ends without touching the folder.
TEST(GameInstances, aSecondStartOnTheSameDataFolderEndsWithoutWriting)
{
    GameFolder folder;
    ASSERT_TRUE(QFileInfo(folder.Exe()).isExecutable());
    const auto first = folder.Start();
    // Up once it listens and has opened its practice record.
    const auto up = [&] {
        return !QDir(folder.runtime.path()).entryList({QStringLiteral("suanshu-*")}, QDir::System).isEmpty() &&
               QFileInfo::exists(QString::fromStdString(folder.dir.File("Set", "Practice.db")));
    };
    ASSERT_TRUE(WaitFor(up, 20000))
        << "the first game never listened: " << first->readAll().toStdString();
    // What a save of the first game could leave for a while; a second game
    // tidying the folder would take it.
    folder.dir.WriteBytes("Set", ".Money.dat.suanshu-save-k3Jx9Q", "我=12,34\r\n");
    const QString before = folder.SetEntries();
    const std::string ledger = folder.dir.ReadBytes("Set", "Money.dat");

    const auto second = folder.Start();
    EXPECT_TRUE(second->waitForFinished(15000)) << "the second game runs on";
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0) << second->readAll().toStdString();
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(folder.SetEntries().toStdString(), before.toStdString());
    EXPECT_EQ(folder.dir.ReadBytes("Set", "Money.dat"), ledger);

    second->kill();
    second->waitForFinished(5000);
    first->terminate();
    if (!first->waitForFinished(5000)) {
        first->kill();
        first->waitForFinished(5000);
    }
}
