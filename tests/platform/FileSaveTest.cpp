// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppError.h"
#include "platform/FileSave.h"
#include "platform/TextFile.h"
#include "support/ErrorOf.h"
#include "support/TempAppDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <iostream>
#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Saves small text files under injected faults, kills, links, a full file system and a closed
// folder, and checks what is left on disk. Faults come through one process-wide hook that a save
// calls at its steps: SaveFaults makes chosen steps fail, and SaveKilledAt kills a forked child
// there. Two cases need another user or a mount of their own, so RunInner starts this test program
// again, and the FileSaveInner tests do the saving and answer through exit code and output.
// Without the environment variable that RunInner sets, those inner tests skip themselves.
const std::string kOld = "我=3,45\r\n弟弟=7,0\r\n";

// Makes the listed steps fail with `error` while it lives.
class SaveFaults {
public:
    // The hook copies the list and the error, because it is called long after the constructor's
    // arguments are gone. A listed step gets the errno; another step gets 0 and goes on. Keep one
    // object alive at a time: the destructor clears the hook, whoever set it.
    SaveFaults(std::vector<SaveStep> steps, int error)
    {
        SetSaveFaultForTest([steps, error](SaveStep step) {
            return std::find(steps.begin(), steps.end(), step) != steps.end() ? error : 0;
        });
    }
    ~SaveFaults() { SetSaveFaultForTest({}); }
};

// Hidden files are listed too, because a save's temporary name starts with a dot and a leftover
// would otherwise go unseen. Sorting makes the result comparable with a fixed list.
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

