// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TMainForm.h"

#include "animation/TAnimation.h"
#include "app/Application.h"
#include "app/MainLayout.h"
#include "app/ParentReport.h"
#include "app/ScenePainting.h"
#include "app/UiPictures.h"
#include "common/Elsewhere.h"
#include "common/TAlgo.h"
#include "platform/AppError.h"
#include "platform/ErrorBox.h"
#include "platform/Fonts.h"
#include "platform/Memory.h"
#include "platform/PixelScale.h"
#include "record/PracticeRecord.h"
#include "record/RecordOptions.h"
#include "record/RecordSchema.h"
#include "settings/SettingsFiles.h"
#include "sound/TSound.h"

#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {


// Sized in pixels, not points, so that the text keeps its proportion to the layout whatever the
// desktop's DPI, and ApplyFill can scale it like any other length.
QFont PixelFont(const char* family, int pixels, bool bold = false, bool italic = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// NoFocus matters for the keyboard: a button that took the focus would receive the key presses
// meant for the form's keyPressEvent. The parent widget owns the button.
QToolButton* MakeSpeedButton(QWidget* parent, const char* name, bool flat)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(flat);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, const char* color)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(color)));
    return label;
}

// Lengths in a style sheet do not follow the widget's geometry, so ApplyFill builds this text
// again with the border and radius already scaled.
QString NumberButtonStyle(int border, int radius)
{
    return QStringLiteral("QToolButton { color: #1E4FD8; background: #FFF6D8; border: %1px solid #E0B64A;"
                          " border-radius: %2px; }"
                          "QToolButton:pressed { background: #FFE08A; }")
        .arg(border)
        .arg(radius);
}

// The controls' own pictures at their design sizes.
struct ControlPicture {
    const char* name;
    QSize size;
};
constexpr ControlPicture kHandPicture{"hand", QSize(66, 66)};
constexpr ControlPicture kEraserPicture{"eraser", QSize(66, 66)};
constexpr ControlPicture kCoinsPicture{"coins", QSize(kMoneyImageSize.width, kMoneyImageSize.height)};
constexpr ControlPicture kCommandPictures[] = {
    {"exit", QSize(16, 16)}, {"settings", QSize(16, 16)}, {"about", QSize(16, 16)}, {"report", QSize(16, 16)}};

} // namespace

// The position in this list is the picture index given to PlayerPicture. Entry 0 is also the one
// read ahead and shown before the game names its player.
const std::vector<const char*> TMainForm::kImageList1{"player_boy", "player_girl", "player_small_boy", "player_man",
                                                      "player_sister"};

QSize TMainForm::PlayerPictureSize() const
{
    return ScaledSize(QSize(135, 160));
}

QPixmap TMainForm::PlayerPicture(size_t index) const
{
    return UiPicture(kImageList1[index], PlayerPictureSize());
}

TMainForm::TMainForm(QWidget* parent) : QWidget(parent)
{
    setObjectName("MainForm");
    SetErrorBoxParent(this);
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setWindowFlag(Qt::FramelessWindowHint);
    setFont(PixelFont("Arial", 12));
    // The controls are made at the factor the window will most likely have,
    // so that each is sized and styled once.
    fill_ = FillFactor();
    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    timer1_->setInterval(150);
    connect(timer1_, &QTimer::timeout, this, [this] { Guarded([this] { Timer1Timer(); }); });
    timer2_ = new QTimer(this);
    timer2_->setObjectName("Timer2");
    timer2_->setInterval(5000);
    connect(timer2_, &QTimer::timeout, this, [this] { Guarded([this] { Timer2Timer(); }); });
    timer2_->start();
    FormCreate();
    // The scene's pictures are read on other threads while the window is
    // shown.
    preload_ = StartLoadingScenePictures(fill_ * devicePixelRatioF());
}

// FormDestroy: the game state goes with the window.
TMainForm::~TMainForm() = default;

