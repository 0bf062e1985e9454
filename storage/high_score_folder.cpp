// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/high_score_folder.h"

#include <unistd.h>

#include <filesystem>

#include "platform/profile/file_io.h"

namespace gridwell {

// The build hands the name over; the default only keeps an odd build compiling.
#ifndef GRIDWELL_INSTALLED_MARKER
#define GRIDWELL_INSTALLED_MARKER "installed"
#endif

// Chooses the table's folder: the program folder if the check passed in allows it, otherwise the
// user's, with the program folder again as the last resort.
const char* const kInstalledProgramMarker = GRIDWELL_INSTALLED_MARKER;

bool IsFolderWritable(const std::string& folder) {
    return ::access(folder.c_str(), W_OK) == 0;
}

bool ProgramFolderTakesTheTable(const std::string& appFolder) {
    std::error_code error;
    // The overload with an error code does not throw; a failed lookup gives false, leaving the
    // decision to the write check.
    const bool installed =
        std::filesystem::exists(std::filesystem::path(appFolder) / kInstalledProgramMarker, error);
    return !installed && IsFolderWritable(appFolder);
}

std::string HighScoreFolder(const std::string& appFolder, const FolderWritableCheck& writable,
                            const UserFolderLookup& userFolder) {
    if (writable(appFolder)) {
        return appFolder;
    }
    const std::string folder = userFolder();
    // Emptiness is tested first, so CreateFolders never gets an empty path.
    if (folder.empty() || !CreateFolders(folder)) {
        return appFolder;
    }
    return folder;
}

}  // namespace gridwell
