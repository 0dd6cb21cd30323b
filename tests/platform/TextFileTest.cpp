// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppError.h"
#include "platform/TextFile.h"
#include "support/ErrorOf.h"
#include "support/TempAppDir.h"

#include <QFile>

#include <gtest/gtest.h>

// Exercises splitting bytes into lines, loading and saving them, and the errors raised on failure.
// Splitting is checked on strings in memory; the file tests each build a fresh TempAppDir, put
// bytes in its Set folder or save lines there, and compare raw bytes as well as lines, so a
// mistake shared by reading and writing can't cancel itself out. By default a NUL ends the text,
// while NulByte::Dropped removes it and reads on.
TEST(TextFile, splittingFollowsTheLineRules)
{
    // CR LF, a lone LF and a lone CR each end one line, and a break at the very end adds no empty
    // line. So "a\r\rb" has two breaks and an empty line between them, and "a\n\r" is also two
    // breaks, since only CR before LF makes a pair. The length 9 is spelled out because a string
    // built from a plain literal would stop at the NUL.
    const struct {
        std::string bytes;
        Lines expected;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc\r\n", {"a", "b", "c"}},
        {"a\r\rb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\n\nb\n", {"a", "", "b"}},
        {std::string("ab\0cd\r\nef", 9), {"ab"}},
        {"a\n\r", {"a", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.bytes), c.expected) << '"' << c.bytes << '"';
}

TEST(TextFile, aDroppedNulKeepsEveryLineInItsPlace)
{
    using namespace std::string_literals;
    // The s suffix keeps the NULs inside the strings. The first literal is split after \0 because
    // "\05" would be read as one octal escape.
    const struct {
        std::string bytes;
        Lines expected;
    } cases[] = {
        {"a=3,4\0" "5\r\nb=1,2\r\n"s, {"a=3,45", "b=1,2"}}, // only the damaged byte is lost
        {"a\0\r\nb\r\n"s, {"a", "b"}},
        {"a\r\n\0b\r\n"s, {"a", "b"}},
        {"a\r\n\0\0\0\0"s, {"a"}},         // a zero-filled end
        {"\0a\r\n\r\nb"s, {"a", "", "b"}}, // an empty line between breaks stays
        {"a\r\n\r\n\0b"s, {"a", "", "b"}},
        {"\0"s, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.bytes, NulByte::Dropped), c.expected) << '"' << c.bytes << '"';
}

TEST(TextFile, loadingKeepsEveryByte)
{
    TempAppDir dir;
    // Four bytes: a letter, a NUL, a byte above ASCII and a lone CR, so text conversion or line
    // handling in LoadBytes would show.
    const std::string bytes("a\0\xff\r", 4);
    dir.WriteBytes("Set", "x.dat", bytes);
    EXPECT_EQ(LoadBytes(dir.File("Set", "x.dat")), bytes);
    EXPECT_EQ(LoadLines(dir.File("Set", "x.dat"), NulByte::Dropped), (Lines{"a\xff"}));
    EXPECT_EQ(LoadLines(dir.File("Set", "x.dat")), (Lines{"a"}));
    const std::string missing = dir.File("Set", "missing.dat");
    EXPECT_EQ(ErrorOf([&] { LoadBytes(missing); }), "Cannot open file " + missing);
}

TEST(TextFile, writesEveryLineWithCrLfAndReadsItBack)
{
    TempAppDir dir;
    const Lines lines = {Gbk("1位数+1位数>10(1硬币)"), "", "Hint=1"};
    SaveLines(dir.File("Set", "x.dat"), lines);
    EXPECT_EQ(dir.ReadBytes("Set", "x.dat"), Gbk("1位数+1位数>10(1硬币)") + "\r\n\r\nHint=1\r\n");
    EXPECT_EQ(LoadLines(dir.File("Set", "x.dat")), lines);

    SaveLines(dir.File("Set", "empty.dat"), {});
    // No lines means no bytes, not a single CR LF, which would read back as one empty line.
    EXPECT_EQ(dir.ReadBytes("Set", "empty.dat"), "");
    EXPECT_TRUE(LoadLines(dir.File("Set", "empty.dat")).empty());
}

TEST(TextFile, failuresNameTheFullPath)
{
    TempAppDir dir;
    const std::string missing = dir.File("Set", "missing.dat");
    EXPECT_EQ(ErrorOf([&] { LoadLines(missing); }), "Cannot open file " + missing);
    // Saving doesn't create the folder, so this fails on creating the file.
    const std::string nowhere = dir.File("NoSuchFolder", "x.dat");
    EXPECT_EQ(ErrorOf([&] { SaveLines(nowhere, {"a"}); }), "Cannot create file " + nowhere);
}

TEST(TextFile, aReadOnlyFileIsNeverReplaced)
{
    TempAppDir dir;
    dir.WriteBytes("Set", "Money.dat", "old\r\n");
    const std::string path = dir.File("Set", "Money.dat");
    QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner | QFile::ReadUser);
    EXPECT_THROW(SaveLines(path, {"new"}), AppError);
    // The throw alone isn't enough: the old content must also survive the failed save.
    EXPECT_EQ(dir.ReadBytes("Set", "Money.dat"), "old\r\n");
}

TEST(TextFile, saveReplacesTheWholeFile)
{
    TempAppDir dir;
    // The old content is longer than the new, so a write that didn't shorten the file would leave
    // a tail behind.
    dir.WriteBytes("Set", "Money.dat", "a much longer old content\r\n");
    SaveLines(dir.File("Set", "Money.dat"), {"new"});
    EXPECT_EQ(dir.ReadBytes("Set", "Money.dat"), "new\r\n");
}

TEST(TextFile, lineAtReportsTheMissingIndex)
{
    const Lines three = {"a", "b", "c"};
    // Index 2 is the last valid one of three; 3, equal to the size, is the first that must fail.
    EXPECT_EQ(LineAt(three, 2), "c");
    EXPECT_EQ(ErrorOf([&] { LineAt(three, 3); }), "List index out of bounds (3)");
}