// The pictures the controls show as soon as they are placed, at their sizes.
std::vector<std::pair<std::string, QSize>> TMainForm::PicturesToShow() const
{
    std::vector<std::pair<std::string, QSize>> pictures;
    for (const ControlPicture& picture : {kHandPicture, kEraserPicture, kCoinsPicture})
        pictures.emplace_back(picture.name, ScaledSize(picture.size));
    for (const ControlPicture& picture : kCommandPictures)
        pictures.emplace_back(picture.name, ScaledSize(picture.size));
    pictures.emplace_back(kImageList1[0], PlayerPictureSize());
    return pictures;
}

// Only keeps the makers; no dialog is built here. Until a maker is set, the matching button does
// nothing when clicked.
void TMainForm::SetDialogs(DialogMaker settings, DialogMaker about)
{
    makeSetForm_ = std::move(settings);
    makeAboutForm_ = std::move(about);
}

// `made` refers to the form's own pointer, so the dialog is built at the first opening and the
// same one is reused afterwards. Null means that no maker was set.
QDialog* TMainForm::OpenedDialog(QDialog*& made, const DialogMaker& make)
{
    if (made == nullptr && make)
        made = make();
    return made;
}

void TMainForm::BuildAnswerPanel()
{
    answerPanel_ = new QFrame(this);
    answerPanel_->setObjectName("AnswerPanel");
    Design(answerPanel_, QRect(0, 0, kAnswerPanelSize.width, kAnswerPanelSize.height));
    answerPanel_->setCursor(Qt::PointingHandCursor);
    answerPanel_->setStyleSheet("QFrame#AnswerPanel { background: black; border: none; }");
    const char* const digits = "1234567890";
    for (int i = 0; i < 10; ++i) {
        const char digit[2] = {digits[i], 0};
        const std::string name = std::string("NumberButton") + digit;
        QToolButton* button = MakeSpeedButton(answerPanel_, name.c_str(), false);
        button->setText(QString::fromLatin1(digit));
        button->setFont(PixelFont("Comic Sans MS", 35, true));
        Design(button, QRect(64 + (i % 5) * 51, i < 5 ? 8 : 56, 44, 44), 35);
        button->setStyleSheet(NumberButtonStyle(Scaled(2), Scaled(8)));
        connect(button, &QToolButton::clicked, this, [this, button] { Guarded([&] { NumberButtonClick(button); }); });
        numberButtons_.push_back(button);
    }
    submitButton_ = MakeSpeedButton(answerPanel_, "SpeedButton12", true);
    Design(submitButton_, QRect(320, 19, 68, 68), 0, kHandPicture.name, kHandPicture.size);
    submitButton_->setToolTip("我知道了！");
    const QString iconOnly = "QToolButton { background: transparent; border: none; }"
                             "QToolButton:pressed { padding-top: 2px; }";
    submitButton_->setStyleSheet(iconOnly);
    connect(submitButton_, &QToolButton::clicked, this, [this] { Guarded([this] { SpeedButton12Click(); }); });

    Design(MakeLabel(answerPanel_, "Label1", "=", PixelFont("Arial", 48), "red"), QRect(400, 24, 0, 0), 48);
    answerLabel_ = MakeLabel(answerPanel_, "AnswerLabel", QString(), PixelFont("Comic Sans MS", 53, true, true), "red");
    Design(answerLabel_, QRect(432, 12, 145, 73), 53);

    eraseButton_ = MakeSpeedButton(answerPanel_, "BackNumberButton", true);
    Design(eraseButton_, QRect(584, 19, 68, 68), 0, kEraserPicture.name, kEraserPicture.size);
    eraseButton_->setToolTip("擦掉");
    eraseButton_->setStyleSheet(iconOnly);
    connect(eraseButton_, &QToolButton::clicked, this, [this] { Guarded([this] { BackNumberButtonClick(); }); });

    const char* const words[] = {"结", "果", "是"};
    const char* const names[] = {"Label2", "Label3", "Label4"};
    for (int i = 0; i < 3; ++i) {
        // One character a line, 34 pixels apart: a box of that height keeps
        // the tall Chinese line spacing from cutting off the last one.
        QLabel* label = MakeLabel(answerPanel_, names[i], QString::fromUtf8(words[i]), PixelFont("Arial", 32), "white");
        label->setAlignment(Qt::AlignCenter);
        Design(label, QRect(24, i * 34, 34, 36), 32);
    }
}

