// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile/profile_file.h"

#include "platform/profile/config_folder.h"

namespace gridwell {

LoadedProfile LoadProfile(std::string_view fileName) {
    FileContents contents = ReadWholeFile(ProfileFilePath(fileName));
    LoadedProfile loaded;
    loaded.Outcome = std::move(contents.Outcome);
    if (loaded.Outcome) {
        loaded.Document = ProfileDocument(std::move(contents.Bytes));
    }
    return loaded;
}

FileOutcome SaveProfile(const ProfileDocument& document, std::string_view fileName) {
    if (IsBareFileName(fileName)) {
        if (FileOutcome made = CreateFolders(UserConfigFolder()); !made) {
            return made;
        }
    }
    return ReplaceFileAtomically(ProfileFilePath(fileName), document.Text());
}

int32_t GetPrivateProfileInt(std::string_view section, std::string_view key, int32_t defaultValue,
                             std::string_view fileName) {
    return GetProfileInt(LoadProfile(fileName).Document, section, key, defaultValue);
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, size_t maxLength,
                                    std::string_view fileName) {
    return GetProfileString(LoadProfile(fileName).Document, section, key, defaultValue, maxLength);
}

FileOutcome WritePrivateProfileString(std::string_view section, std::string_view key,
                                      std::string_view value, std::string_view fileName) {
    LoadedProfile loaded = LoadProfile(fileName);
    if (!loaded.Outcome) {
        return loaded.Outcome;
    }
    if (!loaded.Document.Set(section, key, value)) {
        return FileOutcome::Failure("the setting \"" + std::string(key) +
                                    "\" cannot be stored in a profile file");
    }
    return SaveProfile(loaded.Document, fileName);
}

}  // namespace gridwell
