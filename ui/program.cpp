#include "ui/program.h"

namespace gridwell {

std::string AsAppFolder(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

}  // namespace gridwell
