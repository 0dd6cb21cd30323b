// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "algo/TEngineBase.h"

#include "algo/BoardPalette.h"
#include "algo/ColumnDigits.h"
#include "platform/Bitmap.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "platform/Ticks.h"
#include "settings/SettingsFiles.h"

#include <algorithm>
#include <limits>

using namespace BoardPalette;

namespace {

// Counted from LastProgress, which StartProblem sets and an accepted column resets. A wrong answer
// does not restart the wait.
constexpr uint32_t kHintDelayMs = 5000;

// Drawn at a screen's finer pixels, the marks' edges are smoothed against
// what they stand on, as the pictures around them are; at one pixel a unit
// they keep the hard edges the board was designed with.
bool SmoothTextAt(double scale)
{
    return scale > 1;
}

} // namespace

// The settings are not loaded here: checking the kinds calls the virtual SecondOperands, which
// cannot reach the derived engine while the base is under construction. TAdd and TDec therefore
// call LoadSettings from their own constructors.
TEngineBase::TEngineBase(Bitmap& board, Bitmap& hint, Notation notation)
    : Blackboard(board), HintBitmap(hint), notation_(notation)
{
    Blackboard.SetFontColor(kYellow);
    Blackboard.SetFontName(kTypeface);
    HintBitmap.SetFontSize(kHintPoints);
    HintBitmap.SetFontName(kTypeface);
    if (SmoothTextAt(Blackboard.CanvasScale()))
        Blackboard.SetTextGround(kSlate);
    if (SmoothTextAt(HintBitmap.CanvasScale()))
        HintBitmap.SetTextGround(kHintCard);
}

RenderedTexts TEngineBase::RenderFirstBoardTexts(double scale)
{
    return RenderTexts(kTypeface, kDigitPoints, scale, SmoothTextAt(scale),
                       {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "-", "?"});
}

TEngineBase::~TEngineBase() = default;

// The rule holds a reference to `kind` and to this engine, so it must not outlive either. The
// callers here use it up within the same expression.
SecondRule TEngineBase::RuleFor(const ProblemKind& kind) const
{
    return [this, &kind](int32_t first) { return SecondOperands(kind, first); };
}

std::vector<ProblemKind> TEngineBase::ReadKinds(const Lines& lines, const std::string& path) const
{
    // A kind with no possible pair is refused at load time. For addition with one-digit operands
    // and ">18", even a first operand of 9 needs a second of at least 18 - 9 + 1 = 10, so the
    // count is 0 and ParseKindLines throws.
    return ParseKindLines(lines, path, notation_.syntax,
                          [this](const ProblemKind& kind) { return CountPairs(kind, RuleFor(kind)) > 0; });
}

void TEngineBase::LoadSettings()
{
    const std::string path = SettingsFiles::SetPath(notation_.kindsFile);
    std::vector<ProblemKind> kinds = ReadKinds(LoadLines(path), path);
    const SettingsFiles::EngineSwitches switches =
        SettingsFiles::ReadEngineSwitches(LoadLines(SettingsFiles::SetPath(SettingsFiles::kBasic)));
    // Members change only after both files have been read, so a failure in either leaves the
    // earlier settings whole.
    Kinds = std::move(kinds);
    HintOn = switches.hintOn;
    MultiStepOn = switches.multiStepOn;
}

void TEngineBase::NewProblem()
{
    // Without kinds there is nothing to draw. Marking the problem solved makes CheckAnswer turn
    // down every value.
    if (Kinds.empty()) {
        Solved = true;
        return;
    }
    Rng::Randomize();
    DrawProblemOfKind(size_t(Rng::Below(int32_t(Kinds.size()))));
}

void TEngineBase::NewProblemOfKind(size_t kind)
{
    if (kind >= Kinds.size()) {
        NewProblem();
        return;
    }
    Rng::Randomize();
    DrawProblemOfKind(kind);
}

void TEngineBase::DrawProblemOfKind(size_t kind)
{
    // A copy, so the problem in play keeps its kind when LoadSettings replaces Kinds.
    currentKind_ = Kinds[kind];
    KindCoins = currentKind_.Coins;
    const OperandPair pair = DrawPair(currentKind_, RuleFor(currentKind_));
    StartProblem(pair.first, pair.second);
}

