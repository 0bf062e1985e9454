// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace gridwell {

namespace {

// Works out where the player's files go from the environment, falling back on the password
// database. GameFolder tries the variable it is given, then a folder under HomeFolder, which
// itself tries HOME first. A relative value counts as unset at each step, since it would depend on
// the folder the game was started in. An empty result means unknown and is passed up to the
// caller.
std::string AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') {
        return {};
    }
    return value;
}

std::string PasswordDatabaseHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives a result of 0 with found left null, so both are tested. The
    // entry's texts lie in buffer, so pw_dir is copied into the returned string before buffer
    // goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return {};
}

// <$variable>/gridwell/, else <home>/<underHome>/gridwell/; empty when
// neither is known.
std::string GameFolder(const char* variable, const char* underHome) {
    std::string base = AbsoluteVariable(variable);
    if (base.empty()) {
        const std::string home = HomeFolder();
        if (home.empty()) {
            return {};
        }
        // With a home of "/home/player" and ".config", the result is
        // "/home/player/.config/gridwell/".
        base = WithTrailingSlash(home) + underHome;
    }
    return WithTrailingSlash(base) + "gridwell/";
}

}  // namespace

std::string WithTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string HomeFolder() {
    const std::string home = AbsoluteVariable("HOME");
    return home.empty() ? PasswordDatabaseHome() : home;
}

std::string UserConfigFolder() {
    return GameFolder("XDG_CONFIG_HOME", ".config");
}

std::string UserDataFolder() {
    return GameFolder("XDG_DATA_HOME", ".local/share");
}

}  // namespace gridwell
