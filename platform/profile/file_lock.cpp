// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>
#include <utility>

namespace gridwell {

namespace {

// The lock file opened for reading and writing, made when missing; one that
// cannot be made in a read-only folder is still opened when it exists.
int OpenLockFile(const std::string& lockPath) {
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor. A flock() lock
    // lasts until the last copy of its descriptor closes, so an inherited one would hold the lock
    // after Release.
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        // The second open overwrites errno, and Take builds its message from it. If the lock file
        // is absent from a read-only folder, the player should read of the refused permission, not
        // of a missing file.
        const int openError = errno;
        fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            errno = openError;
        }
    }
    return fd;
}

}  // namespace

std::string LockPathFor(const std::string& filePath) {
    return filePath + ".lock";
}

FileLock::~FileLock() {
    Release();
}

// The source is left with -1, so just one object ever closes the descriptor.
FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), busy_(other.busy_), problem_(std::move(other.problem_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        // A lock already held here goes before the new one is taken over; otherwise its descriptor
        // would leak and stay locked.
        Release();
        fd_ = std::exchange(other.fd_, -1);
        busy_ = other.busy_;
        problem_ = std::move(other.problem_);
    }
    return *this;
}

FileLock FileLock::Take(const std::string& filePath, std::chrono::milliseconds patience) {
    FileLock lock;
    const std::string lockPath = LockPathFor(filePath);
    const int fd = OpenLockFile(lockPath);
    if (fd < 0) {
        lock.problem_ =
            "cannot open the lock " + lockPath + ": " + std::generic_category().message(errno);
        return lock;
    }
    // The steady clock keeps the wait right when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // LOCK_NB makes the call return at once, so that the deadline, not the other holder,
        // bounds the wait. The deadline is checked only after a failed try, which is why a
        // patience of 0 still tries once.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            lock.fd_ = fd;
            return lock;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            lock.problem_ =
                "cannot lock " + lockPath + ": " + std::generic_category().message(errno);
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            lock.busy_ = true;
            lock.problem_ = filePath + " is held by another copy of the game";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(fd);
    return lock;
}

void FileLock::Release() {
    if (fd_ >= 0) {
        // Closing the only descriptor of the open file lets the lock go.
        ::close(fd_);
        // With -1 stored, a second Release or the destructor closes nothing, rather than a
        // descriptor number that may since have been reused.
        fd_ = -1;
    }
}

}  // namespace gridwell
