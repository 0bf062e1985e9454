// SPDX-License-Identifier: GPL-3.0-or-later
// Where the high-score table's bytes are kept.
//
// The table is always read whole and written whole, so that extra bytes
// after the five records survive and a crash never leaves a half-written
// table; it is changed only under its lock. HighScoreFile is the real file "quadix.dat" in the
// program folder; HighScoreBytes keeps the bytes in memory, for tests and fuzzing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/profile/file_io.h"
#include "platform/profile/file_lock.h"

namespace gridwell {

inline constexpr const char* kHighScoreFileName = "quadix.dat";
// Far above the 120 bytes of a table; a larger file is not rewritten.
inline constexpr size_t kMaxHighScoreFileBytes = size_t{1} << 20;

struct HighScoreFileContents {
    std::string Bytes;  // what could be read: nothing when the file is absent
    // False when the file exists but could not be read whole: it must then
    // not be rewritten, or what could not be read would be lost.
    bool Complete = true;
    // What went wrong, if anything; empty otherwise.
    std::string Problem;
};

class HighScoreStore {
  public:
    virtual ~HighScoreStore() = default;
    // Reads the table's bytes. An absent table reads as no bytes and stays
    // absent: nothing here ever leaves an empty file.
    virtual HighScoreFileContents OpenHighScoreFile() = 0;
    // Replaces the bytes whole.
    virtual FileOutcome ReplaceHighScoreFile(std::string_view bytes) = 0;
    // Removes the file; an absent file counts as removed.
    virtual FileOutcome DeleteHighScoreFile() = 0;
    // Every read-modify-write and every delete of the table happens between
    // a successful LockHighScoreFile and UnlockHighScoreFile, so that copies
    // of the game sharing the table never write over each other's entries.
    // Locking waits a while for another copy, then fails with the reason.
    virtual FileOutcome LockHighScoreFile() = 0;
    virtual void UnlockHighScoreFile() = 0;
};

class HighScoreFile final : public HighScoreStore {
  public:
    // `appFolder`: the program folder, ending in "/".
    explicit HighScoreFile(const std::string& appFolder) : path_(appFolder + kHighScoreFileName) {}

    const std::string& Path() const { return path_; }

    HighScoreFileContents OpenHighScoreFile() override;
    FileOutcome ReplaceHighScoreFile(std::string_view bytes) override;
    FileOutcome DeleteHighScoreFile() override;
    // The lock "quadix.dat.lock" beside the table (file_lock.h).
    FileOutcome LockHighScoreFile() override;
    void UnlockHighScoreFile() override { lock_.Release(); }

  private:
    std::string path_;
    FileLock lock_;
};

class HighScoreBytes final : public HighScoreStore {
  public:
    HighScoreBytes() = default;
    explicit HighScoreBytes(std::string bytes) : bytes_(std::move(bytes)) {}

    const std::string& Bytes() const { return bytes_; }

    HighScoreFileContents OpenHighScoreFile() override { return {bytes_, true, {}}; }
    FileOutcome ReplaceHighScoreFile(std::string_view bytes) override {
        bytes_ = bytes;
        return FileOutcome::Success();
    }
    FileOutcome DeleteHighScoreFile() override {
        bytes_.clear();
        return FileOutcome::Success();
    }
    FileOutcome LockHighScoreFile() override { return FileOutcome::Success(); }
    void UnlockHighScoreFile() override {}

  private:
    std::string bytes_;
};

}  // namespace gridwell