// Sets the given operands without drawing. An unknown kind index falls back to a random kind, and
// operands that do not fit fall back to a fresh problem of the same kind.
void TEngineBase::ReplayProblem(size_t kind, int32_t first, int32_t second)
{
    if (kind >= Kinds.size()) {
        NewProblem();
        return;
    }
    // Operands from outside (a stored problem) are set only when this
    // engine could have drawn them for the kind; the answer row has room for
    // no more.
    if (!PairFits(Kinds[kind], RuleFor(Kinds[kind]), first, second)) {
        NewProblemOfKind(kind);
        return;
    }
    currentKind_ = Kinds[kind];
    KindCoins = currentKind_.Coins;
    StartProblem(first, second);
}

void TEngineBase::StartProblem(int32_t first, int32_t second)
{
    Item.First = first;
    Item.Second = second;
    ColumnCount = std::max(ColumnDigits::Count(first), ColumnDigits::Count(second));
    // One entry more than there are columns, because subtraction looks at and may write Carries[c
    // + 1] even for the highest column. In Digits, -1 means not answered yet, since 0 is a real
    // digit.
    Item.Carries.assign(size_t(ColumnCount) + 1, 0);
    Item.Digits.assign(size_t(ColumnCount) + 1, -1);
    // NextColumn increments first, so -1 makes the ones the first column. It has to run after Item
    // is filled: for 52 - 17 it compares 2 with 7 and sets Carries[1] to 1 at once.
    CurrentColumn = -1;
    Solved = false;
    LastProgress = Ticks::Now();
    NextColumn();
}

// Judges one value and stores it if right, but does not advance CurrentColumn; that is
// NextColumn's work. For 47 + 38, step mode expects 15 and then 4 + 3 + 1 = 8, while whole mode
// expects 85.
bool TEngineBase::CheckAnswer(int32_t value)
{
    if (Solved)
        return false;
    const int32_t expected = MultiStepOn ? ColumnAnswer() : WholeAnswer();
    // Recorded for wrong values too, and before the code below changes LastProgress and
    // CurrentColumn. Column -1 stands for a whole answer.
    judged_ = {MultiStepOn ? CurrentColumn : -1, expected, value, value == expected,
               uint32_t(Ticks::Now() - LastProgress)};
    if (value != expected)
        return false;
    if (MultiStepOn) {
        LastProgress = Ticks::Now();
        AcceptColumn(value);
        if (CurrentColumn + 1 >= ColumnCount)
            Solved = true;
    } else {
        // A whole answer leaves LastProgress alone.
        AcceptWhole(value);
        // One past the highest column, where neither operand has a digit, so HintDue turns false.
        CurrentColumn = ColumnCount;
        Solved = true;
    }
    return true;
}

// Working without hints and answering whole each add a coin: a kind worth 1 pays 3 with both
// switches off and 1 with both on.
int32_t TEngineBase::Reward()
{
    // A kind line may promise any number of coins; the sum stops at the top.
    const int64_t coins = int64_t(KindCoins) + (HintOn ? 0 : 1) + (MultiStepOn ? 0 : 1);
    return int32_t(std::min<int64_t>(coins, std::numeric_limits<int32_t>::max()));
}

int32_t TEngineBase::FirstDigit(int32_t column) const
{
    return ColumnDigits::At(Item.First, column);
}

// Gives 0 where the second operand is shorter, so column sums and differences need no special
// case.
int32_t TEngineBase::SecondDigit(int32_t column) const
{
    return ColumnDigits::At(Item.Second, column);
}

bool TEngineBase::HintDue()
{
    const int32_t c = CurrentColumn;
    // Both operands need a digit in the column. In 23 - 5 the tens never get a hint.
    if (!ColumnDigits::Has(Item.First, c) || !ColumnDigits::Has(Item.Second, c))
        return false;
    if (!ColumnWantsHint(FirstDigit(c), SecondDigit(c)))
        return false;
    return uint32_t(Ticks::Now() - LastProgress) >= kHintDelayMs;
}

