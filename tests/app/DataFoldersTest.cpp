#include "app/DataFolders.h"
#include "support/ErrorOf.h"
#include "support/TempAppDir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An installed game: <prefix>/bin/suanshu with its data in
// <prefix>/share/suanshu, and a user's home of its own.
class InstalledGame : public ::testing::Test {
protected:
    InstalledGame()
    {
        QDir().mkpath(QString::fromStdString(Path("prefix/bin")));
        QDir().mkpath(QString::fromStdString(Path("prefix/share/suanshu/Set")));
        ShipSet("Money.dat", "我=0,0\r\n弟弟=0,0\r\n");
        ShipSet("Basic.dat", "Children=0\r\n");
    }
    std::string Path(const std::string& relative) const { return root.path().toStdString() + "/" + relative; }
    void Write(const std::string& relative, const std::string& bytes) const
    {
        QFile file(QString::fromStdString(Path(relative)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), qint64(bytes.size()));
    }
    std::string Read(const std::string& relative) const
    {
        QFile file(QString::fromStdString(Path(relative)));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
    }
    void ShipSet(const std::string& name, const std::string& bytes) const
    {
        Write("prefix/share/suanshu/Set/" + name, bytes);
    }
    DataFolders Folders() const
    {
        return ChooseDataFolders(Path("prefix/bin"), "../share/suanshu", Path("home/.local/share/suanshu"));
    }

    QTemporaryDir root;
};

} // namespace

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

TEST_F(InstalledGame, laterStartsAnUpdateAndAReinstallKeepTheUsersFiles)
{
    PrepareDataFolder(Folders());
    Write("home/.local/share/suanshu/Set/Money.dat", "我=12,34\r\n");
    PrepareDataFolder(Folders()); // the second start
    EXPECT_EQ(Read("home/.local/share/suanshu/Set/Money.dat"), "我=12,34\r\n");

    // A new version ships other first contents and a file the user lacks.
    ShipSet("Money.dat", "我=0,0\r\n");
    ShipSet("Basic.dat", "Children=1\r\n");
    ShipSet("AddSet.Dat", "x\r\n");
    PrepareDataFolder(Folders());
    EXPECT_EQ(Read("home/.local/share/suanshu/Set/Money.dat"), "我=12,34\r\n");
    EXPECT_EQ(Read("home/.local/share/suanshu/Set/Basic.dat"), "Children=0\r\n");
    EXPECT_EQ(Read("home/.local/share/suanshu/Set/AddSet.Dat"), "x\r\n");
}

TEST_F(InstalledGame, leftoversOfACutShortSaveGoAtStart)
{
    PrepareDataFolder(Folders());
    Write("home/.local/share/suanshu/Set/Money.dat.k3Jx9Q", "我=12,34\r\n");
    PrepareDataFolder(Folders());
    EXPECT_EQ(Read("home/.local/share/suanshu/Set/Money.dat.k3Jx9Q"), "<missing>");
}

TEST_F(InstalledGame, aDataFolderThatCannotBeMadeIsNamed)
{
    Write("home", "a file where the home folder should be");
    EXPECT_EQ(ErrorOf([&] { PrepareDataFolder(Folders()); }),
              "Cannot create folder " + Path("home/.local/share/suanshu/Set/"));
    EXPECT_EQ(ErrorOf([&] { PrepareDataFolder(ChooseDataFolders(Path("prefix/bin"), "../share/suanshu", "")); }),
              "Cannot create folder Set/");
}
