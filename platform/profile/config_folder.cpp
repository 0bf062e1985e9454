// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile/config_folder.h"

namespace gridwell {

std::string ProfileFilePath(std::string_view fileName) {
    if (IsBareFileName(fileName)) {
        return UserConfigFolder() + std::string(fileName);
    }
    return std::string(fileName);
}

}  // namespace gridwell
