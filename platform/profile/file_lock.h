// SPDX-License-Identifier: GPL-3.0-or-later
// Locks that copies of the game running at the same time take on the files
// they share, so that one copy's read-modify-write of a file never overlaps
// another's.
//
// Every write replaces a shared file by a rename, so a lock on the file itself
// would stay behind on the old one. The lock is taken instead on a file of its
// own beside it, "<file>.lock", made when missing and never removed: removing
// it would let two copies lock two different files of the same name. The
// locks are flock() locks, which the system drops when their holder ends,
// however it ends, so a crashed or killed copy never leaves one held. Two
// locks taken on the same path within one process exclude each other too, so
// a test can play two copies in one process.
#pragma once

#include <chrono>
#include <string>

namespace gridwell {

// The lock file that guards `filePath`.
std::string LockPathFor(const std::string& filePath);

class FileLock {
  public:
    // Holds nothing.
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the exclusive lock that guards `filePath` (see LockPathFor),
    // waiting up to `patience` while another holder has it; a patience of 0
    // tries once. The folder must exist. Not held when the lock file cannot
    // be made or opened (Problem says why), or when another holder kept it
    // for all of `patience` (Busy).
    static FileLock Take(const std::string& filePath, std::chrono::milliseconds patience);

    bool Held() const { return fd_ >= 0; }
    // Another holder had the lock for all of the patience.
    bool Busy() const { return busy_; }
    // Why the lock is not held, in words that name the file; empty while held.
    const std::string& Problem() const { return problem_; }
    // Lets the lock go; nothing when not held.
    void Release();

  private:
    int fd_ = -1;
    bool busy_ = false;
    std::string problem_;
};

// How long a read-modify-write waits for another copy's: far longer than one
// takes (a few milliseconds), short enough that a stuck copy is noticed.
inline constexpr std::chrono::milliseconds kSharedFilePatience{3000};

}  // namespace gridwell
