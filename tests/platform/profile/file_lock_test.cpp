// SPDX-License-Identifier: GPL-3.0-or-later
// The locks copies of the game take on the files they share: one holder at a
// time, within a process and across processes, never left behind by a copy
// that was killed, and a reason when there is no lock to be had.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/profile/file_lock.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace gridwell {
namespace {

using std::chrono::milliseconds;
using testing_support::ChildProcess;
using testing_support::TempFolder;

TEST(FileLock, OneHolderAtATimeWithinAProcess) {
    TempFolder folder;
    const std::string file = folder.File("statistics.txt");
    FileLock first = FileLock::Take(file, milliseconds(0));
    ASSERT_TRUE(first.Held()) << first.Problem();
    EXPECT_TRUE(std::filesystem::exists(file + ".lock"));

    const FileLock second = FileLock::Take(file, milliseconds(20));
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(second.Busy());
    EXPECT_NE(second.Problem().find(file), std::string::npos) << second.Problem();

    FileLock moved = std::move(first);
    EXPECT_TRUE(moved.Held());
    EXPECT_FALSE(FileLock::Take(file, milliseconds(0)).Held()) << "moving keeps it held";
    moved.Release();
    EXPECT_TRUE(FileLock::Take(file, milliseconds(0)).Held());
}

// A copy killed while it held a lock must not keep every other copy out.
TEST(FileLock, AnotherProcessHoldsItUntilItIsKilled) {
    TempFolder folder;
    const std::string file = folder.File("unfinished-game.txt");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    ChildProcess holder([&] {
        const FileLock lock = FileLock::Take(file, milliseconds(0));
        const char held = lock.Held() ? 'y' : 'n';
        [[maybe_unused]] const ssize_t told = ::write(ready[1], &held, 1);
        ::pause();
        return 0;
    });
    ASSERT_TRUE(holder.Started());
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    EXPECT_TRUE(FileLock::Take(file, milliseconds(50)).Busy());

    holder.Kill();
    EXPECT_EQ(holder.Wait(), 128 + SIGKILL);
    EXPECT_TRUE(FileLock::Take(file, milliseconds(0)).Held());
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(FileLock, WaitsForAHolderThatLetsGoWithinThePatience) {
    TempFolder folder;
    const std::string file = folder.File("quadix.dat");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    ChildProcess holder([&] {
        FileLock lock = FileLock::Take(file, milliseconds(0));
        const char held = lock.Held() ? 'y' : 'n';
        [[maybe_unused]] const ssize_t told = ::write(ready[1], &held, 1);
        ::usleep(100'000);
        return 0;
    });
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    const FileLock lock = FileLock::Take(file, milliseconds(10'000));
    EXPECT_TRUE(lock.Held()) << lock.Problem();
    EXPECT_EQ(holder.Wait(), 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(FileLock, NoLockWhereNoLockFileCanBeMade) {
    TempFolder folder;
    const FileLock lock = FileLock::Take(folder.File("absent/quadix.ini"), milliseconds(0));
    EXPECT_FALSE(lock.Held());
    EXPECT_FALSE(lock.Busy());
    EXPECT_NE(lock.Problem().find("absent/quadix.ini.lock"), std::string::npos) << lock.Problem();
}

}  // namespace
}  // namespace gridwell
