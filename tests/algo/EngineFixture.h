// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algo/TAdd.h"
#include "algo/TDec.h"
#include "platform/Bitmap.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// A temporary AppDir with Basic.dat and both kinds files, the scene's two
// bitmaps, a frozen tick counter and a seeded generator.
class EngineTest : public ::testing::Test {
protected:
    static constexpr uint32_t kStartTick = 100000;

    EngineTest();
    ~EngineTest() override;

    // Basic.dat with the given Hint and MultiStep lines.
    void WriteSwitchLines(const std::string& hintLine, const std::string& multiStepLine);
    void WriteSwitches(bool hintOn, bool multiStepOn);
    // A kinds file of UTF-8 lines, written as GBK.
    void WriteKinds(const char* file, std::initializer_list<const char*> lines);

    std::unique_ptr<TAdd> MakeAdd() { return std::make_unique<TAdd>(board_, hint_); }
    std::unique_ptr<TDec> MakeDec() { return std::make_unique<TDec>(board_, hint_); }

    // The tick counter stands at kStartTick + ms.
    void ElapseTo(uint32_t ms);
    std::string SetFile(const char* file) const { return dir_.File("Set", file); }

    TempAppDir dir_;
    Bitmap board_{170, 196};
    Bitmap hint_{100, 100};
};

// Answers in order, moving on after each accepted column as the game does.
// Returns how many answers were accepted.
int AnswerInOrder(TAlgo& engine, const std::vector<int32_t>& answers);
