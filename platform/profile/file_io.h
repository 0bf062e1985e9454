// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and atomic replacement of a file, over POSIX.
//
// Settings and the high-score table are small files that a crash must never
// leave half written: every write goes to a temporary file in the same folder,
// is flushed to the disk and then renamed over the old file, so a reader sees
// either the old bytes or the new ones.
#pragma once

#include <chrono>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace gridwell {

// How a file operation went: success, or the reason for the failure in words
// that a message box can show to the player.
struct FileOutcome {
    bool Ok = true;
    std::string Reason;

    static FileOutcome Success() { return {}; }
    static FileOutcome Failure(std::string reason) { return {false, std::move(reason)}; }
    explicit operator bool() const { return Ok; }
};

struct FileContents {
    std::string Bytes;
    bool Exists = false;
    // Failure when the file exists but could not be read whole (then Bytes may
    // hold only a prefix). A caller must not rewrite such a file: it would lose
    // what it could not read.
    FileOutcome Outcome;
};

inline constexpr size_t kAnyFileSize = std::numeric_limits<size_t>::max();

// Reads the file at `path`. An absent file is not a failure (Exists false, no
// bytes). Something that is not a regular file, a file longer than `maxBytes`
// (then Bytes holds its first `maxBytes`), or one too large for memory, is a
// failure.
FileContents ReadWholeFile(const std::string& path, size_t maxBytes = kAnyFileSize);

// Replaces the file at `path` with `bytes` atomically: a temporary file beside
// it, flushed, then renamed over it. An existing file keeps its permission
// bits; a symbolic link at `path` keeps pointing at the file it names, which
// is made when absent. The folder must exist. Temporary files of earlier
// writes of the same file that were cut short go first (see
// RemoveStaleTemporaries). An existing file that is read-only -- no write bit for
// its owner when this process owns it, no write bit at all otherwise, or
// refused by access() -- is a failure and stays as it was, even for root.
FileOutcome ReplaceFileAtomically(const std::string& path, std::string_view bytes);

// A temporary file this old belongs to no write still going on, whichever
// process has its number now.
inline constexpr std::chrono::hours kStaleTemporaryAge{1};

// Removes the temporary files "<file>.tmp-PID-N" that writes of `target`
// (a path, its links already followed) left beside it when they were cut
// short (a crash or a kill before the rename): those whose process no longer
// runs, and those older than kStaleTemporaryAge at `now`. Other names, and
// anything that is not a regular file, stay. Returns how many went.
int RemoveStaleTemporaries(const std::string& target, std::chrono::system_clock::time_point now);

// Deletes the file at `path`. A file that is already absent counts as deleted.
FileOutcome DeleteFile(const std::string& path);

// Deletes the file a symbolic link at `path` names, leaving the link to name
// it again at the next ReplaceFileAtomically; a plain file is just deleted.
FileOutcome DeleteLinkedFile(const std::string& path);

// Creates the folder `path` and any missing folders above it.
FileOutcome CreateFolders(const std::string& path);

}  // namespace gridwell
