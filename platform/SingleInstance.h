// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

// One game at a time on a data folder: two games on one ledger would each
// write their own copy of it over the other's coins. The first start locks
// the folder's lock file (the kernel's lock, which goes with the process
// however it ends: a game that crashed leaves no lasting lock) and listens on
// a local socket named after its folder and user; a later start connects to
// it, which asks the running game to come to the front, and ends.
class SingleInstance {
public:
    explicit SingleInstance(const std::string& dataFolder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this start may run the game on the folder. False when
    // another game holds it; that game has then been asked to come to the
    // front. A folder where no lock file can be made (it cannot be written)
    // is left to the game, which cannot save there either.
    bool Claim();

    // What the running game does when a later start asks for it.
    void OnRaiseRequest(std::function<void()> raise);

private:
    void Listen();
    void AnswerKnock();
    void AskTheRunningGame() const;

    std::string lockPath_;
    int lock_ = -1;
    std::string socketPath_;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> knocks_;
    std::function<void()> raise_;
};

// The socket of the game on `dataFolder` for the current user: in the user's
// runtime folder (or the temporary folder), named after the user and a
// digest of the folder's real path.
std::string GameSocketPath(const std::string& dataFolder);