void TMainForm::BuildPlayerControls()
{
    const QString flatWhite = "QToolButton { color: white; background: transparent; border: none; }";
    who_ = MakeSpeedButton(this, "Who", true);
    who_->setText("我做题");
    who_->setToolTip("换另一个人");
    who_->setFont(PixelFont("Arial", kWhoFontPixels));
    // Its picture is the player's, set when the player is shown.
    Design(who_, QRect(0, 0, kWhoSize.width, kWhoSize.height), kWhoFontPixels, nullptr, QSize(125, 148));
    who_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    who_->setStyleSheet(flatWhite);
    connect(who_, &QToolButton::clicked, this, [this] { Guarded([this] { WhoClick(); }); });

    hintButton_ = MakeSpeedButton(this, "HintButton", true);
    // Its poster is drawn when the button first shows: its lettering loads a
    // large bold font that most games never need.
    Design(hintButton_, QRect(0, 0, kHintButtonSize.width, kHintButtonSize.height), 0, nullptr, QSize(120, 397));
    hintButton_->setStyleSheet(flatWhite);
    connect(hintButton_, &QToolButton::clicked, this, [this] { Guarded([this] { HintButtonClick(); }); });

    moneyImage_ = new QLabel(this);
    moneyImage_->setObjectName("MoneyImage");
    Design(moneyImage_, QRect(QPoint(0, 0), kCoinsPicture.size), 0, kCoinsPicture.name, kCoinsPicture.size);
    moneyLabel1_ = MakeLabel(this, "MoneyLabel1", "0个", PixelFont("Arial", 37), "yellow");
    Design(moneyLabel1_, QRect(), 37);
    moneyLabel2_ = MakeLabel(this, "MoneyLabel2", "0个", PixelFont("Arial", 24), "yellow");
    Design(moneyLabel2_, QRect(), 24);
}

void TMainForm::BuildCommandButtons()
{
    const char* const names[] = {"SpeedButton0", "SpeedButton1", "SpeedButton2", "SpeedButton3"};
    const char* const captions[] = {"退出", "设置", "关于", "报告"};
    QToolButton** const buttons[] = {&exitButton_, &settingsButton_, &aboutButton_, &reportButton_};
    for (int i = 0; i < 4; ++i) {
        QToolButton* button = MakeSpeedButton(this, names[i], true);
        button->setText(QString::fromUtf8(captions[i]));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFont(PixelFont("Arial", 12));
        Design(button, QRect(0, 0, kCommandButtonSize.width, kCommandButtonSize.height), 12, kCommandPictures[i].name,
               kCommandPictures[i].size);
        button->setStyleSheet("QToolButton { color: white; background: transparent; border: none; }"
                              "QToolButton:hover { color: #FFE066; }");
        *buttons[i] = button;
    }
    connect(exitButton_, &QToolButton::clicked, this, [this] { Guarded([this] { SpeedButton0Click(); }); });
    connect(settingsButton_, &QToolButton::clicked, this, [this] { Guarded([this] { SpeedButton1Click(); }); });
    connect(aboutButton_, &QToolButton::clicked, this, [this] { Guarded([this] { SpeedButton2Click(); }); });
    connect(reportButton_, &QToolButton::clicked, this, [this] { Guarded([this] { SpeedButton3Click(); }); });
}

void TMainForm::FormCreate()
{
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt sends a show event again whenever a hidden window is shown, and the game must not start a
    // second time.
    if (shown_)
        return;
    shown_ = true;
    // Right after the window has appeared, so an error box opens over it.
    QTimer::singleShot(0, this, [this] { Guarded([this] { FormShow(); }); });
}

// The scene shows first, on its own; the controls follow as soon as it is
// on the screen (ShowControls). A scene that cannot start leaves the
// controls to a parent at once: the settings may mend it.
void TMainForm::FormShow()
{
    try {
        StartScene();
    } catch (...) {
        ShowControls();
        throw;
    }
}

