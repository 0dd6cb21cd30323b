// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// The game-state half of TMainClass: settings, engine choice and the ledger.
#include "scene/TMainClass.h"

#include "algo/TEngineBase.h"
#include "platform/Gbk.h"
#include "platform/AppError.h"
#include "platform/FileSave.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "settings/SettingsFiles.h"

#include <algorithm>

namespace {

constexpr int32_t kEngineCount = 2;

} // namespace

void TMainClass::LoadBasicSettings()
{
    using namespace SettingsFiles;
    GameSwitches switches = ReadGameSwitches(LoadLines(SetPath(kBasic)), kEngineCount);
    Children = switches.children;
    AlgList = std::move(switches.algList);
    HintEnabled = switches.hintEnabled;
}

void TMainClass::ReloadEngineSettings()
{
    engines_[0]->LoadSettings();
    engines_[1]->LoadSettings();
}

void TMainClass::ChooseEngine()
{
    // Engines without problem kinds are left out of the draw, so a number that
    // stands twice in the list is still chosen twice as often as another.
    std::vector<TEngineBase*> playable;
    for (const int32_t engine : AlgList)
        if (engines_[size_t(engine)]->HasKinds())
            playable.push_back(engines_[size_t(engine)].get());
    if (playable.empty()) {
        CurrentEngine = nullptr;
        return;
    }
    if (practice_ != nullptr) {
        CurrentEngine = practice_->ChooseEngine(CurrentPracticePlayer(), playable);
        if (CurrentEngine != nullptr)
            return;
    }
    CurrentEngine = playable[size_t(Rng::Below(int32_t(playable.size())))];
}

void TMainClass::NewProblem()
{
    if (CurrentEngine == nullptr)
        return;
    if (practice_ != nullptr)
        practice_->SetProblem(*CurrentEngine);
    else
        CurrentEngine->NewProblem();
}

PracticePlayer TMainClass::CurrentPracticePlayer() const
{
    return {int32_t(CurrentPlayerSlot()), FromGbk(PlayerName()).toStdString()};
}

void TMainClass::LoadLedger()
{
    if (ledgerState_ == LedgerState::Unsaved)
        return; // reading the file again would drop the coins it could not take
    const std::string path = SettingsFiles::SetPath(SettingsFiles::kMoney);
    try {
        players_ = ParseLedger(LoadLines(path, NulByte::Dropped));
        ledgerState_ = LedgerState::Kept;
        ledgerReadProblem_.clear();
    } catch (const AppError&) {
        // A ledger that is simply missing or unreadable stops the game as any
        // other file; one on a disk that is away lets it play, keeping nothing.
        const MissingLink missing = FindMissingLink(path);
        if (missing.link.empty())
            throw;
        if (ledgerState_ != LedgerState::Unread || players_.empty())
            players_ = ParseLedger({});
        ledgerState_ = LedgerState::Unread;
        ledgerReadProblem_ = DescribeMissingLink(missing);
    }
}

void TMainClass::SaveLedger()
{
    if (ledgerState_ == LedgerState::Unread)
        throw AppError(ledgerReadProblem_);
    const std::string path = SettingsFiles::SetPath(SettingsFiles::kMoney);
    try {
        SaveLines(path, FormatLedger(players_));
    } catch (const AppError&) {
        ledgerState_ = LedgerState::Unsaved;
        const MissingLink missing = FindMissingLink(path);
        if (missing.link.empty())
            throw;
        throw AppError(DescribeMissingLink(missing)); // the disk was pulled away
    }
    ledgerState_ = LedgerState::Kept;
}

void TMainClass::AddCoins(int32_t n)
{
    ::AddCoins(CurrentPlayer(), n);
}

void TMainClass::TakeCoins(int32_t n)
{
    ::TakeCoins(CurrentPlayer(), n);
}

PlayerRecord& TMainClass::CurrentPlayer()
{
    return players_[CurrentPlayerSlot()];
}

size_t TMainClass::CurrentPlayerSlot() const
{
    // Indexes 0 and 1 both denote the child, record 0; index k >= 2 record k - 1.
    const size_t record = playerIndex_ < 2 ? 0 : size_t(playerIndex_) - 1;
    return std::min(record, players_.size() - 1);
}

const PlayerRecord& TMainClass::CurrentPlayer() const
{
    return const_cast<TMainClass*>(this)->CurrentPlayer();
}
