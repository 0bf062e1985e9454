// SPDX-License-Identifier: GPL-3.0-or-later
// Where profile files opened by bare name live.
#pragma once

#include <string>
#include <string_view>

#include "platform/profile/user_folders.h"

namespace gridwell {

// Where the profile file `fileName` lives: a bare name (no "/") in
// UserConfigFolder(), or nowhere (empty) when there is no home to hold it;
// any other path as given.
std::string ProfileFilePath(std::string_view fileName);

inline bool IsBareFileName(std::string_view fileName) {
    return fileName.find('/') == std::string_view::npos;
}

}  // namespace gridwell
