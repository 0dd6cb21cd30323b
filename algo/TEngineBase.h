// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algo/BoardLayout.h"
#include "algo/OperandPairs.h"
#include "algo/ProblemKinds.h"
#include "common/TAlgo.h"
#include "platform/TextMasks.h"

#include <cstdint>
#include <string>
#include <vector>

class Bitmap;

// What the addition and subtraction engines share: the fields, the kinds and
// switches, the start of a problem, the reward, the hint timing, and the
// blackboard with its cells, frame, notes and question marks. Each engine
// adds how it draws operands, judges columns and fills the answer row.
class TEngineBase : public TAlgo {
public:
    // The last answer CheckAnswer judged, as the practice record keeps it.
    struct Judgement {
        int32_t column = -1; // the column answered step by step; -1 for a whole answer
        int32_t expected = 0;
        int32_t given = 0;
        bool right = false;
        uint32_t shownMs = 0; // since the problem, or the column, was shown
    };

    // The board's texts as a problem first shows on it (digits, signs, the
    // answer's question mark) at `scale`, rendered on any thread while the
    // window is made; KeepTextMasks hands them to the board.
    static RenderedTexts RenderFirstBoardTexts(double scale);

    ~TEngineBase() override;
    TEngineBase(const TEngineBase&) = delete;
    TEngineBase& operator=(const TEngineBase&) = delete;

    // Reads the kinds file, then the Hint and MultiStep switches. On failure
    // the previous kinds and switches stay.
    void LoadSettings() override;
    // Picks a kind and sets a problem of it. Without kinds nothing is set and
    // the engine counts as solved.
    void NewProblem() override;
    // Sets a problem of the kind with this index, drawn as NewProblem draws.
    void NewProblemOfKind(size_t kind);
    // Sets `first` op `second` again, as a problem of the kind with this
    // index; a pair this engine would not draw for the kind gives a newly
    // drawn problem of it instead.
    void ReplayProblem(size_t kind, int32_t first, int32_t second);
    // Both paint only when what they show has changed, or their picture was
    // drawn on since: the scene asks for them every frame.
    void DrawProblem() override;
    // The current column is one the diagram explains and the child has made
    // no progress for 5000 ms.
    bool HintDue() override;
    void DrawHint() override;
    // Judges `value` against the column in play, or the whole result.
    bool CheckAnswer(int32_t value) final;
    bool IsSolved() override { return Solved; }
    bool SupportsHint() override { return HintSupported; }
    int32_t Reward() override;
    bool HasKinds() const override { return !Kinds.empty(); }

    // Kind lines read by this engine's syntax; a kind it cannot produce fails
    // with an error naming `path` and the line.
    std::vector<ProblemKind> ReadKinds(const Lines& lines, const std::string& path) const;

    // Sets the problem `first` op `second` and makes the ones column current.
    void StartProblem(int32_t first, int32_t second);

    // The state as it stands, for tests and tools.
    const rItem& GetItem() const { return Item; }
    int32_t GetColumnCount() const { return ColumnCount; }
    int32_t GetCurrentColumn() const { return CurrentColumn; }
    uint32_t GetLastProgress() const { return LastProgress; }
    const std::vector<ProblemKind>& GetKinds() const { return Kinds; }
    int32_t GetKindCoins() const { return KindCoins; }
    bool GetHintOn() const { return HintOn; }
    bool GetMultiStepOn() const { return MultiStepOn; }
    char Operation() const { return notation_.syntax.op; }
    // The kind of the problem in play; digit counts 0 before the first.
    const ProblemKind& CurrentKind() const { return currentKind_; }
    const Judgement& LastJudgement() const { return judged_; }

    // The second operands this engine accepts with `first` for `kind`.
    virtual OperandSpan SecondOperands(const ProblemKind& kind, int32_t first) const = 0;

protected:
    // How an engine's problems are written down.
    struct Notation {
        KindSyntax syntax;
        const char* kindsFile; // in Set/
        const char* sign;      // UTF-8, drawn in the operator cell
    };

    // The three numbers of the hint diagram: the top one splits into the two
    // below it.
    struct HintSplit {
        int32_t top = 0;
        int32_t left = 0;
        int32_t right = 0;
    };

    // Does not load the settings: the engine's constructor does, once the
    // engine's own rules exist.
    TEngineBase(Bitmap& board, Bitmap& hint, Notation notation);

    // The digit test of HintDue for the current column's two digits.
    virtual bool ColumnWantsHint(int32_t firstDigit, int32_t secondDigit) const = 0;
    virtual HintSplit HintNumbers() const = 0;
    virtual void DrawAnswerRow() = 0;
    // What the current column, or the whole result, is answered with.
    virtual int32_t ColumnAnswer() const = 0;
    virtual int32_t WholeAnswer() const = 0;
    // Writes a right answer into the answer row: the current column's, or
    // the whole result's digits.
    virtual void AcceptColumn(int32_t value) = 0;
    virtual void AcceptWhole(int32_t value) = 0;

    // NextColumn may move on: a problem is in play and a higher column exists.
    bool CanMoveOn() const { return !Solved && CurrentColumn + 1 < ColumnCount; }
    int32_t FirstDigit(int32_t column) const;
    int32_t SecondDigit(int32_t column) const;

    BoardLayout Layout() const;
    // Answer-row digits of columns 0 to lastColumn, unanswered ones skipped.
    void DrawAnsweredDigits(int32_t lastColumn);
    void DrawAnswerDigit(int32_t x, int32_t digit);
    // A small red note above the cell starting at x: `mark` and `amount`,
    // such as "+1".
    void DrawNote(int32_t x, const char* mark, int32_t amount);
    void DrawQuestionMarks();

    Bitmap& Blackboard; // the scene's, not owned
    Bitmap& HintBitmap; // the scene's, not owned
    rItem Item;
    int32_t ColumnCount = 0;
    int32_t CurrentColumn = 0; // 0 ones, 1 tens, 2 hundreds; -1 before the first
    bool Solved = true;
    bool HintSupported = true;
    uint32_t LastProgress = 0; // tick of the start or of the last accepted column
    std::vector<ProblemKind> Kinds;
    int32_t KindCoins = 0;
    bool HintOn = false;
    bool MultiStepOn = false;

private:
    // What a picture last showed, drawn from `state`; `version` is the
    // picture's when that drawing was done.
    struct Drawn {
        std::vector<int32_t> state;
        uint64_t version = 0;
    };
    // Paints `picture` with `paint` unless it still shows what stateNow_ holds.
    template <typename Paint>
    void PaintIfChanged(Bitmap& picture, Drawn& drawn, Paint paint);
    void PaintProblem();
    void PaintHint(const HintSplit* split);
    void DrawNumberRow(int32_t number, int32_t y);
    void DrawColumnFrame();
    SecondRule RuleFor(const ProblemKind& kind) const;
    void DrawProblemOfKind(size_t kind);

    Notation notation_;
    ProblemKind currentKind_{0, 0};
    Judgement judged_;
    Drawn boardDrawn_;
    Drawn hintDrawn_;
    std::vector<int32_t> stateNow_; // kept between frames, so a frame allocates nothing
};
