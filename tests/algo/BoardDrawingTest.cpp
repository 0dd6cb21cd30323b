// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineFixture.h"
#include "BoardPicture.h"

#include "platform/Ticks.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Cell left edges on a 170-pixel board, by column count: the number block is
// centred, so its right edge is 125, 145 or 165.
int CellX(int columns, int column)
{
    // Indexed by column count, which must be 1 to 3. Column 0 is the ones: with two columns it
    // starts at 145 - 40 = 105 and the tens at 65. Column -1 gives the block's right edge, 145.
    const int right[] = {0, 125, 145, 165};
    return right[columns] - (column + 1) * 40;
}
int OperatorX(int columns)
{
    // One cell left of the highest digit, so 45, 25 or 5. The final carry of a solved sum is
    // expected in this same cell.
    return CellX(columns, columns);
}

constexpr int kFirstRow = 22;
constexpr int kSecondRow = 67;
constexpr int kAnswerRow = 132;
constexpr int kNoteRow = 2;

// The board of `first` sign `second` before any answer mark.
ExpectedPicture Problem(const std::string& first, const std::string& second, const char* sign)
{
    // The longer number sets the layout, and the shorter one is aligned with it on the ones.
    const int columns = int(std::max(first.size(), second.size()));
    ExpectedPicture picture(170, 196);
    // Counts from the ones upwards: i = 0 takes the last character and puts it in the rightmost
    // cell.
    for (size_t i = 0; i < first.size(); ++i)
        picture.Text(CellX(columns, int(i)), kFirstRow, first.substr(first.size() - 1 - i, 1), 28, kYellow);
    for (size_t i = 0; i < second.size(); ++i)
        picture.Text(CellX(columns, int(i)), kSecondRow, second.substr(second.size() - 1 - i, 1), 28, kYellow);
    picture.Text(OperatorX(columns), kSecondRow, sign, 28, kYellow);
    // The rule runs from the left edge of the operator cell to the right edge of the block, 25 to
    // 145 for two columns.
    picture.Line({{OperatorX(columns), 127}, {CellX(columns, -1), 127}}, kYellow);
    return picture;
}

void Frame(ExpectedPicture& picture, int cellX)
{
    // The frame is as wide as a cell but starts 10 pixels further left: for the cell at 65 it
    // spans 55 to 95. It encloses both number rows and ends above the rule at 127. The first point
    // is repeated to close it.
    const int left = cellX - 10;
    picture.Line({{left, 27}, {left + 40, 27}, {left + 40, 119}, {left, 119}, {left, 27}}, kRed);
}

void Answer(ExpectedPicture& picture, int x, const char* digit)
{
    picture.Text(x, kAnswerRow, digit, 28, kYellow);
}

void Mark(ExpectedPicture& picture, int x)
{
    picture.Text(x, kAnswerRow, "?", 28, kRed);
}

// A note's sign and its digit, the digit at its natural place or further
// right, so that a blank column stands between the two.
void Note(ExpectedPicture& picture, int x, const char* mark, const char* digit)
{
    // This bitmap serves for measuring alone. Its typeface and size must match those Text draws
    // with, or the digit would be expected at the wrong place.
    Bitmap measure(1, 1);
    measure.SetFontName("Comic Sans MS");
    measure.SetFontSize(15);
    const TextSpan sign = measure.MeasureText(mark);
    const TextSpan number = measure.MeasureText(digit);
    picture.Text(x, kNoteRow, mark, 15, kRed);
    // The larger of two positions wins: where the sign's advance ends, or where the digit's ink
    // clears the sign's. With advance 15, inkRight 17 and inkLeft 2 the digit moves from x + 15 to
    // x + 16, and its ink starts at x + 18.
    picture.Text(std::max(x + sign.advance, x + sign.inkRight + 1 - number.inkLeft), kNoteRow, digit, 15, kRed);
}

