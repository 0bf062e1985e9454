// SPDX-License-Identifier: GPL-3.0-or-later
// Profile files on disk: the classic read-integer, read-text and write-key
// services over ProfileDocument.
//
// `fileName` is a bare name (the file lives in the user's configuration
// folder, see config_folder.h, which a write creates when missing) or a path
// with a folder (used as given). A file of any size that fits in memory is
// read whole. A missing or unreadable file reads as empty, so reads give their
// defaults. Every write replaces the whole file atomically; a file that exists
// but cannot be read whole is never rewritten, since its other lines would be
// lost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/profile/file_io.h"
#include "platform/profile/profile_document.h"

namespace gridwell {

struct LoadedProfile {
    ProfileDocument Document;  // empty unless the file was read whole
    // Failure when the file exists but could not be read whole.
    FileOutcome Outcome;
};

LoadedProfile LoadProfile(std::string_view fileName);

// Writes `document` as the file's whole content, creating the configuration
// folder first for a bare name.
FileOutcome SaveProfile(const ProfileDocument& document, std::string_view fileName);

int32_t GetPrivateProfileInt(std::string_view section, std::string_view key, int32_t defaultValue,
                             std::string_view fileName);

// At most `maxLength` bytes of the value, or of `defaultValue` when absent.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, size_t maxLength,
                                    std::string_view fileName);

// Sets one key (see ProfileDocument::Set) and rewrites the file, creating the
// file and the section when they do not exist.
FileOutcome WritePrivateProfileString(std::string_view section, std::string_view key,
                                      std::string_view value, std::string_view fileName);

}  // namespace gridwell
