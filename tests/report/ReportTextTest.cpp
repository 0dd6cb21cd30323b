#include "report/ReportText.h"

#include <gtest/gtest.h>

TEST(ReportText, namesAMistakeWithItsProblemAndWhatTheChildWrote)
{
    const struct {
        QChar operation;
        int first, second, column, given;
        Mistake mistake;
        const char* text;
    } cases[] = {
        {'+', 35, 48, 1, 7, Mistake::ForgotCarry, "35 + 48：十位写了 7 —— 忘了进位"},
        {'+', 35, 48, 0, 3, Mistake::OtherColumn, "35 + 48：个位写了 3 —— 算错了数位"},
        {'-', 52, 7, -1, 59, Mistake::WrongOperation, "52 - 7：写了 59 —— 加减弄反了"},
        {'-', 305, 18, 2, 3, Mistake::BorrowNotLowered, "305 - 18：百位写了 3 —— 退位后没减 1"},
        {'+', 4, 5, -1, 0, Mistake::Other, "4 + 5：写了 0 —— 其他错误"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MistakeExample(c.operation, c.first, c.second, c.column, c.given, c.mistake), QString::fromUtf8(c.text));
}

TEST(ReportText, percentsRoundAndSayWhenThereIsNothingToCount)
{
    EXPECT_EQ(PercentText(2, 3), "67%");
    EXPECT_EQ(PercentText(0, 5), "0%");
    EXPECT_EQ(PercentText(5, 5), "100%");
    EXPECT_EQ(PercentText(0, 0), QString::fromUtf8("—"));
}
