// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own small text files in the data folder (the statistics, the
// unfinished game): a first line naming the kind and its version, then the
// body. Reading never loses what the player had: a file that cannot be read
// is renamed aside, with a suffix, rather than overwritten, and a file from a
// newer program is left as it is and must not be written by this one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile/file_io.h"

namespace gridwell {

enum class KeptFileStatus {
    Absent,      // nothing there: a fresh start
    Read,        // the body was parsed
    MovedAside,  // unreadable; renamed to MovedTo, so the path is free again
    Newer,       // a later version: left alone, never written
    Stuck,       // unreadable and could not be moved aside: never written
};

struct KeptFileRead {
    KeptFileStatus Status = KeptFileStatus::Absent;
    // For every status but Absent and Read: what happened, in words for the
    // player, naming the file.
    std::string Problem;
    std::string MovedTo;
};

// True while a file in this state may be replaced.
inline bool MayWriteKeptFile(KeptFileStatus status) {
    return status != KeptFileStatus::Newer && status != KeptFileStatus::Stuck;
}

// Parses the body (everything after the version line) of a file of
// `version`; returns why it is not acceptable, or an empty text when it was
// taken.
using KeptFileParser = std::function<std::string(std::string_view body, int version)>;

// The largest file the reader takes; the real ones are a few kilobytes.
inline constexpr size_t kMaxKeptFileBytes = 64 * 1024;

// "<kind> <version>\n".
std::string KeptFileHeader(std::string_view kind, int version);

// Reads `path` as a file of `kind` in versions 1..`knownVersion`, and hands
// its body to `parse`. Anything else there (a folder, a truncated or foreign
// file, one `parse` refuses) is renamed to `path` + ".unreadable" (or
// ".unreadable-2" and on, when that name is taken).
KeptFileRead ReadKeptFile(const std::string& path, std::string_view kind, int knownVersion,
                          const KeptFileParser& parse);

// Replaces `path` atomically with `text`, creating its folder first.
FileOutcome WriteKeptFile(const std::string& path, std::string_view text);

// Splits a body into its lines ("\n" or "\r\n"); a last line without its end
// counts as truncated and makes this return false.
bool SplitKeptLines(std::string_view body, std::vector<std::string_view>& lines);

// Reads a whole decimal number in [low, high], nothing else.
bool ReadKeptNumber(std::string_view text, long long low, long long high, long long& value);

// `line` split at single spaces.
std::vector<std::string_view> KeptFields(std::string_view line);

// The fields after `key` of a line "key v1 v2 ..."; false when the line
// starts with another key.
bool ReadKeptFieldLine(std::string_view line, std::string_view key,
                       std::vector<std::string_view>& values);

}  // namespace gridwell
