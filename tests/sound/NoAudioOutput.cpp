// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// These tests run as on a machine without sound, whatever this one has:
// OpenAL is offered no backend, so its device cannot open and every clip
// keeps its timing on the tick clock, which the tests move by hand.
class NoAudioOutput : public ::testing::Environment {
public:
    void SetUp() override { setenv("ALSOFT_DRIVERS", "no-such-backend", 1); }
};

const auto* const kNoAudioOutput = ::testing::AddGlobalTestEnvironment(new NoAudioOutput);

} // namespace