void TMainForm::ShowControls()
{
    if (answerPanel_ != nullptr)
        return;
    RegisterFontStandIns();
    BuildAnswerPanel();
    BuildPlayerControls();
    BuildCommandButtons();
    PlaceControls();
    // Made after the window showed, they show on their own word.
    for (const ControlDesign& design : designs_)
        if (design.widget->parentWidget() == this && design.widget != hintButton_)
            design.widget->show();
    ShowApplicationIcon();
}

void TMainForm::Design(QWidget* widget, QRect rect, int fontPixels, const char* picture, QSize pictureSize)
{
    designs_.push_back({widget, rect, fontPixels, picture, pictureSize});
    Fit(designs_.back());
}

// A control's font, size and place at the window's factor.
void TMainForm::Fit(const ControlDesign& design) const
{
    QWidget* widget = design.widget;
    if (design.fontPixels > 0) {
        QFont font = widget->font();
        font.setPixelSize(Scaled(design.fontPixels));
        widget->setFont(font);
    }
    auto* button = qobject_cast<QToolButton*>(widget);
    if (button != nullptr && !design.pictureSize.isEmpty())
        button->setIconSize(ScaledSize(design.pictureSize));
    if (design.rect.size().isEmpty()) {
        widget->adjustSize();
        widget->move(Scaled(design.rect.x()), Scaled(design.rect.y()));
    } else {
        widget->setGeometry(Scaled(design.rect.x()), Scaled(design.rect.y()), Scaled(design.rect.width()),
                            Scaled(design.rect.height()));
    }
}

int TMainForm::Scaled(int units) const
{
    return ToPixels(units, fill_);
}

QSize TMainForm::ScaledSize(QSize units) const
{
    return QSize(Scaled(units.width()), Scaled(units.height()));
}

// The parents' choice, kept in the practice record; a record that cannot be
// read leaves the screen filled.
bool TMainForm::ChooseFill() const
{
    const auto chosen = ReadRecordOption(SettingsFiles::SetPath(std::string(kPracticeRecordFile).c_str()),
                                         kFillScreenOption);
    // Only a stored "0" turns the filling off; an option that yields no value counts as "1".
    return chosen.value_or("1") != "0";
}

void TMainForm::ApplyFill()
{
    for (const ControlDesign& design : designs_)
        Fit(design);
    for (QToolButton* button : numberButtons_)
        button->setStyleSheet(NumberButtonStyle(Scaled(2), Scaled(8)));
}

void TMainForm::ShowPictures()
{
    for (const ControlDesign& design : designs_) {
        if (design.picture == nullptr)
            continue;
        const QPixmap picture = UiPicture(design.picture, ScaledSize(design.pictureSize));
        if (auto* button = qobject_cast<QToolButton*>(design.widget))
            button->setIcon(picture);
        else if (auto* label = qobject_cast<QLabel*>(design.widget))
            label->setPixmap(picture);
    }
}

// A 1920 by 1080 screen allows 1.875 across and 1.40625 down, so the factor is 1.40625. On an 800
// by 600 screen it is held at 1.0, and the exact comparison below works because that very constant
// is returned.
double TMainForm::FillFactor()
{
    const QSize screenSize = screen()->geometry().size();
    const double filled = ChooseFillFactor(screenSize.width(), screenSize.height());
    // The parents' choice matters only where filling would enlarge the game.
    if (filled == 1.0)
        return 1.0;
    // The record is read at most once, when the choice is first needed; later calls use the kept
    // answer.
    if (!fillChosen_)
        fillChosen_ = ChooseFill();
    return *fillChosen_ ? filled : 1.0;
}

