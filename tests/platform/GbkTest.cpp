// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

TEST(Gbk, kindLinesAndNamesRoundTripThroughTheirBytes)
{
    EXPECT_EQ(ToGbk("硬币"), "\xD3\xB2\xB1\xD2");
    EXPECT_EQ(ToGbk("↙"), "\xA8\x4C");
    EXPECT_EQ(ToGbk("我"), "\xCE\xD2");
    for (const char* text : {"1位数+1位数>10(1硬币)", "3位数-2位数", "我", "姐姐"})
        EXPECT_EQ(FromGbk(ToGbk(QString::fromUtf8(text))), QString::fromUtf8(text));
}

// Our table must read and write every character exactly as the system's code
// page 936 converter does, so files written before read the same.
TEST(Gbk, everyCharacterMatchesTheSystemConverter)
{
    ASSERT_TRUE(QStringDecoder("GBK").isValid()) << "Qt has no GBK converter to compare with";
    for (int lead = 0; lead <= 0xFF; ++lead) {
        for (int trail = 0; trail <= 0xFF; ++trail) {
            const char bytes[3] = {char(lead), char(trail), 'x'};
            QStringDecoder decode("GBK");
            const QString expected = decode(QByteArrayView(bytes, 3));
            ASSERT_EQ(FromGbk(std::string_view(bytes, 3)), expected) << std::hex << lead << " " << trail;
        }
    }
    for (char32_t c = 1; c <= 0x10FFFF; c = c < 0x10000 ? c + 1 : c + 0x7F) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QString text = QString::fromUcs4(&c, 1);
        QStringEncoder encode("GBK");
        const QByteArray expected = encode(text);
        ASSERT_EQ(ToGbk(text), expected.toStdString()) << std::hex << unsigned(c);
    }
}

TEST(Gbk, damagedBytesReadAsReplacementsWithoutEatingTheirNeighbours)
{
    const QChar bad = QChar::ReplacementCharacter;
    struct Case { std::string bytes; QString text; };
    const Case cases[] = {
        {"\x81=5", QString(bad) + "=5"},         // a lead byte before a byte no character ends with
        {"\xB1\n", QString(bad) + "\n"},
        {"ab\xB1", "ab" + QString(bad)},         // cut off at the end: still shows something was there
        {"\x80\xFF", QString::fromUtf8("€\uF8F5")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FromGbk(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(ToGbk(QString::fromUtf8("a😀b")), "a?b");
    EXPECT_EQ(ToGbk(QString(QChar(0xD800)) + "x"), "?x");
    EXPECT_EQ(ToGbk(QString::fromUtf8("我\u200D们")), ToGbk("我们"));
}

TEST(Gbk, cutNeverSplitsADoubleByteCharacter)
{
    const std::string six = ToGbk("一二三四五六");
    EXPECT_EQ(CutGbk(six, 10), ToGbk("一二三四五"));
    const std::string mixed = ToGbk("a一二三四五"); // the 10th byte is the first half of 五
    EXPECT_EQ(CutGbk(mixed, 10), ToGbk("a一二三四"));
    EXPECT_EQ(CutGbk("abc", 10), "abc");
}