// With a script, the command becomes prefix, sh -c script, then "inner" as $0, the fixture as $1,
// this program as $2 and the test filter as $3. With an empty script the same three arguments
// follow the prefix directly, so the prefix must bring its own shell and $0. An exit code of -1
// stands for a run that crashed.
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
    // The list is passed by reference, so the program name is already out of it when start reads
    // it, whichever argument is evaluated first.
    process.start(arguments.takeFirst(), arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// Tries a prefix on a command that does nothing, so a test can skip where the tool is absent or
// not permitted. A program that cannot start counts as a no, like a non-zero exit or ten seconds
// without an end.
bool CanRun(const QStringList& command)
{
    QProcess probe;
    probe.start(command.first(), command.mid(1));
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

// Saves `lines` over `path` in a child process that is killed (SIGKILL)
// right before the save's step number `stopAt` (counting from 0); in the child
// CreateTemp fails with EACCES when `inPlace` says so, as in a folder that
// takes no new file. True when the child was killed before it finished.
bool SaveKilledAt(int stopAt, bool inPlace, const std::string& path, const Lines& lines)
{
    // The child works on its own copy of memory, so the hook it sets and its step count never
    // reach the parent.
    const pid_t child = fork();
    if (child == 0) {
        int steps = 0;
        SetSaveFaultForTest([&](SaveStep step) {
            // With stopAt 2, the calls numbered 0 and 1 pass and the third one kills. SIGKILL
            // cannot be caught, so no destructor or cleanup of the save gets to run.
            if (steps++ == stopAt)
                kill(getpid(), SIGKILL);
            return inPlace && step == SaveStep::CreateTemp ? EACCES : 0;
        });
        try {
            SaveLines(path, lines);
        } catch (...) {
            // Returning or rethrowing here would carry on the parent's test in a second process.
            // _exit also skips the exit handlers and the stdio buffers copied by the fork.
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status))
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the save failed in the child";
    // False means the save came to its end before reaching step `stopAt`, which is how the
    // caller's loop learns that no steps are left.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The content either whole, ignoring the NUL padding an in-place save cuts
// off last.
bool IsWhole(std::string bytes, const std::string& content)
{
    // Stripping stops at the content's own length, so only NULs after it are forgiven. A 9-byte
    // content followed by 13 NULs passes for 22 old bytes; a NUL in place of a content byte does
    // not.
    while (bytes.size() > content.size() && bytes.back() == '\0')
        bytes.pop_back();
    return bytes == content;
}

// Null in an ordinary run of the whole program, which is what makes the inner tests skip.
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
        // The last step in the list is the one under test; a CreateTemp before it only steers the
        // save onto the in-place path. The error given matters: ENOSPC at CreateTemp must end the
        // save, while EACCES there lets it go on in place.
        EXPECT_EQ(ErrorOf([&] { SaveLines(path, {"我=3,46", "弟弟=7,0", "爸爸=0,0", "姐姐=0,0"}); }),
                  "Cannot create file " + path)
            << "failing step " << int(c.failing.back());
        EXPECT_EQ(dir.ReadBytes("Set", "Money.dat"), kOld) << "failing step " << int(c.failing.back());
        // A failed save must also take its temporary file away with it.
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
    // KeepOwner failing stands for a temporary file that cannot be given the old file's owner; the
    // save must then fall back in the same way as when no such file can be made.
    for (const SaveStep step : {SaveStep::CreateTemp, SaveStep::KeepOwner}) {
        TempAppDir dir;
        // 44 old bytes against 9 new ones: without the final cut, 35 bytes would remain after the
        // new line.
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
        // A rename would put a different inode under this name, so an equal number shows that the
        // old file itself was written.
        EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
        EXPECT_EQ(after.st_mode & 07777, 0640u);
    }
}

TEST(FileSave, aReplacedFileKeepsItsModeAndANewFileGetsTheUsualOne)
{
    TempAppDir dir;
    dir.WriteBytes("Set", "Money.dat", kOld);
    const std::string path = dir.File("Set", "Money.dat");
    // An unusual mode, which a freshly made file would not get by chance, so finding it again
    // shows that it was carried over.
    chmod(path.c_str(), 0604);
    SaveLines(path, {"new"});
    struct stat status {};
    stat(path.c_str(), &status);
    EXPECT_EQ(status.st_mode & 07777, 0604u);

    // The mask is fixed so that the result does not depend on the shell that started the tests:
    // 0666 without 022 is 0644. It belongs to the whole process, so it is put back at once.
    const mode_t mask = umask(022);
    SaveLines(dir.File("Set", "Basic.dat"), {"Children=0"});
    umask(mask);
    stat(dir.File("Set", "Basic.dat").c_str(), &status);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

TEST(FileSave, onlyTheSavesOwnLeftoversAreRemovedNeverAPersonsCopies)
{
    TempAppDir dir;
    // Each name misses the pattern somewhere. Some lack the leading dot and the save marker,
    // .Notes.txt is not among the names passed in, and "toolong1" has eight characters where a
    // save's ending has six.
    const char* kept[] = {"Money.dat", "Money.dat.bak001", "Money.dat.Backup", "Money.dat.old123", "Basic.dat.Orig01",
                          "Money.dat.aB3xY9", "Money.dat.202612", ".Notes.txt.suanshu-save-aB3xY9",
                          ".Money.dat.suanshu-save-toolong1"};
    for (const char* name : kept)
        dir.WriteBytes("Set", name, "x");
    for (const char* name : {".Money.dat.suanshu-save-aB3xY9", ".Money.dat.suanshu-save-aaaaaa",
                             ".Basic.dat.suanshu-save-123456"})
        dir.WriteBytes("Set", name, "x");
    RemoveLeftoverSaves(dir.File("Set", ""), {"Money.dat", "Basic.dat"});
    QStringList expected;
    for (const char* name : kept)
        expected << name;
    expected.sort();
    EXPECT_EQ(FolderEntries(dir.File("Set", "")), expected);
}

// A parent keeps the coins on another disk through a link, or gives the file
// a second name: the save reaches the file itself and every name sees it.
TEST(FileSave, aLinkedFileIsSavedThroughItsLinkAndAHardLinkedOneInPlace)
{
    TempAppDir dir;
    dir.WriteBytes("Pictures", "Money.dat", kOld); // "the other disk"
    const std::string real = dir.File("Pictures", "Money.dat");
    const std::string link = dir.File("Set", "Money.dat");
    // Set/ holds a symbolic link and Sound/ a hard link to the one file in Pictures/. A rename
    // over the first would replace the link, and a rename over the real file would cut the second
    // name off from the new content.
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
    const std::string second = dir.File("Sound", "Money.dat");
    ASSERT_EQ(::link(real.c_str(), second.c_str()), 0);

    SaveLines(link, {"我=9,9"});
    struct stat status {};
    // lstat looks at the link itself, where stat would follow it and report the file behind it.
    ASSERT_EQ(lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode)) << "the link stays a link";
    EXPECT_EQ(dir.ReadBytes("Pictures", "Money.dat"), "我=9,9\r\n");
    EXPECT_EQ(dir.ReadBytes("Sound", "Money.dat"), "我=9,9\r\n") << "the second name sees the new coins";
    EXPECT_EQ(FolderEntries(dir.File("Set", "")), QStringList{"Money.dat"});
    EXPECT_EQ(FolderEntries(dir.File("Pictures", "")), QStringList{"Money.dat"});
}

TEST(FileSave, aLinkThatLeadsNowhereIsNeverReplacedByAFreshFile)
{
    TempAppDir dir;
    const std::string gone = dir.File("Pictures", "unplugged/Money.dat");
    const std::string link = dir.File("Set", "Money.dat");
    ASSERT_EQ(symlink(gone.c_str(), link.c_str()), 0);
    EXPECT_EQ(FindMissingLink(link).link, link);
    EXPECT_EQ(FindMissingLink(link).target, gone);
    EXPECT_EQ(ErrorOf([&] { SaveLines(link, {"我=0,0"}); }), "Cannot create file " + link);
    // Until now the target's folder was absent too, so creating the file would have failed anyway.
    // With the folder there, an ordinary creating open would follow the link and make a new file,
    // which is the case the next lines rule out.
    QDir().mkpath(QString::fromStdString(dir.File("Pictures", "unplugged")));
    EXPECT_EQ(ErrorOf([&] { SaveLines(link, {"我=0,0"}); }), "Cannot create file " + link)
        << "the disk's folder without its file: still nothing made";
    struct stat status {};
    ASSERT_EQ(lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(gone)));
    EXPECT_EQ(FindMissingLink(dir.File("Set", "Basic.dat")).link, "") << "no link on the way";

    // The whole Set/ on a disk that is away.
    const std::string folderLink = dir.File("Sound", "Set");
    // Here the broken link is a folder in the middle of the path, so looking at the last name
    // alone would not find it. The link reported is the folder's, not the file's.
    ASSERT_EQ(symlink(dir.File("Pictures", "away").c_str(), folderLink.c_str()), 0);
    EXPECT_EQ(FindMissingLink(folderLink + "/Money.dat").link, folderLink);
    EXPECT_THROW(SaveLines(folderLink + "/Money.dat", {"我=0,0"}), AppError);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir.File("Pictures", "away"))));
}

