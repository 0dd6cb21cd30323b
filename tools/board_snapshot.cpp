// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// board_snapshot OUTPUT_FOLDER
// Paints sample problems with the real engines and saves the blackboard and
// hint bitmaps as PNG: <name>.png as painted, and <name>_view.png laid over
// the board's green with the key grey left out, three times enlarged.
#include "algo/TAdd.h"
#include "algo/TDec.h"
#include "common/AppDir.h"
#include "platform/Bitmap.h"
#include "platform/Gbk.h"
#include "platform/TextFile.h"
#include "platform/Ticks.h"
#include "settings/SettingsFiles.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr Rgb kBoardGreen{0x2F, 0x5D, 0x4A};
constexpr int kZoom = 3;
constexpr uint32_t kStartTick = 1000;
constexpr uint32_t kHesitation = 5000;

Bitmap ViewOverBoard(const Bitmap& painted)
{
    const Rgb key = painted.TransparentColor();
    Bitmap view(painted.Width() * kZoom, painted.Height() * kZoom);
    for (int y = 0; y < view.Height(); ++y)
        for (int x = 0; x < view.Width(); ++x) {
            const Rgb pixel = painted.Pixel(x / kZoom, y / kZoom);
            view.SetPixel(x, y, pixel == key ? kBoardGreen : pixel);
        }
    return view;
}

bool Save(const Bitmap& picture, const std::string& folder, const std::string& name)
{
    const bool ok = picture.SavePng(folder + "/" + name + ".png")
                    && ViewOverBoard(picture).SavePng(folder + "/" + name + "_view.png");
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", name.c_str());
    return ok;
}

void WriteSettings(bool multiStep)
{
    SettingsFiles::BasicChoices choices;
    choices.multiStep = multiStep;
    SaveLines(SettingsFiles::SetPath(SettingsFiles::kBasic), SettingsFiles::BasicLines(choices));
    SaveLines(SettingsFiles::SetPath(SettingsFiles::kAddSet), {ToGbk("3位数+3位数")});
    SaveLines(SettingsFiles::SetPath(SettingsFiles::kDecSet), {ToGbk("3位数-3位数")});
}

// Answers the columns in order, moving on after each as the game does.
void AnswerColumns(TAlgo& engine, std::initializer_list<int> answers)
{
    for (const int answer : answers)
        if (engine.CheckAnswer(answer) && !engine.IsSolved())
            engine.NextColumn();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: board_snapshot OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string out = argv[1];
    QTemporaryDir appDir;
    SetAppDir(appDir.path().toStdString());
    if (!QDir().mkpath(appDir.path() + "/Set"))
        return 1;
    WriteSettings(true);

    Bitmap board(170, 196);
    Bitmap hint(100, 100);
    TAdd add(board, hint);
    TDec dec(board, hint);
    Ticks::FreezeForTest(kStartTick);
    bool ok = true;

    const auto snapshot = [&](TAlgo& engine, const std::string& name, bool withHint) {
        engine.DrawProblem();
        ok = Save(board, out, name) && ok;
        if (withHint) {
            engine.DrawHint();
            ok = Save(hint, out, name + "_hint") && ok;
        }
    };

    add.StartProblem(95, 17); // ones 5 + 7 = 12 carries into the tens
    AnswerColumns(add, {12});
    snapshot(add, "add_carry", false);

    dec.StartProblem(153, 57); // ones borrow, tens have lent and borrow too
    AnswerColumns(dec, {6});
    snapshot(dec, "dec_borrow", false);

    add.StartProblem(999, 999);
    AnswerColumns(add, {18, 19, 19});
    snapshot(add, "add_solved", false);

    dec.StartProblem(105, 98);
    AnswerColumns(dec, {7, 0, 0});
    snapshot(dec, "dec_solved", false);

    add.StartProblem(38, 47); // 8 + 7: 7 splits into 2 and 5
    Ticks::FreezeForTest(kStartTick + kHesitation);
    snapshot(add, "add_waiting", true);

    Ticks::FreezeForTest(kStartTick);
    dec.StartProblem(23, 5); // 13 - 5: 13 splits into 5 and 8
    Ticks::FreezeForTest(kStartTick + kHesitation);
    snapshot(dec, "dec_waiting", true);

    WriteSettings(false);
    add.LoadSettings();
    add.StartProblem(95, 17);
    snapshot(add, "add_whole_answer", false);

    Ticks::ResetForTest();
    return ok ? 0 : 1;
}
