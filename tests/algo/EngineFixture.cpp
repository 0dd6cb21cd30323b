// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineFixture.h"

#include "platform/Random.h"
#include "platform/Ticks.h"
#include "settings/SettingsFiles.h"

// Gives each test settings with both helps on and one two-digit kind per engine, a stopped clock
// and a fixed seed, so that results repeat. Engines are made afterwards by the test, which may
// first rewrite these files. The destructor resets the clock and generator, which are shared
// beyond the fixture.
EngineTest::EngineTest()
{
    WriteSwitches(true, true);
    WriteKinds(SettingsFiles::kAddSet, {"2位数+2位数"});
    WriteKinds(SettingsFiles::kDecSet, {"2位数-2位数"});
    Ticks::FreezeForTest(kStartTick);
    Rng::SeedForTest(20240611);
}

EngineTest::~EngineTest()
{
    Ticks::ResetForTest();
    Rng::ResetForTest();
}

void EngineTest::WriteSwitchLines(const std::string& hintLine, const std::string& multiStepLine)
{
    dir_.WriteLines("Set", SettingsFiles::kBasic, {"Children=0", "Alg=0,1,", hintLine, multiStepLine});
}

void EngineTest::WriteSwitches(bool hintOn, bool multiStepOn)
{
    WriteSwitchLines(hintOn ? "Hint=1" : "Hint=0", multiStepOn ? "MultiStep=1" : "MultiStep=0");
}

void EngineTest::WriteKinds(const char* file, std::initializer_list<const char*> lines)
{
    Lines gbk;
    for (const char* line : lines)
        gbk.push_back(Gbk(line));
    dir_.WriteLines("Set", file, gbk);
}

void EngineTest::ElapseTo(uint32_t ms)
{
    Ticks::FreezeForTest(kStartTick + ms);
}

int AnswerInOrder(TAlgo& engine, const std::vector<int32_t>& answers)
{
    int accepted = 0;
    for (const int32_t answer : answers) {
        // A refusal ends the run: {12, 1} for 95 + 17 in steps returns 1.
        if (!engine.CheckAnswer(answer))
            break;
        ++accepted;
        if (!engine.IsSolved())
            engine.NextColumn();
    }
    return accepted;
}