// A real full file system: a 16 KiB tmpfs, filled up, in a user namespace.
TEST(FileSave, onAFullDiskTheOldFileStaysWhole)
{
    if (!CanRun({"unshare", "-Urm", "true"}))
        GTEST_SKIP() << "no user namespaces here";
    TempAppDir dir;
    // Exit code 77 sets a failed mount apart from a failed test. The old content goes in before
    // the filler, which asks for 1 MiB on 16 KiB and so stops when nothing is free. The exec makes
    // the inner test's exit code that of the whole run. The mount lives in the namespace made by
    // unshare and goes away with it.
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
    // The exit code alone is not enough: a run whose filter matches nothing, or whose test skips
    // itself, also exits with 0.
    EXPECT_TRUE(run.output.contains("[  PASSED  ] 1 test")) << run.output.toStdString();
}

TEST(FileSaveInner, saveOnAFullDisk)
{
    if (InnerFixture() == nullptr)
        GTEST_SKIP() << "run by onAFullDiskTheOldFileStaysWhole";
    // The fixture ends in a slash, so the file name can be appended directly.
    const std::string folder = InnerFixture();
    const std::string path = folder + "Money.dat";
    EXPECT_EQ(ErrorOf([&] { SaveLines(path, {"我=3,46", "弟弟=7,0", "爸爸=0,0", "姐姐=0,0"}); }),
              "Cannot create file " + path);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), kOld);
    // The filler must still be there, or the disk was not full during the save. Capitals sort
    // before small letters, hence this order.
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
    // Writable for everyone, so that user 65534 can write the ledger without owning it.
    chmod(path.c_str(), 0666);
    struct stat before {};
    stat(path.c_str(), &before);
    if (geteuid() == 0) {
        // Root writes anywhere; an ordinary user shows the case.
        if (!CanRun({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "true"}))
            GTEST_SKIP() << "cannot become an ordinary user here";
        // The other user must be able to pass through the outer folder to reach the file, while
        // 0755 keeps it from adding files to Set/.
        chmod(dir.Path().c_str(), 0755);
        chmod(folder.c_str(), 0755);
        // The prefix brings its own shell, so the script stays empty. That shell runs $2 with $3
        // and leaves $1, the fixture, unused, since the inner test reads it from the environment.
        const InnerRun run = RunInner({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "sh", "-c",
                                       "exec \"$2\" \"$3\"", "inner"},
                                      {}, "saveInPlace", folder);
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("[  PASSED  ] 1 test")) << run.output.toStdString();
    } else {
        chmod(folder.c_str(), 0555);
        SaveLines(path, {"我=3,46"});
        // Write permission comes back so that the folder's entries can be removed afterwards.
        chmod(folder.c_str(), 0755);
    }
    EXPECT_EQ(dir.ReadBytes("Set", "Money.dat"), "我=3,46\r\n");
    struct stat after {};
    stat(path.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    // When the save ran as user 65534, a replaced file would now belong to that user; the old
    // owner shows that the file was kept.
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode & 07777, 0666u);
}