BoardLayout TEngineBase::Layout() const
{
    return BoardLayout(Blackboard.CanvasWidth(), ColumnCount);
}

// The caller fills stateNow_ first. A picture whose version moved since the last painting is
// repainted even when the state is the same.
template <typename Paint>
void TEngineBase::PaintIfChanged(Bitmap& picture, Drawn& drawn, Paint paint)
{
    if (drawn.version == picture.Version() && drawn.state == stateNow_)
        return;
    paint();
    drawn.state = stateNow_;
    // Read after paint(), because painting may itself change the version; an earlier reading could
    // force a repaint on every call.
    drawn.version = picture.Version();
}

void TEngineBase::DrawProblem()
{
    // Everything the board is drawn from, besides the picture's own size.
    stateNow_.assign({Item.First, Item.Second, ColumnCount, CurrentColumn, Solved, HintOn, MultiStepOn});
    // Anything new that PaintProblem comes to depend on must join this list, or the board keeps
    // showing its old picture.
    stateNow_.insert(stateNow_.end(), Item.Carries.begin(), Item.Carries.end());
    stateNow_.insert(stateNow_.end(), Item.Digits.begin(), Item.Digits.end());
    PaintIfChanged(Blackboard, boardDrawn_, [this] { PaintProblem(); });
}

void TEngineBase::PaintProblem()
{
    Blackboard.SetBrushColor(kBoardGrey);
    Blackboard.SetPenColor(kBoardGrey);
    Blackboard.FillRect(0, 0, Blackboard.CanvasWidth(), Blackboard.CanvasHeight());
    // Checked after the fill, so an engine without a problem still gets a cleared board.
    if (ColumnCount == 0)
        return; // no problem set yet

    const BoardLayout layout = Layout();
    // Set anew on each painting, since DrawColumnFrame leaves the pen red.
    Blackboard.SetPenColor(kYellow);
    Blackboard.SetFontColor(kYellow);
    Blackboard.SetFontSize(kDigitPoints);
    DrawNumberRow(Item.First, BoardLayout::kFirstRow);
    DrawNumberRow(Item.Second, BoardLayout::kSecondRow);
    Blackboard.TextOut(layout.OperatorX(), BoardLayout::kSecondRow, notation_.sign);

    Blackboard.SetPenWidth(2);
    Blackboard.Polyline({{layout.OperatorX(), BoardLayout::kRuleLineY}, {layout.Right(), BoardLayout::kRuleLineY}});
    if (MultiStepOn)
        DrawColumnFrame();
    DrawAnswerRow();
}

void TEngineBase::DrawNumberRow(int32_t number, int32_t y)
{
    const std::string text = std::to_string(number);
    const BoardLayout layout = Layout();
    // Walks the text from its end so that i is the column: for 345, i = 0 puts "5" in the ones
    // cell.
    for (size_t i = 0; i < text.size(); ++i)
        Blackboard.TextOut(layout.CellX(int32_t(i)), y, std::string(1, text[text.size() - 1 - i]));
}

