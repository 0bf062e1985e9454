// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <system_error>

namespace gridwell {

namespace {

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

FileOutcome Failed(std::string_view what, const std::string& path, int error) {
    return FileOutcome::Failure(std::string(what) + " " + path + ": " + ErrorText(error));
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Hands the descriptor back for a close whose result matters.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_;
};

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a write really goes to: symbolic links are followed, so that a
// file kept elsewhere and linked here stays where it is, even while the file
// a link names is absent (a write then makes it there).
std::string WriteTarget(const std::string& path) {
    std::string target = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return target;
        }
        char named[PATH_MAX];
        const ssize_t length = ::readlink(target.c_str(), named, sizeof named - 1);
        if (length <= 0) {
            return target;
        }
        const std::string next(named, static_cast<size_t>(length));
        target = next.front() == '/' ? next : FolderOf(target) + "/" + next;
    }
    return path;  // a loop of links: the rename replaces the first one
}

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process number in `name` when it is `base` + ".tmp-PID-N", else 0.
long TemporaryOwner(std::string_view name, std::string_view base) {
    const std::string_view tag = ".tmp-";
    if (name.size() <= base.size() + tag.size() || name.substr(0, base.size()) != base ||
        name.substr(base.size(), tag.size()) != tag) {
        return 0;
    }
    const std::string_view rest = name.substr(base.size() + tag.size());
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !IsDigits(rest.substr(0, dash)) ||
        !IsDigits(rest.substr(dash + 1)) || dash > 9) {
        return 0;
    }
    return std::strtol(std::string(rest.substr(0, dash)).c_str(), nullptr, 10);
}

bool ProcessIsGone(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Opens a fresh temporary file beside `target`; never reuses one that a
// crashed run may have left behind.
int OpenTemporaryBeside(const std::string& target, std::string& tempPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// A rename replaces a file whatever its mode, so a file its owner made
// read-only is refused here instead. access() alone is not enough: it lets
// root write anything, so the mode's own write bits are asked as well.
FileOutcome ExistingFileWritable(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return FileOutcome::Success();  // nothing there yet to protect
    }
    const bool ownersCopy = info.st_uid == ::geteuid();
    const mode_t writeBits = ownersCopy ? S_IWUSR : S_IWUSR | S_IWGRP | S_IWOTH;
    if ((info.st_mode & writeBits) == 0) {
        return FileOutcome::Failure(path + " is read-only");
    }
    if (::access(path.c_str(), W_OK) != 0) {
        return Failed("cannot write", path, errno);
    }
    return FileOutcome::Success();
}

void SyncFolder(const std::string& folder) {
    // Makes the rename itself durable; a file system that cannot sync a
    // folder still has the new file in place, so failure is not reported.
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) {
        ::fsync(fd.Get());
    }
}

// Reads what is left of `fd` into `contents`, stopping with a failure past
// `maxBytes`.
void ReadRest(int fd, const std::string& path, size_t maxBytes, FileContents& contents) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            contents.Outcome = Failed("cannot read", path, errno);
            return;
        }
        if (got == 0) {
            return;
        }
        const size_t room = maxBytes - contents.Bytes.size();
        contents.Bytes.append(buffer, std::min(room, static_cast<size_t>(got)));
        if (static_cast<size_t>(got) > room) {
            contents.Outcome = FileOutcome::Failure(path + " is too large");
            return;
        }
    }
}

}  // namespace

FileContents ReadWholeFile(const std::string& path, size_t maxBytes) {
    FileContents contents;
    // O_NONBLOCK: a pipe put where a file should be must not hang the game.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) {
        // A path through something that is not a folder names no file either.
        if (errno != ENOENT && errno != ENOTDIR) {
            contents.Outcome = Failed("cannot open", path, errno);
            contents.Exists = true;
        }
        return contents;
    }
    contents.Exists = true;
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        contents.Outcome = Failed("cannot examine", path, errno);
        return contents;
    }
    if (!S_ISREG(info.st_mode)) {
        contents.Outcome = FileOutcome::Failure(path + " is not a regular file");
        return contents;
    }
    try {
        contents.Bytes.reserve(std::min(static_cast<size_t>(info.st_size), maxBytes));
        ReadRest(fd.Get(), path, maxBytes, contents);
    } catch (const std::bad_alloc&) {
        contents.Outcome = FileOutcome::Failure(path + " is too large to read into memory");
    } catch (const std::length_error&) {
        contents.Outcome = FileOutcome::Failure(path + " is too large to read into memory");
    }
    return contents;
}

int RemoveStaleTemporaries(const std::string& target, std::chrono::system_clock::time_point now) {
    const std::string folder = FolderOf(target);
    const std::string base = target.substr(target.find_last_of('/') + 1);
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return 0;
    }
    const auto oldest = std::chrono::system_clock::to_time_t(now - kStaleTemporaryAge);
    int removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const long owner = TemporaryOwner(entry->d_name, base);
        if (owner <= 0) {
            continue;
        }
        const std::string path = folder + "/" + entry->d_name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            continue;
        }
        // A live process of that number may be writing it right now, or be
        // another program that took a dead writer's number: only age tells.
        const bool ownerGone = owner != ::getpid() && ProcessIsGone(owner);
        if ((ownerGone || info.st_mtime < oldest) && ::unlink(path.c_str()) == 0) {
            ++removed;
        }
    }
    ::closedir(listing);
    return removed;
}

FileOutcome ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string target = WriteTarget(path);
    RemoveStaleTemporaries(target, std::chrono::system_clock::now());
    if (FileOutcome writable = ExistingFileWritable(target); !writable) {
        return writable;
    }
    std::string tempPath;
    Descriptor fd(OpenTemporaryBeside(target, tempPath));
    if (fd.Get() < 0) {
        return Failed("cannot create a file in", FolderOf(target), errno);
    }
    FileOutcome outcome;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && ::fchmod(fd.Get(), old.st_mode & 07777) != 0) {
        outcome = Failed("cannot set the permissions of", tempPath, errno);
    } else if (!WriteAll(fd.Get(), bytes)) {
        outcome = Failed("cannot write", tempPath, errno);
    } else if (::fsync(fd.Get()) != 0) {
        outcome = Failed("cannot flush", tempPath, errno);
    } else if (::close(fd.Release()) != 0) {
        outcome = Failed("cannot close", tempPath, errno);
    } else if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        outcome = Failed("cannot replace", target, errno);
    } else {
        SyncFolder(FolderOf(target));
        return outcome;
    }
    ::unlink(tempPath.c_str());
    return outcome;
}

FileOutcome DeleteFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return Failed("cannot delete", path, errno);
    }
    return FileOutcome::Success();
}

FileOutcome DeleteLinkedFile(const std::string& path) {
    return DeleteFile(WriteTarget(path));
}

FileOutcome CreateFolders(const std::string& path) {
    for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string folder = path.substr(0, end);
        if (!folder.empty() && ::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
            return Failed("cannot create the folder", folder, errno);
        }
        if (end == std::string::npos) {
            break;
        }
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return FileOutcome::Failure(path + " is not a folder");
    }
    return FileOutcome::Success();
}

}  // namespace gridwell
