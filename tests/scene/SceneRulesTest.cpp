// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SceneItem.h"
#include "scene/HintFade.h"
#include "scene/SceneGeometry.h"
#include "scene/SceneSort.h"

#include <gtest/gtest.h>

TEST(SceneOrigin, keepsTheSceneClearOfTheSelectorAndTheCoins)
{
    // Controls as the main window places them: Who at (10, 10) 129 wide, the
    // number pad 105 high, the coin picture 163 high at the bottom.
    WindowGeometry small{1024, 768, {293, 663, 665, 105}, {10, 10, 129, 195}, {0, 605, 219, 163}};
    const SceneOrigin a = ComputeSceneOrigin(small, 800, 600);
    EXPECT_EQ(a.x, 149); // 112, moved right of the selector
    EXPECT_EQ(a.y, 5);   // 31, moved up to end where the coin picture begins

    WindowGeometry large{1920, 1080, {627, 975, 665, 105}, {10, 10, 129, 195}, {0, 917, 219, 163}};
    const SceneOrigin b = ComputeSceneOrigin(large, 800, 600);
    EXPECT_EQ(b.x, 560);
    EXPECT_EQ(b.y, 187);
}

TEST(SceneSort, layersOfEqualDepthEndWhereTheQuicksortLeavesThem)
{
    SceneItem tree{0, 0, 4}, board{0, 0, 1}, lamb{0, 0, 4};
    std::vector<SceneItem*> list{&tree, &board, &lamb};
    SortByZ(list);
    // Worked by hand: the lamb, appended after the tree, ends before it, so
    // the tree is drawn over the lamb.
    EXPECT_EQ(list, (std::vector<SceneItem*>{&board, &lamb, &tree}));
}

TEST(SceneSort, sortsAnyListAscending)
{
    std::vector<SceneItem> items;
    for (int z : {1, 2, 7, 8, 4, 5, 10, 11, 12, 6, 9, 6, 3, 0, -2})
        items.push_back(SceneItem{0, 0, z});
    std::vector<SceneItem*> list;
    for (SceneItem& item : items)
        list.push_back(&item);
    SortByZ(list);
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_LE(list[i - 1]->Z, list[i]->Z);
}

TEST(HintFade, fadesInByFiveAndOutByTwenty)
{
    std::vector<int> in;
    int opacity = 0;
    for (int frame = 0; frame < 22; ++frame)
        in.push_back(opacity = NextHintOpacity(opacity, true));
    EXPECT_EQ(in[0], 5);
    EXPECT_EQ(in[1], 10);
    EXPECT_EQ(in[19], 100);
    EXPECT_EQ(in[21], 100);

    std::vector<int> out;
    for (int frame = 0; frame < 6; ++frame)
        out.push_back(opacity = NextHintOpacity(opacity, false));
    EXPECT_EQ(out, (std::vector<int>{80, 60, 40, 20, 0, 0}));
    EXPECT_EQ(NextHintOpacity(15, false), 0);
}

TEST(CompareByZ, comparesDepthsAsSignedNumbers)
{
    SceneItem low{0, 0, -3}, high{0, 0, 2}, same{0, 0, 2};
    EXPECT_EQ(CompareByZ(&low, &high), -1);
    EXPECT_EQ(CompareByZ(&high, &low), 1);
    EXPECT_EQ(CompareByZ(&high, &same), 0);
}
