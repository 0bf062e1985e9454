// SPDX-License-Identifier: GPL-3.0-or-later
// Another copy of the game, as far as the files are concerned: a child
// process forked from the test, which runs one function and ends. Only for
// tests without threads or windows (a fork copies the calling thread alone).
// Plain C++, for the Qt-free build too.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace gridwell::testing_support {

class ChildProcess {
  public:
    // Starts `run` in a child; its result is the child's exit status. A
    // child never returns into the test program.
    explicit ChildProcess(const std::function<int()>& run) : pid_(::fork()) {
        if (pid_ == 0) {
            _exit(run());
        }
    }
    ~ChildProcess() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // The exit status, or 128 + the signal that ended it; -1 when it could
    // not be had.
    int Wait() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0) {
            if (errno != EINTR) {
                return -1;
            }
        }
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    void Kill() { ::kill(pid_, SIGKILL); }

  private:
    pid_t pid_;
    bool waited_ = false;
};

}  // namespace gridwell::testing_support