// Ink of `colour` in [left, right) x [top, bottom), column by column: the runs
// of inked columns as {first, one past the last}.
std::vector<std::pair<int, int>> InkRuns(const Bitmap& picture, int left, int top, int right, int bottom, Rgb colour)
{
    std::vector<std::pair<int, int>> runs;
    for (int x = left; x < right; ++x) {
        if (CountColour(picture, x, top, x + 1, bottom, colour) == 0)
            continue;
        // A column that touches the last run extends it, and a skipped column breaks it: ink in
        // columns 3, 4 and 7 gives {3, 5} and {7, 8}.
        if (!runs.empty() && runs.back().second == x)
            runs.back().second = x + 1;
        else
            runs.emplace_back(x, x + 1);
    }
    return runs;
}

class BoardDrawing : public EngineTest {
protected:
    // As the scene does every frame: fuchsia first, then the engine paints.
    void Paint(TAlgo& engine)
    {
        // No expected picture contains fuchsia, so any spot the engine leaves unpainted shows up
        // as a difference.
        board_.SetBrushColor({255, 0, 255});
        board_.FillRect(0, 0, board_.Width(), board_.Height());
        engine.DrawProblem();
    }
    void PaintHint(TAlgo& engine)
    {
        hint_.SetBrushColor({255, 0, 255});
        hint_.FillRect(0, 0, hint_.Width(), hint_.Height());
        engine.DrawHint();
    }
};

} // namespace

TEST_F(BoardDrawing, additionInStepsFramesTheColumnAndNotesTheCarryAbove)
{
    auto add = MakeAdd();
    add->StartProblem(95, 17);
    // 5 + 7 = 12 puts a 2 under the ones and carries 1, which makes the tens the current column.
    AnswerInOrder(*add, {12});
    Paint(*add);

    ExpectedPicture expected = Problem("95", "17", "+");
    Frame(expected, 65);
    Answer(expected, 105, "2");
    Note(expected, 65, "+", "1");
    Mark(expected, 65);
    EXPECT_TRUE(SamePicture(board_, expected));

    // The marks land in their cells: the ones digit 2, the tens question
    // mark, the frame's left line beside the tens digits, the carry on top.
    EXPECT_GT(CountColour(board_, 105, 132, 145, 177, kYellow), 20);
    EXPECT_EQ(CountColour(board_, 105, 132, 145, 177, kRed), 0);
    EXPECT_GT(CountColour(board_, 65, 132, 105, 177, kRed), 20);
    // The window is 70 rows high and lies between the frame's top and bottom edges, so the red
    // counted here comes from its left side alone.
    EXPECT_GE(CountColour(board_, 54, 40, 57, 110, kRed), 2 * 70); // a line two pixels wide
    EXPECT_GT(CountColour(board_, 65, 0, 105, 22, kRed), 10);
    EXPECT_EQ(CountColour(board_, 105, 0, 145, 22, kRed), 0);
}

TEST_F(BoardDrawing, additionWithoutHintsShowsNoCarryNote)
{
    // Only the hint is off. The frame and the question mark belong to the step mode and must stay.
    WriteSwitchLines("Hint=0", "MultiStep=1");
    auto add = MakeAdd();
    add->StartProblem(95, 17);
    AnswerInOrder(*add, {12});
    Paint(*add);

    ExpectedPicture expected = Problem("95", "17", "+");
    Frame(expected, 65);
    Answer(expected, 105, "2");
    Mark(expected, 65);
    EXPECT_TRUE(SamePicture(board_, expected));
}

TEST_F(BoardDrawing, firstColumnHasFrameAndMarkOnTheOnes)
{
    auto add = MakeAdd();
    add->StartProblem(95, 17);
    Paint(*add);

    ExpectedPicture expected = Problem("95", "17", "+");
    // Nothing has been answered yet, so there is no carry and no note is expected, although hints
    // are on.
    Frame(expected, 105);
    Mark(expected, 105);
    EXPECT_TRUE(SamePicture(board_, expected));
}

TEST_F(BoardDrawing, wholeAnswerShowsAMarkOnEveryColumnAndNoFrame)
{
    WriteSwitches(false, false);
    auto add = MakeAdd();
    add->StartProblem(95, 17);
    Paint(*add);

    ExpectedPicture expected = Problem("95", "17", "+");
    Mark(expected, 105);
    Mark(expected, 65);
    EXPECT_TRUE(SamePicture(board_, expected));
    // Rows 22 to 125 hold the two numbers, where a frame would have to pass. The red question
    // marks lie below them.
    EXPECT_EQ(CountColour(board_, 0, 22, 170, 126, kRed), 0);
}