// Does the saving for the outer test as the other user. The outer test compares content, inode,
// owner and mode; this one checks that no second file was made on the way.
TEST(FileSaveInner, saveInPlace)
{
    if (InnerFixture() == nullptr)
        GTEST_SKIP() << "run by aWritableFileInAFolderThePlayerCannotWriteIsSavedInPlace";
    SaveLines(std::string(InnerFixture()) + "Money.dat", {"我=3,46"});
    EXPECT_EQ(FolderEntries(InnerFixture()), QStringList{"Money.dat"});
}

// A kill before every step of a save, on both paths: the rename path, and
// the in-place path (a file with a second hard link, and a folder that takes
// no new file), with a new content longer and shorter than the old one.
TEST(FileSave, aKillBeforeAnyStepLeavesTheOldOrTheNewFileNeverAMix)
{
    // 48 bytes and, below, 9 bytes against 22 old ones, so an in-place save has to grow the file
    // in one case and cut it in the other. Each text must be its list of lines with CRLF after
    // every line.
    const std::string longer = "我=3,46\r\n弟弟=7,0\r\n爸爸=12,34\r\n姐姐=0,1\r\n";
    const Lines longerLines{"我=3,46", "弟弟=7,0", "爸爸=12,34", "姐姐=0,1"};
    const std::string shorter = "我=4,0\r\n";
    const struct {
        const char* path;
        bool hardLink;
        bool folderTakesNoFile;
        Lines lines;
        std::string content;
    } cases[] = {
        {"rename", false, false, longerLines, longer},
        {"rename", false, false, {"我=4,0"}, shorter},
        {"in place, hard link", true, false, longerLines, longer},
        {"in place, hard link", true, false, {"我=4,0"}, shorter},
        {"in place, closed folder", false, true, longerLines, longer},
        {"in place, closed folder", false, true, {"我=4,0"}, shorter},
    };
    for (const auto& c : cases) {
        TempAppDir dir;
        const std::string folder = dir.File("Set", "");
        const std::string path = folder + "Money.dat";
        dir.WriteBytes("Set", "Money.dat", kOld);
        if (c.hardLink)
            ASSERT_EQ(link(path.c_str(), dir.File("Sound", "Money.dat").c_str()), 0);
        int kills = 0, oldKept = 0;
        // There is no fixed number of steps: the loop moves the kill one step later each time and
        // ends with the first child that finishes its save. New steps in a save are therefore
        // covered without a change here.
        for (int stopAt = 0;; ++stopAt) {
            dir.WriteBytes("Set", "Money.dat", kOld); // the same file, so a hard link stays
            const bool killed = SaveKilledAt(stopAt, c.folderTakesNoFile, path, c.lines);
            const std::string bytes = dir.ReadBytes("Set", "Money.dat");
            const bool old = bytes == kOld;
            EXPECT_TRUE(old || IsWhole(bytes, c.content)) << c.path << ", killed before step " << stopAt;
            // Both names must show the same bytes after any kill; a difference would mean that the
            // save had replaced one of them.
            if (c.hardLink)
                EXPECT_EQ(dir.ReadBytes("Sound", "Money.dat"), bytes) << c.path << ", step " << stopAt;
            // A child killed on the rename path may leave its temporary file behind. The cleanup
            // must remove it and leave the ledger alone, and the next round then starts from a
            // clean folder.
            RemoveLeftoverSaves(folder, {"Money.dat"});
            EXPECT_EQ(FolderEntries(folder), QStringList{"Money.dat"}) << c.path << ", step " << stopAt;
            if (!killed) {
                // A save that ran to its end gets no allowance for padding: the bytes must match
                // exactly.
                EXPECT_EQ(bytes, c.content) << c.path;
                break;
            }
            ++kills;
            oldKept += old;
        }
        // If the hook were never called, the first child would finish and the loop would end with
        // nothing tested; this lower bound catches that.
        EXPECT_GE(kills, 4) << c.path;
        std::cout << c.path << " (" << c.content.size() << " bytes over " << kOld.size() << "): " << kills
                  << " kills, old file kept " << oldKept << ", new file whole " << kills - oldKept << "\n";
    }
}
