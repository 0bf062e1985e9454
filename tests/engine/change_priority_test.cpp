// SPDX-License-Identifier: GPL-3.0-or-later
// Lowering the process to the idle class. Each case runs in a child process,
// because a lowered priority cannot be raised again without privileges.
#include "engine/change_priority.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace gridwell {
namespace {

// Runs body in a child process; its result is the child's exit status.
template <typename Body>
int InChild(Body body) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST(ChangePriority, TheIdleClassLowersEveryThreadOnceAndThenAlreadyMatches) {
    const int result = InChild([] {
        if (getpriority(PRIO_PROCESS, 0) == 19) {
            return 1;  // the test itself must start above idle
        }
        std::atomic<bool> done{false};
        std::atomic<int> otherNiceness{-100};
        std::thread other([&] {
            while (!done) {
                otherNiceness = getpriority(PRIO_PROCESS, 0);
                std::this_thread::yield();
            }
        });
        const bool changed = ChangePriority(kIdlePriorityClass);
        const bool again = ChangePriority(kIdlePriorityClass);
        // The other thread reports its niceness when it next runs, which on a
        // loaded machine may take a while: wait for it rather than guess.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (otherNiceness != 19 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const bool otherLowered = otherNiceness == 19;
        done = true;
        other.join();
        if (!changed)
            return 2;
        if (again)
            return 3;
        if (getpriority(PRIO_PROCESS, 0) != 19)
            return 4;
        if (!otherLowered)
            return 5;
        if (CurrentPriorityClass() != kIdlePriorityClass)
            return 6;
        int16_t createdLater = -100;
        std::thread([&] {
            createdLater = static_cast<int16_t>(getpriority(PRIO_PROCESS, 0));
        }).join();
        return createdLater == 19 ? 0 : 7;
    });
    EXPECT_EQ(result, 0);
}

TEST(ChangePriority, AnUnknownClassChangesNothing) {
    const int result = InChild([] {
        const int before = getpriority(PRIO_PROCESS, 0);
        if (ChangePriority(0x12345))
            return 1;
        if (ChangePriority(0))
            return 2;
        return getpriority(PRIO_PROCESS, 0) == before ? 0 : 3;
    });
    EXPECT_EQ(result, 0);
}

TEST(ChangePriority, TheCurrentClassIsAlreadyMatched) {
    const int result = InChild([] {
        const int32_t current = CurrentPriorityClass();
        if (current == 0)
            return 1;
        return ChangePriority(current) ? 2 : 0;
    });
    EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace gridwell
