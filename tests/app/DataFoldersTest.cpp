// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DataFolders.h"
#include "platform/AppError.h"
#include "support/ErrorOf.h"
#include "support/TempAppDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// An installed game: <prefix>/bin/suanshu with its data in
// <prefix>/share/suanshu, and a user's home of its own.
class InstalledGame : public ::testing::Test {
protected:
    // The home folder is deliberately not made here: one test expects PrepareDataFolder to create
    // it, and another puts a plain file in its place. Set/ under prefix/share must exist before
    // ShipSet runs, because opening a file for writing makes no folders.
    InstalledGame()
    {
        QDir().mkpath(QString::fromStdString(Path("prefix/bin")));
        QDir().mkpath(QString::fromStdString(Path("prefix/share/suanshu/Set")));
        ShipSet("Money.dat", "我=0,0\r\n弟弟=0,0\r\n");
        ShipSet("Basic.dat", "Children=0\r\n");
    }
    std::string Path(const std::string& relative) const { return root.path().toStdString() + "/" + relative; }
    // The parent folder must already exist. A failed ASSERT_TRUE marks the test as failed but
    // returns only from Write, so the calling test goes on. An existing file is emptied first,
    // which lets a test replace contents it wrote before.
    void Write(const std::string& relative, const std::string& bytes) const
    {
        QFile file(QString::fromStdString(Path(relative)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), qint64(bytes.size()));
    }
    // A file that cannot be opened reads as "<missing>", which keeps it apart from an empty file.
    // Opening follows links, so a link whose target is absent also reads as "<missing>".
    std::string Read(const std::string& relative) const
    {
        QFile file(QString::fromStdString(Path(relative)));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
    }
    void ShipSet(const std::string& name, const std::string& bytes) const
    {
        Write("prefix/share/suanshu/Set/" + name, bytes);
    }
    // Worked out afresh on each call, as each start of the game would do. The share path is
    // relative to the program's folder: prefix/bin and ../share/suanshu give
    // prefix/share/suanshu/.
    DataFolders Folders() const
    {
        return ChooseDataFolders(Path("prefix/bin"), "../share/suanshu", Path("home/.local/share/suanshu"));
    }

    // Removed with all its contents when the fixture is destroyed, so each test starts from an
    // empty root.
    QTemporaryDir root;
};

} // namespace

// With Set/ beside the program, both folders are the program's own and the user's folder passed in
// goes unused. Preparing must then leave the files alone, since source and destination are the
// same: 9,9 has to survive.
TEST(DataFolders, runFromItsBuildFolderTheGameKeepsEverythingBesideIt)
{
    TempAppDir build; // holds Set/
    const DataFolders folders = ChooseDataFolders(build.Path(), "../share/suanshu", "/home/someone/.local/share/x");
    EXPECT_EQ(folders.data, build.Path());
    EXPECT_EQ(folders.shipped, build.Path());
    EXPECT_FALSE(folders.installed);

    build.WriteBytes("Set", "Money.dat", "我=9,9\r\n");
    PrepareDataFolder(folders);
    EXPECT_EQ(build.ReadBytes("Set", "Money.dat"), "我=9,9\r\n");
}

TEST_F(InstalledGame, findsItsDataFromTheProgramsFolderAndKeepsTheUsersOwnElsewhere)
{
    const DataFolders folders = Folders();
    EXPECT_TRUE(folders.installed);
    EXPECT_EQ(folders.shipped, Path("prefix/share/suanshu/"));
    EXPECT_EQ(folders.data, Path("home/.local/share/suanshu/"));
}

TEST_F(InstalledGame, theFirstStartGivesTheUserTheShippedFirstContents)
{
    PrepareDataFolder(Folders());
    EXPECT_EQ(Read("home/.local/share/suanshu/Set/Money.dat"), "我=0,0\r\n弟弟=0,0\r\n");
    EXPECT_EQ(Read("home/.local/share/suanshu/Set/Basic.dat"), "Children=0\r\n");
}

// What counts is whether the user has a file of that name, not whether its contents differ from
// the shipped ones.
TEST_F(InstalledGame, laterStartsAnUpdateAndAReinstallKeepTheUsersFiles)
{
    PrepareDataFolder(Folders());
    Write("home/.local/share/suanshu/Set/Money.dat", "我=12,34\r\n");
    PrepareDataFolder(Folders()); // the second start
    EXPECT_EQ(Read("home/.local/share/suanshu/Set/Money.dat"), "我=12,34\r\n");

    // A new version ships other first contents and a file the user lacks.
    ShipSet("Money.dat", "我=0,0\r\n");
    // The user never edited Basic.dat, yet the copy from the first start still wins: it stays at
    // Children=0. AddSet.Dat, absent until now, is the one file this start adds.
    ShipSet("Basic.dat", "Children=1\r\n");
    ShipSet("AddSet.Dat", "x\r\n");
    PrepareDataFolder(Folders());
    EXPECT_EQ(Read("home/.local/share/suanshu/Set/Money.dat"), "我=12,34\r\n");
    EXPECT_EQ(Read("home/.local/share/suanshu/Set/Basic.dat"), "Children=0\r\n");
    EXPECT_EQ(Read("home/.local/share/suanshu/Set/AddSet.Dat"), "x\r\n");
}