TEST_F(BoardDrawing, solvedSumShowsItsDigitsAndTheFinalCarryInTheOperatorCell)
{
    struct Case {
        int32_t first, second;
        bool stepByStep;
        std::vector<int32_t> answers;
        std::vector<std::pair<int, const char*>> digits; // x and digit in the answer row
    };
    // The last pair of the first three cases is the final carry in the operator cell: 7 + 8 has
    // its digit at 85 and the carry at 45. 12 + 30 carries nothing, so its operator cell must stay
    // empty in the answer row.
    const Case cases[] = {
        {7, 8, true, {15}, {{85, "5"}, {45, "1"}}},
        {95, 17, true, {12, 11}, {{105, "2"}, {65, "1"}, {25, "1"}}},
        {999, 999, false, {1998}, {{125, "8"}, {85, "9"}, {45, "9"}, {5, "1"}}},
        {12, 30, false, {42}, {{105, "2"}, {65, "4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << " + " << c.second);
        WriteSwitches(c.stepByStep, c.stepByStep);
        auto add = MakeAdd();
        add->StartProblem(c.first, c.second);
        // AnswerInOrder stops at the first refusal, so an equal count proves that every answer was
        // taken.
        ASSERT_EQ(AnswerInOrder(*add, c.answers), int(c.answers.size()));
        ASSERT_TRUE(add->IsSolved());
        Paint(*add);

        // The expected board has no frame, question mark or note, since all of these go once the
        // problem is solved.
        ExpectedPicture expected = Problem(std::to_string(c.first), std::to_string(c.second), "+");
        for (const auto& [x, digit] : c.digits)
            Answer(expected, x, digit);
        EXPECT_TRUE(SamePicture(board_, expected));
    }
}

TEST_F(BoardDrawing, subtractionNotesTheBorrowAboveTheLendingColumn)
{
    auto dec = MakeDec();
    dec->StartProblem(52, 48);
    Paint(*dec);
    ExpectedPicture start = Problem("52", "48", "-");
    Frame(start, 105);
    // 2 is less than 8, so the ones must borrow. The note stands above the tens from the start,
    // before any answer.
    Note(start, 65, "借", "1");
    Mark(start, 105);
    EXPECT_TRUE(SamePicture(board_, start));

    AnswerInOrder(*dec, {4});
    Paint(*dec);
    ExpectedPicture tens = Problem("52", "48", "-");
    Frame(tens, 65);
    Answer(tens, 105, "4");
    // After 12 - 8 = 4 the lending column is current itself, and its note changes from the borrow
    // sign to the 1 it has to give up.
    Note(tens, 65, "-", "1");
    Mark(tens, 65);
    EXPECT_TRUE(SamePicture(board_, tens));
}

// The "1" of the borrow note stands clear of the wide "借": the note's red
// ends in a run of columns exactly as wide as a "1" alone, after a blank one.
TEST_F(BoardDrawing, theBorrowNotesDigitStandsClearOfItsSign)
{
    // A lone "1" in the note's font gives the reference width. It must form a single run for the
    // comparison below to mean anything.
    ExpectedPicture one(170, 196);
    one.Text(65, kNoteRow, "1", 15, kRed);
    const auto alone = InkRuns(one.Picture(), 0, 0, 170, 40, kRed);
    ASSERT_EQ(alone.size(), 1u);

    auto dec = MakeDec();
    for (const auto& [first, second, cellX] : {std::tuple{52, 48, 65}, std::tuple{153, 57, 45}}) {
        dec->StartProblem(first, second);
        // In 153 - 57 the borrow to look at is the one from the hundreds, which appears once 13 -
        // 7 = 6 is answered. 52 - 48 borrows in its first column.
        if (first > 100)
            AnswerInOrder(*dec, {6});
        Paint(*dec);
        // The window ends where the next cell starts, which keeps out that cell's own "-1" note,
        // and above row 27, which keeps out the frame.
        const auto runs = InkRuns(board_, cellX - 5, 0, cellX + 40, 24, kRed);
        ASSERT_GE(runs.size(), 2u) << first << " - " << second;
        // If the digit touched the sign, both would merge into one run and the last run would be
        // wider than a lone "1".
        EXPECT_EQ(runs.back().second - runs.back().first, alone.front().second - alone.front().first)
            << first << " - " << second;
    }
}

TEST_F(BoardDrawing, columnThatHasLentAndBorrowsShowsBothNotes)
{
    auto dec = MakeDec();
    dec->StartProblem(153, 57);
    // The tens lent 1 to the ones, so 4 is left of their 5. That is less than the other 5, so they
    // borrow from the hundreds in turn.
    AnswerInOrder(*dec, {6});
    Paint(*dec);

    ExpectedPicture expected = Problem("153", "57", "-");
    Frame(expected, 85);
    Answer(expected, 125, "6");
    Note(expected, 85, "-", "1");
    Note(expected, 45, "借", "1");
    Mark(expected, 85);
    EXPECT_TRUE(SamePicture(board_, expected));
    EXPECT_GT(CountColour(board_, 45, 0, 85, 22, kRed), 20);
    EXPECT_GT(CountColour(board_, 85, 0, 125, 22, kRed), 10);
    EXPECT_EQ(CountColour(board_, 125, 0, 170, 22, kRed), 0);
}

TEST_F(BoardDrawing, subtractionWithoutHintsShowsNoNotes)
{
    WriteSwitchLines("Hint=0", "MultiStep=1");
    auto dec = MakeDec();
    dec->StartProblem(153, 57);
    AnswerInOrder(*dec, {6});
    Paint(*dec);
    // Counts only the strip above the numbers, where notes are drawn, since the frame and question
    // mark below are red too.
    EXPECT_EQ(CountColour(board_, 0, 0, 170, 22, kRed), 0);
}

TEST_F(BoardDrawing, solvedDifferenceHidesOnlyALeadingZero)
{
    struct Case {
        int32_t first, second;
        bool stepByStep;
        std::vector<int32_t> answers;
        std::vector<std::pair<int, const char*>> digits;
    };
    // 105 - 98 in steps keeps the 0 of the tens and hides that of the hundreds, while the whole
    // answer 7 fills the ones alone. In 7 - 7 the 0 is the entire result and must be shown.
    const Case cases[] = {
        {52, 48, true, {4, 0}, {{105, "4"}}},
        {153, 57, true, {6, 9, 0}, {{125, "6"}, {85, "9"}}},
        {100, 1, true, {9, 9, 0}, {{125, "9"}, {85, "9"}}},
        {105, 98, true, {7, 0, 0}, {{125, "7"}, {85, "0"}}},
        {105, 98, false, {7}, {{125, "7"}}},
        {7, 7, true, {0}, {{85, "0"}}},
        {7, 7, false, {0}, {{85, "0"}}},
        {86, 23, true, {3, 6}, {{105, "3"}, {65, "6"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << " - " << c.second << (c.stepByStep ? " in steps" : ""));
        WriteSwitches(c.stepByStep, c.stepByStep);
        auto dec = MakeDec();
        dec->StartProblem(c.first, c.second);
        ASSERT_EQ(AnswerInOrder(*dec, c.answers), int(c.answers.size()));
        ASSERT_TRUE(dec->IsSolved());
        Paint(*dec);

        ExpectedPicture expected = Problem(std::to_string(c.first), std::to_string(c.second), "-");
        for (const auto& [x, digit] : c.digits)
            Answer(expected, x, digit);
        EXPECT_TRUE(SamePicture(board_, expected));
    }
}

TEST_F(BoardDrawing, boardHoldsOnlyGreyYellowAndRed)
{
    auto dec = MakeDec();
    dec->StartProblem(153, 57);
    AnswerInOrder(*dec, {6});
    Paint(*dec);
    const int grey = CountColour(board_, 0, 0, 170, 196, kGrey);
    const int yellow = CountColour(board_, 0, 0, 170, 196, kYellow);
    const int red = CountColour(board_, 0, 0, 170, 196, kRed);
    // The three counts must add up to all 33320 pixels, which rules out leftover fuchsia and
    // blended shades at the edges of the text.
    EXPECT_EQ(grey + yellow + red, 170 * 196);
    EXPECT_GT(yellow, 0);
    EXPECT_GT(red, 0);
    EXPECT_EQ(board_.TransparentColor(), kGrey);
}

TEST_F(BoardDrawing, hintDiagramSplitsTheLowerDigit)
{
    struct Case {
        bool addition;
        int32_t first, second;
        std::vector<int32_t> answers;
        const char* top;
        const char* left;
        const char* right;
    };
    // The two lower numbers add up to the top one in each case: 2 + 5 = 7 and 5 + 8 = 13. In an
    // addition the left part fills the upper digit to ten. The 1 carried in 58 + 67 is left out,
    // so the tens show plain 5 + 6.
    const Case cases[] = {
        {true, 38, 47, {}, "7", "2", "5"},       // 8 + 7: 2 makes ten, 5 is left
        {true, 58, 67, {15}, "6", "5", "1"},     // 5 + 6
        {false, 23, 5, {}, "13", "5", "8"},      // 13 - 5
        {false, 123, 45, {8}, "12", "4", "8"},   // 12 - 4, the lent 1 not shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << (c.addition ? " + " : " - ") << c.second);
        std::unique_ptr<TEngineBase> engine;
        if (c.addition)
            engine = MakeAdd();
        else
            engine = MakeDec();
        // The previous case left the clock 5000 ms on. It goes back before StartProblem, so that
        // the waiting time counts from kStartTick.
        Ticks::FreezeForTest(kStartTick);
        engine->StartProblem(c.first, c.second);
        AnswerInOrder(*engine, c.answers);
        // One millisecond before the hint is due the bitmap must be painted plain grey, not left
        // as it was.
        Ticks::FreezeForTest(kStartTick + 4999);
        PaintHint(*engine);
        EXPECT_EQ(CountColour(hint_, 0, 0, 100, 100, kGrey), 100 * 100);

        Ticks::FreezeForTest(kStartTick + 5000);
        PaintHint(*engine);
        ExpectedPicture expected(100, 100);
        expected.Text(23, 0, c.top, 20, kBlue)
            .Text(0, 30, "↙", 20, kBlue)
            .Text(30, 30, "↘", 20, kBlue)
            .Text(0, 60, c.left, 20, kBlue)
            .Text(45, 60, c.right, 20, kBlue);
        EXPECT_TRUE(SamePicture(hint_, expected));
        EXPECT_EQ(CountColour(hint_, 0, 0, 100, 100, kGrey) + CountColour(hint_, 0, 0, 100, 100, kBlue), 100 * 100);
        // Both arrows have glyphs in the fallback typeface.
        EXPECT_GT(CountColour(hint_, 0, 30, 30, 60, kBlue), 10);
        EXPECT_GT(CountColour(hint_, 30, 30, 60, 60, kBlue), 10);
    }
}

// The scene asks for the board every frame; it is painted again only when the
// problem moved on, or when something else (the other engine, which shares
// the board) drew on it in between.
TEST_F(BoardDrawing, theBoardIsPaintedAgainOnlyWhenItWouldLookDifferent)
{
    auto add = MakeAdd();
    auto dec = MakeDec();
    add->StartProblem(95, 17);
    // DrawProblem is called directly here, because the fuchsia fill in Paint would itself change
    // the board and force a repaint.
    add->DrawProblem();
    const Bitmap sum = board_;
    const uint64_t drawn = board_.Version();
    add->DrawProblem();
    EXPECT_EQ(board_.Version(), drawn);

    dec->StartProblem(64, 28);
    dec->DrawProblem();
    // Unless the subtraction really replaced the picture, the comparison after the next draw would
    // prove nothing.
    ASSERT_FALSE(board_.SamePixels(sum));
    add->DrawProblem();
    EXPECT_TRUE(board_.SamePixels(sum));

    AnswerInOrder(*add, {12});
    add->DrawProblem();
    EXPECT_FALSE(board_.SamePixels(sum));
}
