// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// The turn loop and the player selector of the main window: the number pad,
// submitting an answer with its reward or penalty and the reactions, the two
// timers, switching players and the coin display.
#include "app/TMainForm.h"

#include "animation/TAnimation.h"
#include "app/FitText.h"
#include "app/MainLayout.h"
#include "app/UiPictures.h"
#include "common/TAlgo.h"
#include "common/WaitMs.h"
#include "common/WebSite.h"
#include "platform/AppError.h"
#include "platform/ErrorBox.h"
#include "platform/Gbk.h"
#include "platform/WebLink.h"
#include "sound/TSound.h"

#include <QLabel>
#include <QToolButton>

namespace {

constexpr uint32_t kReactionPause = 500;

} // namespace

void TMainForm::NumberButtonClick(QToolButton* button)
{
    if (!gameState_ || gameState_->CurrentEngine == nullptr || gameState_->CurrentEngine->IsSolved())
        return;
    answerLabel_->setText(answerLabel_->text() + button->text());
}

void TMainForm::BackNumberButtonClick()
{
    QString text = answerLabel_->text();
    if (text.isEmpty())
        return;
    text.chop(1);
    answerLabel_->setText(text);
}

void TMainForm::SpeedButton12Click()
{
    bool isNumber = false;
    const int32_t value = answerLabel_->text().toInt(&isNumber, 10);
    if (!isNumber || !gameState_ || gameState_->CurrentEngine == nullptr)
        return;
    TAlgo& engine = *gameState_->CurrentEngine;
    if (engine.IsSolved())
        return;
    answerLabel_->setText(QString());
    const bool right = engine.CheckAnswer(value);
    practice_->Judged(gameState_->CurrentPracticePlayer(), *gameState_->CurrentEngine, gameState_->HintOpacity() > 0);
    std::string unsaved;
    if (right) {
        if (engine.IsSolved()) {
            gameState_->AddCoins(engine.Reward());
            unsaved = SaveLedgerAndShowCoins();
        } else {
            engine.NextColumn();
        }
        ReactionStep(anOldSheep, akYes);
        WaitMs(kReactionPause);
        ReactionStep(anWoolly, akYes);
        WaitMs(kReactionPause);
        ReactionStep(anWolf, akYes);
    } else {
        gameState_->TakeCoins(1);
        unsaved = SaveLedgerAndShowCoins();
        ReactionStep(anOldSheep, akNo);
        WaitMs(kReactionPause);
        ReactionStep(anWolf, akNo);
        WaitMs(kReactionPause);
        ReactionStep(anWoolly, akNo);
    }
    // Said once the turn has played out: the box's own event loop runs the
    // timers, which must find the reactions already under way, as they would
    // without it.
    if (!unsaved.empty())
        ShowErrorBox(unsaved);
}

// A ledger that cannot be written is said once (until a save works again),
// and the answer still plays out: the reactions run and a solved problem
// gives way to the next one, so the game never sticks on it. The coins stay
// with the players until the game ends.
std::string TMainForm::SaveLedgerAndShowCoins()
{
    std::string failure;
    try {
        gameState_->SaveLedger();
        coinLossSaid_ = false;
    } catch (const AppError& error) {
        failure = error.what();
    }
    ShowCoins();
    if (failure.empty() || coinLossSaid_)
        return {};
    coinLossSaid_ = true;
    return CoinLossMessage(failure);
}

std::string TMainForm::CoinLossMessage(const std::string& reason)
{
    return reason + "\n" + kCoinsNotKept;
}

void TMainForm::ReactionStep(CharacterId character, ActionKind action)
{
    if (!gameState_)
        return;
    gameState_->Animation().Play(character, action);
    gameState_->Sound().Play(character, action);
}

void TMainForm::Timer1Timer()
{
    if (!gameState_)
        return;
    gameState_->RenderFrame();
    TAlgo* engine = gameState_->CurrentEngine;
    if (engine == nullptr)
        return;
    TAnimation& animation = gameState_->Animation();
    // Without a character to end the reactions, they count as over at once.
    const bool reactionsOver = animation.ActionsFinished || !animation.CanEndReactions();
    if (engine->IsSolved() && reactionsOver) {
        animation.ActionsFinished = false;
        gameState_->ChooseEngine();
        StartNewProblem();
        if (gameState_->CurrentEngine == nullptr)
            throw AppError(kNothingToPractise);
    }
}

void TMainForm::Timer2Timer()
{
    if (gameState_ && gameState_->Sound().AllFinished())
        gameState_->Sound().Play(anWoolly, akThink);
}

void TMainForm::WhoClick()
{
    if (!gameState_)
        return;
    uint32_t next = gameState_->PlayerIndex() + 1;
    if (next >= kImageList1.size())
        next = 0;
    if (next == 1)
        next = 2; // index 1 is the child as well, who is index 0
    gameState_->SetPlayerIndex(next);
    RefreshPlayer();
}

void TMainForm::RefreshPlayer()
{
    if (!gameState_)
        return;
    gameState_->LoadLedger();
    const uint32_t index = gameState_->PlayerIndex();
    const size_t picture = index <= 1 ? size_t(gameState_->Children) : size_t(index);
    if (picture < kImageList1.size())
        who_->setIcon(PlayerPicture(picture));
    // A long name takes a smaller font rather than being cut in the middle.
    const QString caption = FromGbk(gameState_->PlayerName()) + "做题";
    QFont largest = who_->font();
    largest.setPixelSize(Scaled(kWhoFontPixels));
    who_->setFont(FontToFit(largest, caption, who_->width() - 2 * Scaled(kWhoTextMargin)));
    who_->setText(caption);
    who_->repaint();
    ShowCoins();
    if (gameState_->PlayerName() == ToGbk("我") && gameState_->PlayerBigCoins() > 2 && hintButton_->isHidden()) {
        if (hintButton_->icon().isNull())
            hintButton_->setIcon(UiPicture("promo", hintButton_->iconSize()));
        hintButton_->show();
    }
}

void TMainForm::ShowCoins()
{
    moneyLabel1_->setText(QString::number(gameState_->PlayerBigCoins()) + "个");
    moneyLabel1_->adjustSize();
    moneyLabel2_->setText(QString::number(gameState_->PlayerSmallCoins()) + "个");
    moneyLabel2_->adjustSize();
}

void TMainForm::HintButtonClick()
{
    OpenWebAddress(WebSiteAddress());
}
