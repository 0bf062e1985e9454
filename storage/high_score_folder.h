// Where the high-score table lives. The table belongs beside the program,
// but an installed program's folder is usually not the player's to write:
// then the table goes to the player's own data folder, in the same format.
#pragma once

#include <functional>
#include <string>

namespace gridwell {

// Answers whether the folder may be written by this process.
using FolderWritableCheck = std::function<bool(const std::string& folder)>;

// access(W_OK) on the folder.
bool IsFolderWritable(const std::string& folder);

// The player's data folder for the game, ending in "/":
// $XDG_DATA_HOME/gridwell/ when XDG_DATA_HOME is set to an absolute path,
// otherwise $HOME/.local/share/gridwell/. Empty when neither is known.
std::string UserDataFolder();

// The folder (ending in "/") that holds "quadix.dat" for the program in
// `appFolder` (ending in "/"): appFolder itself while `writable` says so,
// otherwise UserDataFolder(), which is created when missing. When there is no
// user data folder either, appFolder (reading the table still works).
std::string HighScoreFolder(const std::string& appFolder,
                            const FolderWritableCheck& writable = IsFolderWritable);

}  // namespace gridwell
