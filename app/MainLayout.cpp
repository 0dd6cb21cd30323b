// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainLayout.h"

#include <algorithm>

MainLayout ComputeMainLayout(int screenWidth, int screenHeight, int moneyLabel1Width)
{
    MainLayout l;
    l.who = {10, 10, kWhoSize.width, kWhoSize.height};
    l.answerPanel = {(screenWidth - kAnswerPanelSize.width) / 2, screenHeight - kAnswerPanelSize.height,
                     kAnswerPanelSize.width, kAnswerPanelSize.height};
    const int buttonW = kCommandButtonSize.width;
    const int buttonH = kCommandButtonSize.height;
    l.exitButton = {screenWidth - buttonW - 10, buttonH, buttonW, buttonH};
    l.settingsButton = {l.exitButton.left, l.exitButton.top + 2 * buttonH, buttonW, buttonH};
    l.aboutButton = {l.settingsButton.left, l.settingsButton.top + 2 * buttonH, buttonW, buttonH};
    l.reportButton = {l.aboutButton.left, l.aboutButton.top + 2 * buttonH, buttonW, buttonH};
    l.moneyImage = {0, screenHeight - kMoneyImageSize.height, kMoneyImageSize.width, kMoneyImageSize.height};
    l.moneyLabel1 = {l.moneyImage.width + 10, l.moneyImage.top + 30, moneyLabel1Width, 0};
    l.moneyLabel2 = {l.moneyImage.width + 10, l.moneyImage.top + 120, 0, 0};
    // Keep the number pad clear of the big-coin count on narrow screens.
    const int labelRight = l.moneyLabel1.left + moneyLabel1Width;
    if (labelRight > l.answerPanel.left)
        l.answerPanel.left = labelRight + 5;
    // The promotional button sits midway between the player selector and the
    // coin picture, or right under the selector when there is no room.
    const int whoBottom = l.who.top + l.who.height;
    int gap = (l.moneyImage.top - whoBottom - kHintButtonSize.height) / 2;
    if (gap < 0)
        gap = 0;
    l.hintButton = {10, whoBottom + gap, kHintButtonSize.width, kHintButtonSize.height};
    return l;
}

double ChooseFillFactor(int screenWidth, int screenHeight)
{
    const double across = double(screenWidth) / kDesignScreenWidth;
    const double down = double(screenHeight) / kDesignScreenHeight;
    return std::max(1.0, std::min(across, down));
}
