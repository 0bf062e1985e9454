// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program.h"

#include "platform/profile/user_folders.h"
#include "storage/high_score_folder.h"

namespace gridwell {

const Solution& Program::ComputerSolution() const {
    static const Solution kNone{};
    return Search ? Search->Results().ComputerSolution() : kNone;
}

bool Program::HasComputerSolution() const {
    return Search && Search->Results().HasSolution();
}

int16_t Program::ComputerBestScore() const {
    return Search ? Search->Results().ComputerBestScore() : 0;
}

std::string Program::HighScoreTableFolder() const {
    return HighScoreFolder(AppFolder);
}

std::string AsAppFolder(std::string folder) {
    return WithTrailingSlash(std::move(folder));
}

}  // namespace gridwell
