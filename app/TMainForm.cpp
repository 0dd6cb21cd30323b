#include "app/TMainForm.h"

#include "animation/TAnimation.h"
#include "app/MainLayout.h"
#include "app/ParentReport.h"
#include "app/UiPictures.h"
#include "common/TAlgo.h"
#include "platform/AppError.h"
#include "platform/ErrorBox.h"
#include "platform/Fonts.h"
#include "platform/Memory.h"
#include "record/PracticeRecord.h"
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


QFont PixelFont(const char* family, int pixels, bool bold = false, bool italic = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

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
    label->adjustSize();
    return label;
}

void Place(QWidget* widget, const ControlRect& rect)
{
    widget->move(rect.left, rect.top);
}

ControlRect RectOf(const QWidget* widget)
{
    return {widget->x(), widget->y(), widget->width(), widget->height()};
}

} // namespace

const std::vector<const char*> TMainForm::kImageList1{"player_boy", "player_girl", "player_small_boy", "player_man",
                                                      "player_sister"};

QPixmap TMainForm::PlayerPicture(size_t index)
{
    return UiPicture(kImageList1[index], QSize(135, 160));
}

TMainForm::TMainForm(QWidget* parent) : QWidget(parent)
{
    RegisterFontStandIns();
    setObjectName("MainForm");
    SetErrorBoxParent(this);
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setWindowFlag(Qt::FramelessWindowHint);
    setFont(PixelFont("Arial", 12));
    BuildAnswerPanel();
    BuildPlayerControls();
    BuildCommandButtons();
    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    timer1_->setInterval(150);
    connect(timer1_, &QTimer::timeout, this, [this] { Guarded([this] { Timer1Timer(); }); });
    timer2_ = new QTimer(this);
    timer2_->setObjectName("Timer2");
    timer2_->setInterval(5000);
    connect(timer2_, &QTimer::timeout, this, [this] { Guarded([this] { Timer2Timer(); }); });
    timer2_->start();
    who_->setIcon(PlayerPicture(0)); // the schoolboy until the game shows its player
    FormCreate();
}

// FormDestroy: the game state goes with the window.
TMainForm::~TMainForm() = default;

void TMainForm::SetDialogs(QDialog* settings, QDialog* about)
{
    setForm_ = settings;
    aboutForm_ = about;
}

void TMainForm::BuildAnswerPanel()
{
    answerPanel_ = new QFrame(this);
    answerPanel_->setObjectName("AnswerPanel");
    answerPanel_->resize(kAnswerPanelSize.width, kAnswerPanelSize.height);
    answerPanel_->setCursor(Qt::PointingHandCursor);
    answerPanel_->setStyleSheet("QFrame#AnswerPanel { background: black; border: none; }");
    const char* const digits = "1234567890";
    for (int i = 0; i < 10; ++i) {
        const char digit[2] = {digits[i], 0};
        const std::string name = std::string("NumberButton") + digit;
        QToolButton* button = MakeSpeedButton(answerPanel_, name.c_str(), false);
        button->setText(QString::fromLatin1(digit));
        button->setGeometry(64 + (i % 5) * 51, i < 5 ? 8 : 56, 44, 44);
        button->setFont(PixelFont("Comic Sans MS", 35, true));
        button->setStyleSheet(
            "QToolButton { color: #1E4FD8; background: #FFF6D8; border: 2px solid #E0B64A;"
            " border-radius: 8px; }"
            "QToolButton:pressed { background: #FFE08A; }");
        connect(button, &QToolButton::clicked, this, [this, button] { Guarded([&] { NumberButtonClick(button); }); });
        numberButtons_.push_back(button);
    }
    submitButton_ = MakeSpeedButton(answerPanel_, "SpeedButton12", true);
    submitButton_->setGeometry(320, 19, 68, 68);
    submitButton_->setToolTip("我知道了！");
    submitButton_->setIcon(UiPicture("hand", QSize(66, 66)));
    submitButton_->setIconSize(QSize(66, 66));
    const QString iconOnly = "QToolButton { background: transparent; border: none; }"
                             "QToolButton:pressed { padding-top: 2px; }";
    submitButton_->setStyleSheet(iconOnly);
    connect(submitButton_, &QToolButton::clicked, this, [this] { Guarded([this] { SpeedButton12Click(); }); });

    MakeLabel(answerPanel_, "Label1", "=", PixelFont("Arial", 48), "red")->move(400, 24);
    answerLabel_ = MakeLabel(answerPanel_, "AnswerLabel", "1230", PixelFont("Comic Sans MS", 53, true, true), "red");
    answerLabel_->setGeometry(432, 12, 145, 73);

    eraseButton_ = MakeSpeedButton(answerPanel_, "BackNumberButton", true);
    eraseButton_->setGeometry(584, 19, 68, 68);
    eraseButton_->setToolTip("擦掉");
    eraseButton_->setIcon(UiPicture("eraser", QSize(66, 66)));
    eraseButton_->setIconSize(QSize(66, 66));
    eraseButton_->setStyleSheet(iconOnly);
    connect(eraseButton_, &QToolButton::clicked, this, [this] { Guarded([this] { BackNumberButtonClick(); }); });

    const char* const words[] = {"结", "果", "是"};
    const char* const names[] = {"Label2", "Label3", "Label4"};
    for (int i = 0; i < 3; ++i) {
        // One character a line, 34 pixels apart: a box of that height keeps
        // the tall Chinese line spacing from cutting off the last one.
        QLabel* label = MakeLabel(answerPanel_, names[i], QString::fromUtf8(words[i]), PixelFont("Arial", 32), "white");
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(24, i * 34, 34, 36);
    }
}

