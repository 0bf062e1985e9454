// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own folders for the game: settings in the configuration
// folder, the high-score table (when the program's folder cannot take it) in
// the data folder. Both are found from the same home folder, so the two files
// always belong to the same player.
#pragma once

#include <string>

namespace gridwell {

// `folder` ending in "/": one is added when it is missing (to an empty text
// too, which then names the root).
std::string WithTrailingSlash(std::string folder);

// The player's home folder: $HOME when it holds an absolute path, else the
// home the password database gives for this user; empty when neither knows.
std::string HomeFolder();

// The game's configuration folder, ending in "/": $XDG_CONFIG_HOME/gridwell/
// when that variable holds an absolute path, else <home>/.config/gridwell/;
// empty when there is no home at all. The folder the game happened to be
// started in is no place for the player's files: nothing is written then.
std::string UserConfigFolder();

// The game's data folder, ending in "/": $XDG_DATA_HOME/gridwell/ when that
// variable holds an absolute path, else <home>/.local/share/gridwell/; empty
// when there is no home at all.
std::string UserDataFolder();

// What the player is told, once, when there is no home for their files.
inline constexpr const char* kNoHomeFolder =
    "There is no home folder for this user (HOME is not set and the password database names "
    "none), so nothing of this run is kept: its settings, its statistics and an unfinished "
    "game end with it.";

// The environment is read on every call, so a test can point both elsewhere.
// Neither folder need exist; CreateFolders (file_io.h) makes them.

}  // namespace gridwell
