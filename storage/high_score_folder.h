// SPDX-License-Identifier: GPL-3.0-or-later
// Where the high-score table lives. The table belongs beside the program,
// but an installed program's folder is not the player's to write: then the
// table goes to the player's own data folder, in the same format.
#pragma once

#include <functional>
#include <string>

#include "platform/profile/user_folders.h"

namespace gridwell {

// Answers whether the folder may be written by this process.
using FolderWritableCheck = std::function<bool(const std::string& folder)>;

// The player's data folder, ending in "/", or empty when none is known.
using UserFolderLookup = std::function<std::string()>;

// access(W_OK) on the folder.
bool IsFolderWritable(const std::string& folder);

// The file that the install rules put into the program folder they install.
extern const char* const kInstalledProgramMarker;

// Whether the table may be kept in the program folder `appFolder`: it can be
// written, and it is no installed program's (which belongs to the system
// even where this process may write it, as root may).
bool ProgramFolderTakesTheTable(const std::string& appFolder);

// The folder (ending in "/") that holds "quadix.dat" for the program in
// `appFolder` (ending in "/"): appFolder itself while `writable` says so,
// otherwise the player's data folder (UserDataFolder, found from the same
// home as the settings), which is created when missing. When there is no
// data folder either, or it cannot be made, appFolder (reading the table
// still works).
std::string HighScoreFolder(const std::string& appFolder,
                            const FolderWritableCheck& writable = ProgramFolderTakesTheTable,
                            const UserFolderLookup& userFolder = UserDataFolder);

}  // namespace gridwell
