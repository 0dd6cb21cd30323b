#include "platform/AppError.h"
#include "platform/FileSave.h"
#include "platform/TextFile.h"
#include "support/ErrorOf.h"
#include "support/TempAppDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

const std::string kOld = "我=3,45\r\n弟弟=7,0\r\n";

// Makes the listed steps fail with `error` while it lives.
class SaveFaults {
public:
    SaveFaults(std::vector<SaveStep> steps, int error)
    {
        SetSaveFaultForTest([steps, error](SaveStep step) {
            return std::find(steps.begin(), steps.end(), step) != steps.end() ? error : 0;
        });
    }
    ~SaveFaults() { SetSaveFaultForTest({}); }
};

QStringList FolderEntries(const std::string& folder)
{
    QStringList entries = QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden);
    entries.sort();
    return entries;
}

// This test program run again, with `prefix` before it, running only `test`
// and told its fixture through SUANSHU_INNER.
struct InnerRun {
    int exitCode = -1;
    QString output;
};

InnerRun RunInner(const QStringList& prefix, const QString& script, const char* test, const std::string& fixture)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SUANSHU_INNER", QString::fromStdString(fixture));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = prefix;
    if (!script.isEmpty())
        arguments << "sh" << "-c" << script << "inner";
    arguments << QString::fromStdString(fixture) << QCoreApplication::applicationFilePath()
              << QStringLiteral("--gtest_filter=FileSaveInner.%1").arg(QLatin1String(test));
    process.start(arguments.takeFirst(), arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

bool CanRun(const QStringList& command)
{
    QProcess probe;
    probe.start(command.first(), command.mid(1));
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

const char* InnerFixture()
{
    return getenv("SUANSHU_INNER");
}

} // namespace

TEST(FileSave, aFailureAtAnyStepLeavesTheOldFileWholeAndSaysSo)
{
    const struct {
        std::vector<SaveStep> failing;
        int error;
    } cases[] = {
        {{SaveStep::CreateTemp}, ENOSPC},
        {{SaveStep::Write}, ENOSPC},
        {{SaveStep::Sync}, EIO},
        {{SaveStep::Close}, EIO},
        {{SaveStep::Rename}, EIO},
        // The folder takes no new file, so the file is written in place.
        {{SaveStep::CreateTemp, SaveStep::OpenInPlace}, EACCES},
        {{SaveStep::CreateTemp, SaveStep::Reserve}, EACCES},
        {{SaveStep::CreateTemp, SaveStep::Write}, EACCES},
    };
    for (const auto& c : cases) {
        TempAppDir dir;
        dir.WriteBytes("Set", "Money.dat", kOld);
        const std::string path = dir.File("Set", "Money.dat");
        const SaveFaults faults(c.failing, c.error);
        EXPECT_EQ(ErrorOf([&] { SaveLines(path, {"我=3,46", "弟弟=7,0", "爸爸=0,0", "姐姐=0,0"}); }),
                  "Cannot create file " + path)
            << "failing step " << int(c.failing.back());
        EXPECT_EQ(dir.ReadBytes("Set", "Money.dat"), kOld) << "failing step " << int(c.failing.back());
        EXPECT_EQ(FolderEntries(dir.File("Set", "")), QStringList{"Money.dat"});
    }
}

TEST(FileSave, aFailureAfterTheContentIsWrittenInPlaceIsStillReported)
{
    for (const SaveStep step : {SaveStep::Truncate, SaveStep::Sync, SaveStep::Close}) {
        TempAppDir dir;
        dir.WriteBytes("Set", "Money.dat", kOld);
        const SaveFaults faults({SaveStep::CreateTemp, step}, EIO);
        EXPECT_THROW(SaveLines(dir.File("Set", "Money.dat"), {"x"}), AppError) << int(step);
    }
}

TEST(FileSave, whereNoTemporaryFileCanBeMadeTheFileIsWrittenInPlaceKeepingItsMode)
{
    for (const SaveStep step : {SaveStep::CreateTemp, SaveStep::KeepOwner}) {
        TempAppDir dir;
        dir.WriteBytes("Set", "Money.dat", "a much longer old content than the new one\r\n");
        const std::string path = dir.File("Set", "Money.dat");
        chmod(path.c_str(), 0640);
        struct stat before {};
        stat(path.c_str(), &before);
        const SaveFaults faults({step}, EACCES);
        SaveLines(path, {"我=1,2"});
        EXPECT_EQ(dir.ReadBytes("Set", "Money.dat"), "我=1,2\r\n");
        struct stat after {};
        stat(path.c_str(), &after);
        EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
        EXPECT_EQ(after.st_mode & 07777, 0640u);
    }
}

TEST(FileSave, aReplacedFileKeepsItsModeAndANewFileGetsTheUsualOne)
{
    TempAppDir dir;
    dir.WriteBytes("Set", "Money.dat", kOld);
    const std::string path = dir.File("Set", "Money.dat");
    chmod(path.c_str(), 0604);
    SaveLines(path, {"new"});
    struct stat status {};
    stat(path.c_str(), &status);
    EXPECT_EQ(status.st_mode & 07777, 0604u);

    const mode_t mask = umask(022);
    SaveLines(dir.File("Set", "Basic.dat"), {"Children=0"});
    umask(mask);
    stat(dir.File("Set", "Basic.dat").c_str(), &status);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

TEST(FileSave, leftoversOfACutShortSaveAreRemoved)
{
    TempAppDir dir;
    for (const char* name : {"Money.dat", "Money.dat.aB3xY9", "Basic.dat.qw12er", "Money.dat.backup", "Money.dat.ab",
                             "Money.dat.202612", "Notes.txt.aB3xY9"})
        dir.WriteBytes("Set", name, "x");
    RemoveLeftoverSaves(dir.File("Set", ""), {"Money.dat", "Basic.dat"});
    const QStringList left = FolderEntries(dir.File("Set", ""));
    EXPECT_EQ(left, (QStringList{"Money.dat", "Money.dat.202612", "Money.dat.ab", "Money.dat.backup", "Notes.txt.aB3xY9"}));
}

// A real full file system: a 16 KiB tmpfs, filled up, in a user namespace.
TEST(FileSave, onAFullDiskTheOldFileStaysWhole)
{
    if (!CanRun({"unshare", "-Urm", "true"}))
        GTEST_SKIP() << "no user namespaces here";
    TempAppDir dir;
    const QString script = QString::fromUtf8("mount -t tmpfs -o size=16k tmpfs \"$1\" || exit 77\n"
                                             "printf '%s' '") +
                           QString::fromStdString(kOld) +
                           QString::fromUtf8("' > \"$1/Money.dat\"\n"
                                             "head -c 1048576 /dev/zero > \"$1/fill\" 2>/dev/null\n"
                                             "exec \"$2\" \"$3\"\n");
    const InnerRun run = RunInner({"unshare", "-Urm"}, script, "saveOnAFullDisk", dir.File("Set", ""));
    if (run.exitCode == 77)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("[  PASSED  ] 1 test")) << run.output.toStdString();
}

TEST(FileSaveInner, saveOnAFullDisk)
{
    if (InnerFixture() == nullptr)
        GTEST_SKIP() << "run by onAFullDiskTheOldFileStaysWhole";
    const std::string folder = InnerFixture();
    const std::string path = folder + "Money.dat";
    EXPECT_EQ(ErrorOf([&] { SaveLines(path, {"我=3,46", "弟弟=7,0", "爸爸=0,0", "姐姐=0,0"}); }),
              "Cannot create file " + path);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), kOld);
    EXPECT_EQ(FolderEntries(folder), (QStringList{"Money.dat", "fill"}));
}