void TMainForm::PlaceControls()
{
    const QSize screenSize = screen()->geometry().size();
    // Shown on another screen than the one it was made for, the window fits
    // its controls again.
    const double fill = FillFactor();
    if (fill != fill_) {
        fill_ = fill;
        ApplyFill();
    }
    ShowPictures();
    who_->setIcon(PlayerPicture(0)); // the schoolboy until the game shows its player
    const auto place = [this](QWidget* widget, const ControlRect& rect) {
        widget->move(Scaled(rect.left), Scaled(rect.top));
    };
    const MainLayout layout = ComputeMainLayout(ToUnits(screenSize.width(), fill_),
                                                ToUnits(screenSize.height(), fill_),
                                                ToUnits(moneyLabel1_->width(), fill_));
    place(who_, layout.who);
    place(answerPanel_, layout.answerPanel);
    place(exitButton_, layout.exitButton);
    place(settingsButton_, layout.settingsButton);
    place(aboutButton_, layout.aboutButton);
    place(reportButton_, layout.reportButton);
    place(moneyImage_, layout.moneyImage);
    place(moneyLabel1_, layout.moneyLabel1);
    place(moneyLabel2_, layout.moneyLabel2);
    place(hintButton_, layout.hintButton);
    hintButton_->hide();
}

// A game started again, once the controls are there: its play starts at
// once, not after its first frame.
void TMainForm::StartGame()
{
    StartScene();
    playStarted_ = true;
    StartPlay();
}

void TMainForm::StartScene()
{
    // The scene measures the window in layout units, and draws its pictures
    // at the screen's real pixels: the fill factor times the desktop's. It
    // keeps clear of the pad's height, the player selector and the coin
    // picture, none of which moves with the width of the coin count.
    const QSize screenSize = screen()->geometry().size();
    const int width = ToUnits(screenSize.width(), fill_);
    const int height = ToUnits(screenSize.height(), fill_);
    const MainLayout layout = ComputeMainLayout(width, height, 0);
    const WindowGeometry geometry{width, height, layout.answerPanel, layout.who, layout.moneyImage,
                                  fill_ * devicePixelRatioF()};
    // Beside Money.dat; a record that cannot be opened keeps nothing. Made
    // here, on the window's thread: its connection serves only the thread
    // that opened it.
    practice_ = std::make_unique<PracticeSession>(SettingsFiles::SetPath(std::string(kPracticeRecordFile).c_str()));
    // What was read ahead serves once; a game started again reads anew.
    gameState_ = std::make_unique<TMainClass>(geometry, *this, practice_.get(), std::move(preload_));
    StartNewProblem();
    gameState_->RenderFrame(); // the scene shows at once, not one tick later
}

void TMainForm::StartPlay()
{
    if (!gameState_)
        return;
    try {
        gameState_->TakeVoices(std::move(voices_));
    } catch (...) {
        // A voice that cannot be read leaves the window without a game, as
        // any other missing file does.
        gameState_.reset();
        update();
        throw;
    }
    timer1_->start();
    gameState_->Sound().Play(anWoolly, akThink);
    gameState_->SetPlayerIndex(0);
    RefreshPlayer();
    // What loading the pictures and voices left behind, once the first frame
    // is on the screen.
    QTimer::singleShot(0, this, [] { ReturnFreeMemory(); });
    if (!gameState_->LedgerReadProblem().empty() && !coinLossSaid_) {
        coinLossSaid_ = true;
        ShowErrorBox(CoinLossMessage(gameState_->LedgerReadProblem()));
    }
    if (gameState_->CurrentEngine == nullptr)
        throw AppError(kNothingToPractise);
}

void TMainForm::StartNewProblem()
{
    gameState_->NewProblem();
}

// The keyboard stands in for the number pad: digits (top row or keypad),
// Backspace for the eraser, Enter for the raised hand. No control takes the
// focus, so every key comes here.
void TMainForm::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        close();
        return;
    }
    if (answerLabel_ == nullptr)
        return; // the controls are not made yet
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const QString digit(QChar('0' + (key - Qt::Key_0)));
        for (QToolButton* button : numberButtons_)
            if (button->text() == digit)
                Guarded([&] { NumberButtonClick(button); });
        return;
    }
    if (key == Qt::Key_Backspace) {
        Guarded([this] { BackNumberButtonClick(); });
        return;
    }
    // A held Enter submits once.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat())
        Guarded([this] { SpeedButton12Click(); });
}

