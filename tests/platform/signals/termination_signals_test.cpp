// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM and SIGHUP become bytes on a pipe instead of ending the program at
// once, and the handlers that were there before come back afterwards.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>

#include "platform/signals/termination_signals.h"

namespace gridwell {
namespace {

bool Readable(int fd) {
    pollfd watched{fd, POLLIN, 0};
    return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN) != 0;
}

class TerminationSignalsTest : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignalsTest, ASignalWaitsOnThePipeAndTheOldHandlerComesBack) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    ASSERT_EQ(::sigaction(GetParam(), &ignore, &before), 0);
    {
        TerminationSignals signals;
        ASSERT_TRUE(signals.Watching());
        EXPECT_FALSE(Readable(signals.ReadEnd()));
        EXPECT_EQ(signals.TakeSignal(), 0);
        ASSERT_EQ(::raise(GetParam()), 0);  // the test program lives on
        ASSERT_EQ(::raise(GetParam()), 0);
        EXPECT_TRUE(Readable(signals.ReadEnd()));
        EXPECT_EQ(signals.TakeSignal(), GetParam());
        EXPECT_FALSE(Readable(signals.ReadEnd())) << "both arrivals taken at once";
    }
    struct sigaction after {};
    ASSERT_EQ(::sigaction(GetParam(), nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
    ::sigaction(GetParam(), &before, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& info) {
                             return info.param == SIGTERM ? "Term" : "Hangup";
                         });

}  // namespace
}  // namespace gridwell
