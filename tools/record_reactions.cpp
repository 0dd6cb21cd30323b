// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// record_reactions GAME_FOLDER yes|no OUT.wav
//
// Plays the reactions of a right (yes) or a wrong (no) answer through the
// game's sound player, half a second apart and in the turn handling's order,
// with OpenAL Soft's wave backend writing the mixed output to OUT.wav (mono,
// 16-bit, 22050 Hz like the clips). tools/measure_clips.sh measures the mix.
// A tool for measuring the clips, not part of the game.
#include "common/AppDir.h"
#include "sound/TSound.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

constexpr auto kReactionPause = std::chrono::milliseconds(500);

// The backend is chosen when the first device opens: before TSound exists.
void MixInto(const std::string& wavPath)
{
    const std::string conf = wavPath + ".conf";
    std::ofstream(conf) << "[general]\nchannels = mono\nsample-type = int16\nfrequency = 22050\n"
                        << "[wave]\nfile = " << wavPath << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string answer = argc == 4 ? argv[2] : "";
    if (answer != "yes" && answer != "no") {
        std::fprintf(stderr, "usage: record_reactions GAME_FOLDER yes|no OUT.wav\n");
        return 2;
    }
    SetAppDir(argv[1]);
    MixInto(argv[3]);
    const ActionKind action = answer == "yes" ? akYes : akNo;
    const CharacterId order[3] = {anOldSheep, answer == "yes" ? anWoolly : anWolf, answer == "yes" ? anWolf : anWoolly};
    {
        TSound sound;
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                std::this_thread::sleep_for(kReactionPause);
            sound.Play(order[i], action);
        }
        for (int waited = 0; !sound.AllFinished() && waited < 5000; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } // the device closes here and the wave file is complete
    std::remove((std::string(argv[3]) + ".conf").c_str());
    return 0;
}
