// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the game's wave files. Run by the build:
//   gridwell_wavegen <program folder>
// writes putcard.wav, undo.wav and hi_score.wav into that folder.
#include <cstdio>
#include <string>

#include "tools/sounds/effects.h"
#include "tools/sounds/wave_file.h"

int main(int argc, char** argv) {
    using namespace gridwell;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    struct Effect {
        const char* fileName;
        Samples (*make)(int);
    };
    const Effect effects[] = {
        {"putcard.wav", MakePutCard},
        {"undo.wav", MakeUndo},
        {"hi_score.wav", MakeHiScore},
    };
    for (const Effect& effect : effects) {
        const std::string path = folder + effect.fileName;
        if (!WriteWaveFile(path, effect.make(kEffectSampleRate), kEffectSampleRate)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
