// SPDX-License-Identifier: GPL-3.0-or-later
// Things a test puts where the program expects a plain file: a FIFO, which
// would block a reader that opened it for good, and a sparse file of any
// size, which costs the disk nothing.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace gridwell::testing_support {

inline bool MakeFifo(const std::string& path) {
    return ::mkfifo(path.c_str(), 0600) == 0;
}

inline bool MakeSparseFile(const std::string& path, int64_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool made = fd >= 0 && ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return made;
}

}  // namespace gridwell::testing_support
