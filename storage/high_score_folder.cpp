// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/high_score_folder.h"

#include <unistd.h>

#include "platform/profile/file_io.h"

namespace gridwell {

bool IsFolderWritable(const std::string& folder) {
    return ::access(folder.c_str(), W_OK) == 0;
}

std::string HighScoreFolder(const std::string& appFolder, const FolderWritableCheck& writable,
                            const UserFolderLookup& userFolder) {
    if (writable(appFolder)) {
        return appFolder;
    }
    const std::string folder = userFolder();
    if (folder.empty() || !CreateFolders(folder)) {
        return appFolder;
    }
    return folder;
}

}  // namespace gridwell
