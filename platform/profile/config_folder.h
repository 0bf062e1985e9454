// Where profile files opened by bare name live.
#pragma once

#include <string>
#include <string_view>

namespace gridwell {

// The user's configuration folder for this game, ending in "/":
// $XDG_CONFIG_HOME/gridwell/ when that variable holds an absolute path, else
// ~/.config/gridwell/. Read from the environment on every call, so a test can
// point it elsewhere. The folder need not exist.
std::string UserConfigFolder();

// Where the profile file `fileName` lives: a bare name (no "/") in
// UserConfigFolder(), any other path as given.
std::string ProfileFilePath(std::string_view fileName);

inline bool IsBareFileName(std::string_view fileName) {
    return fileName.find('/') == std::string_view::npos;
}

}  // namespace gridwell