// A folder the player cannot write, holding a ledger they can: saved in
// place, owner, group and mode kept.
TEST(FileSave, aWritableFileInAFolderThePlayerCannotWriteIsSavedInPlace)
{
    TempAppDir dir;
    dir.WriteBytes("Set", "Money.dat", kOld);
    const std::string folder = dir.File("Set", "");
    const std::string path = folder + "Money.dat";
    chmod(path.c_str(), 0666);
    struct stat before {};
    stat(path.c_str(), &before);
    if (geteuid() == 0) {
        // Root writes anywhere; an ordinary user shows the case.
        if (!CanRun({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "true"}))
            GTEST_SKIP() << "cannot become an ordinary user here";
        chmod(dir.Path().c_str(), 0755);
        chmod(folder.c_str(), 0755);
        const InnerRun run = RunInner({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "sh", "-c",
                                       "exec \"$2\" \"$3\"", "inner"},
                                      {}, "saveInPlace", folder);
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("[  PASSED  ] 1 test")) << run.output.toStdString();
    } else {
        chmod(folder.c_str(), 0555);
        SaveLines(path, {"我=3,46"});
        chmod(folder.c_str(), 0755);
    }
    EXPECT_EQ(dir.ReadBytes("Set", "Money.dat"), "我=3,46\r\n");
    struct stat after {};
    stat(path.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode & 07777, 0666u);
}

TEST(FileSaveInner, saveInPlace)
{
    if (InnerFixture() == nullptr)
        GTEST_SKIP() << "run by aWritableFileInAFolderThePlayerCannotWriteIsSavedInPlace";
    SaveLines(std::string(InnerFixture()) + "Money.dat", {"我=3,46"});
    EXPECT_EQ(FolderEntries(InnerFixture()), QStringList{"Money.dat"});
}
