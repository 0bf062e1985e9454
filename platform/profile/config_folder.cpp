// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile/config_folder.h"

namespace gridwell {

// Turns a profile file's name into the path to use.
std::string ProfileFilePath(std::string_view fileName) {
    if (IsBareFileName(fileName)) {
        const std::string folder = UserConfigFolder();
        // Joined without adding a slash, so the folder must end in one.
        return folder.empty() ? std::string() : folder + std::string(fileName);
    }
    return std::string(fileName);
}

}  // namespace gridwell
