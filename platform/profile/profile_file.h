// SPDX-License-Identifier: GPL-3.0-or-later
// Profile files on disk: a ProfileDocument read whole, and changed under the
// file's lock.
//
// `fileName` is a bare name (the file lives in the user's configuration
// folder, see config_folder.h, which a write creates when missing) or a path
// with a folder (used as given). A file is read whole, up to
// kMaxProfileFileBytes. A missing, unreadable or larger file reads as empty,
// so reads give their defaults. Every write replaces the whole file
// atomically; a file that exists but cannot be read whole is never rewritten,
// since its other lines would be lost. With no home there is no file: reads
// give their defaults and writes fail with kNoHomeFolder.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/profile/file_io.h"
#include "platform/profile/profile_document.h"

namespace gridwell {

// Far above any settings file a player keeps, long comments included; reading
// a larger one would hold up start-up for seconds and take its size in memory.
inline constexpr size_t kMaxProfileFileBytes = size_t{4} << 20;

struct LoadedProfile {
    ProfileDocument Document;  // empty unless the file was read whole
    // Failure when the file exists but could not be read whole.
    FileOutcome Outcome;
};

LoadedProfile LoadProfile(std::string_view fileName);

// Read-modify-write under the file's lock (file_lock.h), so that copies of
// the game running at once each change their own keys of the file as it is
// now, not of what they read before: creates the configuration folder for a
// bare name, takes the lock (waiting kSharedFilePatience for another copy),
// reads the file, lets `change` edit it and writes it back. Nothing is
// written when `change` returns false, which makes the result the failure
// `refusal`; nor when the file cannot be read whole or there is no home.
FileOutcome UpdateProfile(std::string_view fileName,
                          const std::function<bool(ProfileDocument&)>& change,
                          std::string_view refusal = "the change cannot be stored");

}  // namespace gridwell