void TMainForm::BuildPlayerControls()
{
    const QString flatWhite = "QToolButton { color: white; background: transparent; border: none; }";
    who_ = MakeSpeedButton(this, "Who", true);
    who_->resize(kWhoSize.width, kWhoSize.height);
    who_->setText("我做题");
    who_->setToolTip("换另一个人");
    who_->setFont(PixelFont("Arial", kWhoFontPixels));
    who_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    who_->setIconSize(QSize(125, 148));
    who_->setStyleSheet(flatWhite);
    connect(who_, &QToolButton::clicked, this, [this] { Guarded([this] { WhoClick(); }); });

    hintButton_ = MakeSpeedButton(this, "HintButton", true);
    hintButton_->resize(kHintButtonSize.width, kHintButtonSize.height);
    // Its poster is drawn when the button first shows: its lettering loads a
    // large bold font that most games never need.
    hintButton_->setIconSize(QSize(120, 397));
    hintButton_->setStyleSheet(flatWhite);
    connect(hintButton_, &QToolButton::clicked, this, [this] { Guarded([this] { HintButtonClick(); }); });

    moneyImage_ = new QLabel(this);
    moneyImage_->setObjectName("MoneyImage");
    moneyImage_->resize(kMoneyImageSize.width, kMoneyImageSize.height);
    moneyImage_->setPixmap(UiPicture("coins", QSize(kMoneyImageSize.width, kMoneyImageSize.height)));
    moneyLabel1_ = MakeLabel(this, "MoneyLabel1", "0个", PixelFont("Arial", 37), "yellow");
    moneyLabel2_ = MakeLabel(this, "MoneyLabel2", "0个", PixelFont("Arial", 24), "yellow");
}

