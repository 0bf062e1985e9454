#include "ui/program.h"

namespace gridwell {

const Solution& Program::ComputerSolution() const {
    static const Solution kNone{};
    return Search ? Search->Results().ComputerSolution() : kNone;
}

int16_t Program::ComputerBestScore() const {
    return Search ? Search->Results().ComputerBestScore() : 0;
}

std::string AsAppFolder(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

}  // namespace gridwell