TEST_F(InstalledGame, leftoversOfACutShortSaveGoAtStartAndAParentsCopiesStay)
{
    // The first preparation makes the user's Set/, without which the two writes below could not
    // open their files.
    PrepareDataFolder(Folders());
    Write("home/.local/share/suanshu/Set/.Money.dat.suanshu-save-k3Jx9Q", "我=12,34\r\n");
    Write("home/.local/share/suanshu/Set/Money.dat.bak001", "我=1,1\r\n");
    PrepareDataFolder(Folders());
    EXPECT_EQ(Read("home/.local/share/suanshu/Set/.Money.dat.suanshu-save-k3Jx9Q"), "<missing>");
    EXPECT_EQ(Read("home/.local/share/suanshu/Set/Money.dat.bak001"), "我=1,1\r\n");
}

// The coins on a disk that is not plugged in: the link stays, no fresh
// ledger takes its place.
TEST_F(InstalledGame, aLedgerLinkThatLeadsNowhereIsNotReplacedByTheFirstContents)
{
    // Only the folder is made beforehand, to hold the link; usb/ never exists, so the link
    // dangles.
    QDir().mkpath(QString::fromStdString(Path("home/.local/share/suanshu/Set")));
    const std::string link = Path("home/.local/share/suanshu/Set/Money.dat");
    ASSERT_EQ(symlink(Path("usb/Money.dat").c_str(), link.c_str()), 0);
    PrepareDataFolder(Folders());
    // isSymLink looks at the link itself, while exists() would follow it and report false.
    // Basic.dat is still copied below: one dead link does not hold back the other files.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(link)).isSymLink());
    EXPECT_EQ(Read("home/.local/share/suanshu/Set/Money.dat"), "<missing>");
    EXPECT_EQ(Read("home/.local/share/suanshu/Set/Basic.dat"), "Children=0\r\n");
}

TEST_F(InstalledGame, aSetFolderLinkThatLeadsNowhereIsSaidAndNothingIsMadeThere)
{
    // Stops one level above Set, because symlink fails if its name is already taken.
    QDir().mkpath(QString::fromStdString(Path("home/.local/share/suanshu")));
    ASSERT_EQ(symlink(Path("usb/Set").c_str(), Path("home/.local/share/suanshu/Set").c_str()), 0);
    // The message has to name both the link and its target. The check after it makes sure that no
    // usb/ was created to make the link work.
    EXPECT_EQ(ErrorOf([&] { PrepareDataFolder(Folders()); }),
              Path("home/.local/share/suanshu/Set") + " 连着的 " + Path("usb/Set") + " 找不到（也许那个磁盘没有插上）");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Path("usb"))));
}

TEST(DataFolders, theUsersFolderFollowsTheXdgRules)
{
    // An absolute xdgDataHome wins even without a home. Null, empty or relative, it gives way to
    // home, which must itself be absolute; otherwise the result is empty, as for "relative/share"
    // with "home/me".
    const struct {
        const char* xdgDataHome;
        const char* home;
        std::string expected;
    } cases[] = {
        {"/data/me", "/home/me", "/data/me/suanshu/"},
        {nullptr, "/home/me", "/home/me/.local/share/suanshu/"},
        {"", "/home/me", "/home/me/.local/share/suanshu/"},
        {"relative/share", "/home/me", "/home/me/.local/share/suanshu/"}, // a relative path is ignored
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
        {"relative/share", "home/me", ""},
        {"/data/me", nullptr, "/data/me/suanshu/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserDataFolder(c.xdgDataHome, c.home), c.expected)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
}

// No folder of the user's own: the game plays from a copy of the shipped
// first contents that goes with it.
TEST_F(InstalledGame, withoutADataFolderTheGamePlaysFromAScratchCopyOfTheShippedContents)
{
    // The empty user folder is what UserDataFolder returns when neither variable is usable.
    // Choosing accepts it; the error comes only from preparing.
    const DataFolders folders = ChooseDataFolders(Path("prefix/bin"), "../share/suanshu", "");
    EXPECT_THROW(PrepareDataFolder(folders), AppError);
    // Declared outside the block so that the path can still be checked once the scratch folder is
    // gone.
    std::string data;
    {
        // The caller owns the scratch folder, and its destructor deletes the copy at the end of
        // this block. It must therefore outlive all play from the returned path.
        QTemporaryDir scratch;
        data = PlayWithoutSaving(folders, scratch);
        EXPECT_EQ(data, scratch.path().toStdString() + "/");
        QFile money(QString::fromStdString(data + "Set/Money.dat"));
        ASSERT_TRUE(money.open(QIODevice::ReadOnly));
        EXPECT_EQ(money.readAll().toStdString(), "我=0,0\r\n弟弟=0,0\r\n");
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(data))) << "nothing is kept";
}

TEST_F(InstalledGame, aDataFolderThatCannotBeMadeIsNamed)
{
    // A plain file blocks every folder below it, whatever rights the user running the test has.
    Write("home", "a file where the home folder should be");
    EXPECT_EQ(ErrorOf([&] { PrepareDataFolder(Folders()); }),
              "Cannot create folder " + Path("home/.local/share/suanshu/Set/"));
    // With no user folder at all there is no path to name, so the message is the fixed
    // kNoHomeFolder.
    EXPECT_EQ(ErrorOf([&] { PrepareDataFolder(ChooseDataFolders(Path("prefix/bin"), "../share/suanshu", "")); }),
              kNoHomeFolder);
}
