// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM and SIGHUP reach the event loop, which ends the program through
// the main window's shutdown instead of dying on the spot.
#include <gtest/gtest.h>
#include <signal.h>

#include <QTest>

#include "tests/support/application.h"
#include "ui/services/termination_watch.h"

namespace gridwell {
namespace {

class TerminationWatchTest : public ::testing::TestWithParam<int> {};

TEST_P(TerminationWatchTest, TheEventLoopEndsTheProgram) {
    int ends = 0;
    {
        TerminationWatch watch([&] { ++ends; });
        ASSERT_EQ(::raise(GetParam()), 0);  // the test program lives on
        EXPECT_TRUE(QTest::qWaitFor([&] { return ends > 0; }, 5000));
        QCoreApplication::processEvents();
        EXPECT_EQ(ends, 1);
    }
    struct sigaction now {};
    ASSERT_EQ(::sigaction(GetParam(), nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << "the usual handling once the watch is gone";
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationWatchTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& info) {
                             return info.param == SIGTERM ? "Term" : "Hangup";
                         });

}  // namespace
}  // namespace gridwell