void TMainForm::BuildCommandButtons()
{
    const char* const names[] = {"SpeedButton0", "SpeedButton1", "SpeedButton2", "SpeedButton3"};
    const char* const captions[] = {"退出", "设置", "关于", "报告"};
    const char* const icons[] = {"exit", "settings", "about", "report"};
    QToolButton** const buttons[] = {&exitButton_, &settingsButton_, &aboutButton_, &reportButton_};
    for (int i = 0; i < 4; ++i) {
        QToolButton* button = MakeSpeedButton(this, names[i], true);
        button->resize(kCommandButtonSize.width, kCommandButtonSize.height);
        button->setText(QString::fromUtf8(captions[i]));
        button->setIcon(UiPicture(icons[i], QSize(16, 16)));
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFont(PixelFont("Arial", 12));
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
    answerLabel_->setText(QString());
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // Right after the window has appeared, so an error box opens over it.
    QTimer::singleShot(0, this, [this] { Guarded([this] { FormShow(); }); });
}

void TMainForm::FormShow()
{
    PlaceControls();
    StartGame();
}

void TMainForm::PlaceControls()
{
    const QSize screenSize = screen()->geometry().size();
    const MainLayout layout = ComputeMainLayout(screenSize.width(), screenSize.height(), moneyLabel1_->width());
    Place(who_, layout.who);
    Place(answerPanel_, layout.answerPanel);
    Place(exitButton_, layout.exitButton);
    Place(settingsButton_, layout.settingsButton);
    Place(aboutButton_, layout.aboutButton);
    Place(reportButton_, layout.reportButton);
    Place(moneyImage_, layout.moneyImage);
    Place(moneyLabel1_, layout.moneyLabel1);
    Place(moneyLabel2_, layout.moneyLabel2);
    Place(hintButton_, layout.hintButton);
    hintButton_->hide();
}

void TMainForm::StartGame()
{
    const QSize screenSize = screen()->geometry().size();
    const WindowGeometry geometry{screenSize.width(), screenSize.height(), RectOf(answerPanel_), RectOf(who_),
                                  RectOf(moneyImage_)};
    // Beside Money.dat; a record that cannot be opened keeps nothing.
    practice_ = std::make_unique<PracticeSession>(SettingsFiles::SetPath(std::string(kPracticeRecordFile).c_str()));
    gameState_ = std::make_unique<TMainClass>(geometry, *this, practice_.get());
    StartNewProblem();
    timer1_->start();
    gameState_->RenderFrame(); // the scene shows at once, not one tick later
    gameState_->Sound().Play(anWoolly, akThink);
    gameState_->SetPlayerIndex(0);
    RefreshPlayer();
    ReturnFreeMemory(); // what loading the pictures and voices left behind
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

void TMainForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
}

void TMainForm::paintEvent(QPaintEvent* event)
{
    // The window paints its own black ground, and only around the scene.
    QPainter painter(this);
    QRegion ground = event->region();
    if (frame_ != nullptr)
        ground -= QRect(frameOrigin_, QSize(frame_->Width(), frame_->Height()));
    for (const QRect& rect : ground)
        painter.fillRect(rect, Qt::black);
    if (frame_ != nullptr)
        frame_->PaintOn(painter, frameOrigin_.x(), frameOrigin_.y());
}

void TMainForm::ShowFrame(const Bitmap& frame, int originX, int originY, const std::vector<PixelRect>& changed)
{
    frame_ = &frame;
    frameOrigin_ = QPoint(originX, originY);
    QRegion region;
    for (const PixelRect& rect : changed)
        region += QRect(originX + rect.left, originY + rect.top, rect.width, rect.height);
    update(region);
}

void TMainForm::SpeedButton0Click()
{
    close();
}

void TMainForm::SpeedButton1Click()
{
    if (setForm_ == nullptr || setForm_->exec() != QDialog::Accepted)
        return;
    // A game that could not start (a settings file was missing) gets another
    // chance once the parent has confirmed the settings.
    if (!gameState_) {
        StartGame();
        return;
    }
    gameState_->LoadBasicSettings();
    gameState_->ReloadEngineSettings();
    gameState_->ChooseEngine();
    StartNewProblem();
    RefreshPlayer();
    if (gameState_->CurrentEngine == nullptr)
        throw AppError(kNothingToPractise);
}

void TMainForm::SpeedButton2Click()
{
    if (aboutForm_ != nullptr)
        aboutForm_->exec();
}

// The parents' report: its own window over the game, as modal as the
// settings; the scene goes on behind it.
void TMainForm::SpeedButton3Click()
{
    if (!gameState_) {
        OpenParentReport(this, {}, {});
        return;
    }
    OpenParentReport(this, gameState_->Players(), practice_->Record().Trouble());
}
