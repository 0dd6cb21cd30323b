#include "platform/Gbk.h"

#include <gtest/gtest.h>

TEST(Gbk, kindLinesAndNamesRoundTripThroughTheirBytes)
{
    EXPECT_EQ(ToGbk("硬币"), "\xD3\xB2\xB1\xD2");
    EXPECT_EQ(ToGbk("↙"), "\xA8\x4C");
    EXPECT_EQ(ToGbk("我"), "\xCE\xD2");
    for (const char* text : {"1位数+1位数>10(1硬币)", "3位数-2位数", "我", "姐姐"})
        EXPECT_EQ(FromGbk(ToGbk(QString::fromUtf8(text))), QString::fromUtf8(text));
}

TEST(Gbk, cutNeverSplitsADoubleByteCharacter)
{
    const std::string six = ToGbk("一二三四五六");
    EXPECT_EQ(CutGbk(six, 10), ToGbk("一二三四五"));
    const std::string mixed = ToGbk("a一二三四五"); // the 10th byte is the first half of 五
    EXPECT_EQ(CutGbk(mixed, 10), ToGbk("a一二三四"));
    EXPECT_EQ(CutGbk("abc", 10), "abc");
}
