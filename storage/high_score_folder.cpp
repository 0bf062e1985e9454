#include "storage/high_score_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace gridwell {
namespace {

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// Makes every missing folder along `path`, as `mkdir -p` does.
bool MakeFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsFolderWritable(const std::string& folder) {
    return ::access(folder.c_str(), W_OK) == 0;
}

std::string UserDataFolder() {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return WithSlash(dataHome) + "gridwell/";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return WithSlash(home) + ".local/share/gridwell/";
    }
    return {};
}

std::string HighScoreFolder(const std::string& appFolder, const FolderWritableCheck& writable) {
    if (writable(appFolder)) {
        return appFolder;
    }
    const std::string userFolder = UserDataFolder();
    if (userFolder.empty() || !MakeFolders(userFolder)) {
        return appFolder;
    }
    return userFolder;
}

}  // namespace gridwell
