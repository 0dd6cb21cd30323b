// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog loading its five files. The input holds them in the
// order Basic.dat, AddItem.Dat, AddSet.Dat, DecItem.Dat, DecSet.Dat,
// separated by the byte 0x1E; a file the input leaves out cannot be opened.
#include "FuzzSupport.h"

#include "platform/AppError.h"
#include "settings/SettingsFiles.h"
#include "settings/TSetForm.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureApplication();
    EnsureGameFolder();
    static TSetForm* form = new TSetForm(nullptr);
    using namespace SettingsFiles;
    const std::vector<std::string> files = SplitFiles(Bytes(data, size));
    const char* const order[] = {kBasic, kAddItem, kAddSet, kDecItem, kDecSet};
    const auto read = [&](const char* file) {
        for (size_t i = 0; i < std::size(order); ++i)
            if (std::strcmp(order[i], file) == 0 && i < files.size())
                return SplitLines(files[i]);
        throw AppError(std::string("Cannot open file ") + file);
    };
    try {
        form->LoadSettings(read);
    } catch (const AppError&) {
    }
    // The moves between the lists, with whatever the loading left in them.
    form->SpeedButton1Click();
    form->SpeedButton2Click();
    form->SpeedButton3Click();
    form->SpeedButton4Click();
    form->MultiStepCheckClick();
    return 0;
}
