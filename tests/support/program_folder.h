// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tests and the picture tools find the program folder: the game and
// every file the build put beside it. Plain C++, for the Qt-free build too.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace gridwell::testing_support {

// The program folder with a trailing "/", the way the program names folders:
// $GRIDWELL_BIN_DIR, which ctest sets for every test, else "../bin/" beside the
// running executable, where the build puts the picture tools that are run by
// hand. Throws when neither can be found, rather than guess a folder.
inline std::string ProgramFolder() {
    if (const char* folder = std::getenv("GRIDWELL_BIN_DIR"); folder != nullptr && *folder != 0) {
        std::string named = folder;
        return named.back() == '/' ? named : named + "/";
    }
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw std::runtime_error("GRIDWELL_BIN_DIR is not set and /proc/self/exe cannot be read: " +
                                 error.message());
    }
    return (self.parent_path() / ".." / "bin").string() + "/";
}

// A file the build put in the program folder.
inline std::string ProgramFile(const std::string& name) {
    return ProgramFolder() + name;
}

}  // namespace gridwell::testing_support
