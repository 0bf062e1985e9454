// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/signals/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cassert>
#include <cerrno>

namespace gridwell {

namespace {

constexpr std::array<int, 2> kSignals = {SIGTERM, SIGHUP};

// The pipe's write end while an instance exists, -1 otherwise; the handler
// reads it, so it is a plain integer set before the handlers go in.
volatile sig_atomic_t writeEndForHandler = -1;
std::array<struct sigaction, kSignals.size()> previousActions{};

void OnTerminationSignal(int signal) {
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already says that a signal came: a lost byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(writeEndForHandler, &number, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals() {
    assert(writeEndForHandler == -1 && "one TerminationSignals at a time");
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    writeEndForHandler = writeEnd_;
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], &action, &previousActions[i]);
    }
}

TerminationSignals::~TerminationSignals() {
    if (readEnd_ < 0) {
        return;
    }
    for (size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], &previousActions[i], nullptr);
    }
    writeEndForHandler = -1;
    ::close(writeEnd_);
    ::close(readEnd_);
}

int TerminationSignals::TakeSignal() {
    int last = 0;
    unsigned char number = 0;
    while (readEnd_ >= 0) {
        const ssize_t got = ::read(readEnd_, &number, 1);
        if (got == 1) {
            last = number;
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    return last;
}

}  // namespace gridwell
