// SPDX-License-Identifier: GPL-3.0-or-later
// Where the high-score table's bytes are kept.
//
// The table is always read whole and written whole, so that extra bytes
// after the five records survive and a crash never leaves a half-written
// table. HighScoreFile is the real file "quadix.dat" in the program folder;
// HighScoreBytes keeps the bytes in memory, for tests and fuzzing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/profile/file_io.h"

namespace gridwell {

inline constexpr const char* kHighScoreFileName = "quadix.dat";
// Far above the 120 bytes of a table; a larger file is not rewritten.
inline constexpr size_t kMaxHighScoreFileBytes = size_t{1} << 20;

struct HighScoreFileContents {
    std::string Bytes;  // what could be read: nothing when the file is absent
    // False when the file exists but could not be read whole: it must then
    // not be rewritten, or what could not be read would be lost.
    bool Complete = true;
    // What went wrong, if anything (also set when an absent file could not be
    // created); empty otherwise.
    std::string Problem;
};

class HighScoreStore {
  public:
    virtual ~HighScoreStore() = default;
    // Reads the table's bytes, creating an empty file when there is none.
    virtual HighScoreFileContents OpenHighScoreFile() = 0;
    // Replaces the bytes whole.
    virtual FileOutcome ReplaceHighScoreFile(std::string_view bytes) = 0;
    // Removes the file; an absent file counts as removed.
    virtual FileOutcome DeleteHighScoreFile() = 0;
};

class HighScoreFile final : public HighScoreStore {
  public:
    // `appFolder`: the program folder, ending in "/".
    explicit HighScoreFile(const std::string& appFolder) : path_(appFolder + kHighScoreFileName) {}

    const std::string& Path() const { return path_; }

    HighScoreFileContents OpenHighScoreFile() override;
    FileOutcome ReplaceHighScoreFile(std::string_view bytes) override;
    FileOutcome DeleteHighScoreFile() override;

  private:
    std::string path_;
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

  private:
    std::string bytes_;
};

}  // namespace gridwell
