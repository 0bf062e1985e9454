// SPDX-License-Identifier: GPL-3.0-or-later
// Atomic replacement around the edges: what a write cut short left behind
// goes at the next write of the same file, and a file kept elsewhere behind a
// symbolic link stays there, even across a delete.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/profile/file_io.h"
#include "tests/support/temp_folder.h"

namespace gridwell {
namespace {

using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

// No process has this number: the kernel's largest is far below it.
constexpr const char* kDeadProcess = "999999999";

struct TemporaryCase {
    const char* name;
    std::string file;  // beside "statistics.txt"
    bool old;          // last changed two hours ago
    bool removed;
};

void PrintTo(const TemporaryCase& c, std::ostream* out) {
    *out << c.name;
}

const std::string kOwn = std::to_string(::getpid());

const TemporaryCase kTemporaryCases[] = {
    {"DeadWriter", std::string("statistics.txt.tmp-") + kDeadProcess + "-0", false, true},
    {"DeadWritersLaterAttempt", std::string("statistics.txt.tmp-") + kDeadProcess + "-7", false,
     true},
    {"LiveWriterStillWriting", "statistics.txt.tmp-" + kOwn + "-0", false, false},
    {"LiveNumberButOld", "statistics.txt.tmp-" + kOwn + "-0", true, true},
    {"AnotherFilesTemporary", std::string("quadix.ini.tmp-") + kDeadProcess + "-0", true, false},
    {"NotOurPattern", "statistics.txt.tmp-x-0", true, false},
    {"TrailingText", std::string("statistics.txt.tmp-") + kDeadProcess + "-0.keep", true, false},
    {"TheFileItself", "statistics.txt", true, false},
};

class StaleTemporaries : public ::testing::TestWithParam<TemporaryCase> {};

TEST_P(StaleTemporaries, OnlyOurOwnLeftoversOfThatFileGo) {
    TempFolder folder;
    const std::string path = folder.File(GetParam().file);
    WriteFile(path, "left behind");
    if (GetParam().old) {
        const auto twoHoursAgo =
            std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
        std::filesystem::last_write_time(path, twoHoursAgo);
    }
    const int removed =
        RemoveStaleTemporaries(folder.File("statistics.txt"), std::chrono::system_clock::now());
    EXPECT_EQ(removed, GetParam().removed ? 1 : 0);
    EXPECT_EQ(std::filesystem::exists(path), !GetParam().removed);
}

INSTANTIATE_TEST_SUITE_P(Files, StaleTemporaries, ::testing::ValuesIn(kTemporaryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A crash between the temporary file and the rename used to leave it for
// good: nothing ever looked at it again.
TEST(StaleTemporaries, TheNextWriteOfTheFileRemovesThem) {
    TempFolder folder;
    const std::string file = folder.File("quadix.dat");
    const std::string stale = file + ".tmp-" + kDeadProcess + "-0";
    WriteFile(stale, "half a table");
    std::filesystem::create_directory(file + ".tmp-" + kDeadProcess + "-1");
    ASSERT_TRUE(ReplaceFileAtomically(file, "table"));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::is_directory(file + ".tmp-" + kDeadProcess + "-1"))
        << "only plain files go";
    EXPECT_EQ(ReadFile(file), "table");
}

// The kept game linked from another disk lost its link at the end of every
// game: the delete removed the link, and the next write put a plain file in
// its place.
TEST(LinkedFiles, ADeleteKeepsTheLinkAndTheNextWriteGoesWhereItPoints) {
    TempFolder folder;
    std::filesystem::create_directory(folder.File("elsewhere"));
    const std::string real = folder.File("elsewhere/game.txt");
    const std::string link = folder.File("unfinished-game.txt");
    WriteFile(real, "first");
    ASSERT_EQ(::symlink("elsewhere/game.txt", link.c_str()), 0) << "a relative link";

    ASSERT_TRUE(DeleteLinkedFile(link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_FALSE(std::filesystem::exists(real));
    EXPECT_FALSE(ReadWholeFile(link).Exists) << "a dangling link reads as no file";

    ASSERT_TRUE(ReplaceFileAtomically(link, "second"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(real), "second");

    ASSERT_TRUE(DeleteLinkedFile(real)) << "a plain file is just deleted";
    EXPECT_FALSE(std::filesystem::exists(real));
}

}  // namespace
}  // namespace gridwell