// The frame's pixels are the screen's: where the desktop scales the window,
// they are copied one to one to its device pixels, not scaled again.
QRect TMainForm::WindowRectOf(const PixelRect& pixels) const
{
    // Rounds outward, so a partly covered window pixel is repainted as well: at a ratio of 1.5,
    // device pixel 1 spans 0.67 to 1.33 and gives window pixels 0 and 1.
    const qreal ratio = devicePixelRatioF();
    return QRectF((frameOrigin_.x() + pixels.left) / ratio, (frameOrigin_.y() + pixels.top) / ratio,
                  pixels.width / ratio, pixels.height / ratio)
        .toAlignedRect();
}

void TMainForm::paintEvent(QPaintEvent* event)
{
    // The window paints its own black ground, and only around the scene.
    QPainter painter(this);
    QRegion ground = event->region();
    const bool scene = sceneShown_ && gameState_ != nullptr;
    if (scene)
        ground -= WindowRectOf(PixelRect{0, 0, gameState_->SceneWidth(), gameState_->SceneHeight()})
                      .adjusted(1, 1, -1, -1);
    for (const QRect& rect : ground)
        painter.fillRect(rect, Qt::black);
    if (scene)
        PaintScene(painter, event->region(), *gameState_, frameOrigin_);
    // The first frame is on its way to the screen: the controls and the play
    // follow in the next turn of the event loop.
    if (scene && !playStarted_) {
        playStarted_ = true;
        QTimer::singleShot(0, this, [this] {
            Guarded([this] {
                // The controls' pictures and the voices are read on other
                // threads while the controls are made.
                DrawUiPicturesAhead(PicturesToShow());
                voices_ = StartElsewhere([] { return std::make_unique<TSound>(); });
                ShowControls();
                StartPlay();
            });
        });
    }
}

// The origin comes in layout units, the changed parts in device pixels: an origin of 100 at factor
// 1.25 and ratio 2 becomes 250. It must be stored before the loop, since WindowRectOf adds it.
// Nothing is painted here; update only asks for a later paintEvent.
void TMainForm::ShowFrame(int originX, int originY, const std::vector<PixelRect>& changed)
{
    sceneShown_ = true;
    // The origin in the window's device pixels, where the scene's own are.
    const double pixelScale = fill_ * devicePixelRatioF();
    frameOrigin_ = QPoint(ToPixels(originX, pixelScale), ToPixels(originY, pixelScale));
    QRegion region;
    for (const PixelRect& rect : changed)
        region += WindowRectOf(rect);
    update(region);
}

void TMainForm::SpeedButton0Click()
{
    close();
}

void TMainForm::SpeedButton1Click()
{
    QDialog* settings = OpenedDialog(setForm_, makeSetForm_);
    if (settings == nullptr || settings->exec() != QDialog::Accepted)
        return;
    // A game that could not start (a settings file was missing) gets another
    // chance once the parent has confirmed the settings.
    if (!gameState_) {
        StartGame();
        return;
    }
    // The settings are reloaded before an engine is chosen, and the new problem comes after that
    // choice, so it is not made with the engine from before.
    gameState_->LoadBasicSettings();
    gameState_->ReloadEngineSettings();
    gameState_->ChooseEngine();
    StartNewProblem();
    RefreshPlayer();
    // Checked at the end, so the new settings and the player's display are in place before the
    // message appears.
    if (gameState_->CurrentEngine == nullptr)
        throw AppError(kNothingToPractise);
}

void TMainForm::SpeedButton2Click()
{
    if (QDialog* about = OpenedDialog(aboutForm_, makeAboutForm_))
        about->exec();
}

// The parents' report: its own window over the game, as modal as the
// settings; the scene goes on behind it.
void TMainForm::SpeedButton3Click()
{
    // Without a game there are no players to pass on, and practice_ may be null as well; the
    // report still opens, with an empty list.
    if (!gameState_) {
        OpenParentReport(this, {}, {});
        return;
    }
    // StartGame sets practice_ before gameState_, so a game that exists has a practice session
    // too.
    OpenParentReport(this, gameState_->Players(), practice_->Record().Trouble());
}
