#include "app/MainLayout.h"

#include <gtest/gtest.h>

namespace {

std::pair<int, int> At(const ControlRect& r)
{
    return {r.left, r.top};
}

} // namespace

TEST(MainLayout, placesTheControlsOnA1024By768Screen)
{
    const MainLayout l = ComputeMainLayout(1024, 768, 59);
    EXPECT_EQ(At(l.who), std::pair(10, 10));
    EXPECT_EQ(At(l.exitButton), std::pair(957, 22));
    EXPECT_EQ(At(l.settingsButton), std::pair(957, 66));
    EXPECT_EQ(At(l.aboutButton), std::pair(957, 110));
    EXPECT_EQ(At(l.reportButton), std::pair(957, 154));
    EXPECT_EQ(At(l.moneyImage), std::pair(0, 605));
    EXPECT_EQ(At(l.moneyLabel1), std::pair(229, 635));
    EXPECT_EQ(At(l.moneyLabel2), std::pair(229, 725));
    EXPECT_EQ(At(l.answerPanel), std::pair(293, 663)); // 179 at first, moved right of the coin count
    EXPECT_EQ(At(l.hintButton), std::pair(10, 205));   // no room: right under the selector
}

TEST(MainLayout, placesTheControlsOnA1920By1080Screen)
{
    const MainLayout l = ComputeMainLayout(1920, 1080, 59);
    EXPECT_EQ(At(l.answerPanel), std::pair(627, 975));
    EXPECT_EQ(At(l.moneyImage), std::pair(0, 917));
    EXPECT_EQ(At(l.hintButton), std::pair(10, 360));
    EXPECT_EQ(At(l.exitButton), std::pair(1853, 22));
    EXPECT_EQ(At(l.reportButton), std::pair(1853, 154));
}
