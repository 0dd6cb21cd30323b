// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation/AnimationTypes.h"
#include "scene/TMainClass.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QDialog;
class QFrame;
class QLabel;
class QPixmap;
class QTimer;
class QToolButton;
class QWidget;

// Shown once when none of the chosen operations has a problem kind.
inline constexpr const char* kNothingToPractise = "没有可以练习的题目，请在“设置”里为选中的算术选择题目种类";

// Said once when the ledger cannot be read or written, after the reason.
inline constexpr const char* kCoinsNotKept = "这一局挣的金币不会保存";

// The main window: borderless and full screen, black, with the number pad at
// the bottom, the player selector at the top left, the coin display at the
// bottom left, four command buttons at the top right and the scene behind
// them all. It owns the game state once it is shown.
//
// Its layout is worked out in units of the screen it was made for; on a
// larger screen a unit takes several of the window's pixels (the fill
// factor), and every control, font and picture is drawn at that size.
class TMainForm : public QWidget, public FrameSink {
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The dialogs are made the first time they are opened (most games never
    // open one) and then live as long as the window; it only opens them.
    using DialogMaker = std::function<QDialog*()>;
    void SetDialogs(DialogMaker settings, DialogMaker about);

    TMainClass* GameState() const { return gameState_.get(); }
    // Null before the game has started.
    PracticeSession* Practice() const { return practice_.get(); }

    // Handlers, named after their control and event.
    void NumberButtonClick(QToolButton* button);
    void BackNumberButtonClick();
    void SpeedButton12Click();
    void Timer1Timer();
    void Timer2Timer();
    void WhoClick();
    void RefreshPlayer();
    void ShowCoins();
    void HintButtonClick();
    void SpeedButton0Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static QDialog* OpenedDialog(QDialog*& made, const DialogMaker& make);
    void FormCreate();
    void FormShow();
    void ShowControls();
    void PlaceControls();
    void StartGame();
    void StartScene();
    void StartPlay();
    void StartNewProblem();
    // The message to show once the turn has played out; empty when none.
    std::string SaveLedgerAndShowCoins();
    static std::string CoinLossMessage(const std::string& reason);
    void ReactionStep(CharacterId character, ActionKind action);
    void ShowFrame(int originX, int originY, const std::vector<PixelRect>& changed) override;
    QRect WindowRectOf(const PixelRect& pixels) const;
    void BuildAnswerPanel();
    void BuildPlayerControls();
    void BuildCommandButtons();
    // Remembers a control's size, font and picture as designed (one unit a
    // pixel), so that ApplyFill can draw it at any factor, and fits it.
    void Design(QWidget* widget, QRect rect, int fontPixels = 0, const char* picture = nullptr,
                QSize pictureSize = {});
    void ApplyFill();
    // The controls' pictures, drawn ahead at their sizes.
    void ShowPictures();
    int Scaled(int units) const;
    QSize ScaledSize(QSize units) const;
    QPixmap PlayerPicture(size_t index) const;
    QSize PlayerPictureSize() const;
    std::vector<std::pair<std::string, QSize>> PicturesToShow() const;
    bool ChooseFill() const;
    // Window pixels to a layout unit on the window's screen.
    double FillFactor();

    struct ControlDesign {
        QWidget* widget = nullptr;
        QRect rect; // an empty size keeps the size the control takes itself
        int fontPixels = 0;
        const char* picture = nullptr;
        QSize pictureSize;
    };
    void Fit(const ControlDesign& design) const;
    std::vector<ControlDesign> designs_;
    std::optional<bool> fillChosen_; // the parents' choice, read when first needed
    double fill_ = 1;        // window pixels to a layout unit, chosen when the window is made

    QFrame* answerPanel_ = nullptr;
    std::vector<QToolButton*> numberButtons_;
    QToolButton* submitButton_ = nullptr; // SpeedButton12
    QToolButton* eraseButton_ = nullptr;  // BackNumberButton
    QLabel* answerLabel_ = nullptr;
    QToolButton* who_ = nullptr;
    QToolButton* hintButton_ = nullptr;
    QLabel* moneyImage_ = nullptr;
    QLabel* moneyLabel1_ = nullptr;
    QLabel* moneyLabel2_ = nullptr;
    QToolButton* exitButton_ = nullptr;     // SpeedButton0
    QToolButton* settingsButton_ = nullptr; // SpeedButton1
    QToolButton* aboutButton_ = nullptr;    // SpeedButton2
    QToolButton* reportButton_ = nullptr;   // SpeedButton3
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    // The player pictures, 135 x 160, drawn when shown: one at a time is
    // ever on the button.
    static const std::vector<const char*> kImageList1;
    DialogMaker makeSetForm_;
    DialogMaker makeAboutForm_;
    QDialog* setForm_ = nullptr;
    QDialog* aboutForm_ = nullptr;

    std::unique_ptr<PracticeSession> practice_; // outlives the game state, which uses it
    std::unique_ptr<TMainClass> gameState_;
    std::future<ScenePictures> preload_; // the scene's pictures, read ahead for the first game
    std::future<std::unique_ptr<TSound>> voices_; // the voices, read while the controls are made
    bool sceneShown_ = false; // a frame has been shown
    QPoint frameOrigin_; // where the scene stands, in device pixels
    bool shown_ = false;
    bool playStarted_ = false; // the play has started, or follows the first frame
    bool coinLossSaid_ = false; // the coins not being kept has been said
};