// A frame around the current column's two operand digits, 10 pixels left of
// the cell so that it sits round the glyphs.
void TEngineBase::DrawColumnFrame()
{
    if (Solved)
        return;
    const int32_t left = Layout().CellX(CurrentColumn) - 10;
    const int32_t right = left + BoardLayout::CellWidth;
    const int32_t top = BoardLayout::kFrameTop;
    const int32_t bottom = BoardLayout::kFrameBottom;
    Blackboard.SetPenColor(kRed);
    Blackboard.SetPenWidth(2);
    Blackboard.Polyline({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
}

// Unanswered columns are skipped without using up a cell. A lastColumn of -1, which TAdd passes
// while the ones are in play, draws nothing.
void TEngineBase::DrawAnsweredDigits(int32_t lastColumn)
{
    const BoardLayout layout = Layout();
    int32_t cell = 0;
    for (int32_t c = 0; c <= lastColumn; ++c) {
        if (Item.Digits[size_t(c)] == -1)
            continue;
        DrawAnswerDigit(layout.CellX(cell++), Item.Digits[size_t(c)]);
    }
}

void TEngineBase::DrawAnswerDigit(int32_t x, int32_t digit)
{
    Blackboard.SetFontColor(kYellow);
    Blackboard.TextOut(x, BoardLayout::kAnswerRow, std::to_string(digit));
}

void TEngineBase::DrawNote(int32_t x, const char* mark, int32_t amount)
{
    const std::string number = std::to_string(amount);
    // Set before measuring, as the widths depend on the size. It is put back at the end because
    // DrawAnswerDigit and DrawQuestionMarks rely on the digit size without setting it.
    Blackboard.SetFontSize(kNotePoints);
    Blackboard.SetFontColor(kRed);
    // The sign and the number are drawn apart: the wide "借" reaches into
    // the number's place, and one blank column keeps the "1" readable.
    const TextSpan sign = Blackboard.MeasureText(mark);
    const TextSpan digits = Blackboard.MeasureText(number);
    // With x = 100, advance 15, inkRight 17 and inkLeft 1, the number goes to max(115, 117) = 117.
    // With inkRight 12 the advance decides, giving 115.
    const int32_t numberX = std::max(x + sign.advance, x + sign.inkRight + 1 - digits.inkLeft);
    Blackboard.TextOut(x, BoardLayout::kNoteRow, mark);
    Blackboard.TextOut(numberX, BoardLayout::kNoteRow, number);
    Blackboard.SetFontSize(kDigitPoints);
    Blackboard.SetFontColor(kYellow);
}

// One mark on the column in play when answering step by step, else one on
// every column of the answer.
void TEngineBase::DrawQuestionMarks()
{
    const BoardLayout layout = Layout();
    Blackboard.SetFontColor(kRed);
    if (MultiStepOn) {
        Blackboard.TextOut(layout.CellX(CurrentColumn), BoardLayout::kAnswerRow, "?");
    } else {
        // ColumnCount comes from the operands, so 95 + 38 shows two marks though its sum has three
        // digits.
        for (int32_t c = 0; c < ColumnCount; ++c)
            Blackboard.TextOut(layout.CellX(c), BoardLayout::kAnswerRow, "?");
    }
    Blackboard.SetFontColor(kYellow);
}

// HintDue depends on the clock, so the diagram appears only when this is called again after the
// delay. Calls in between repaint nothing while state and picture stay the same.
void TEngineBase::DrawHint()
{
    if (!HintDue()) {
        stateNow_.assign({0});
        PaintIfChanged(HintBitmap, hintDrawn_, [this] { PaintHint(nullptr); });
        return;
    }
    // For 8 + 5 the split is 5 into 2 and 3; for the ones of 52 - 17 it is 12 into 7 and 5.
    const HintSplit split = HintNumbers();
    // The leading 1 keeps a diagram's state apart from the blank card's {0}.
    stateNow_.assign({1, split.top, split.left, split.right});
    PaintIfChanged(HintBitmap, hintDrawn_, [&] { PaintHint(&split); });
}

// The card's ground, and the diagram when `split` is given.
void TEngineBase::PaintHint(const HintSplit* split)
{
    HintBitmap.SetBrushColor(kBoardGrey);
    HintBitmap.SetPenColor(kBoardGrey);
    HintBitmap.FillRect(0, 0, HintBitmap.CanvasWidth(), HintBitmap.CanvasHeight());
    // Leaving after the fill is what wipes an earlier diagram once its hint is no longer due.
    if (split == nullptr)
        return;
    HintBitmap.SetFontSize(kHintPoints);
    HintBitmap.SetFontColor(kBlue);
    // A step of one and a half font sizes between the diagram's rows.
    const int32_t step = kHintPoints + kHintPoints / 2;
    // With a step of 30, the top number stands at x = 23, between the lower ones at 0 and 45.
    HintBitmap.TextOut(step - step / 4, 0, std::to_string(split->top));
    HintBitmap.TextOut(0, step, "↙");
    HintBitmap.TextOut(step, step, "↘");
    HintBitmap.TextOut(0, 2 * step, std::to_string(split->left));
    HintBitmap.TextOut(step + step / 2, 2 * step, std::to_string(split->right));
}
