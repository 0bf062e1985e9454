// SPDX-License-Identifier: GPL-3.0-or-later
// Where the high-score table goes: beside the program while its folder is
// writable and not installed, else in the player's data folder, with the
// same bytes.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/profile/config_folder.h"
#include "storage/high_score_file.h"
#include "storage/high_score_folder.h"
#include "storage/preferences.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace gridwell {
namespace {

namespace fs = std::filesystem;

using testing_support::ScopedEnvironment;
using testing_support::TempFolder;

class HighScoreFolderTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(app_); }

    static bool Never(const std::string&) { return false; }
    static bool Always(const std::string&) { return true; }

    TempFolder temp_;
    fs::path root_ = temp_.Path();
    std::string app_ = temp_.File("app/");
};

TEST_F(HighScoreFolderTest, AWritableProgramFolderKeepsTheTable) {
    ScopedEnvironment data("XDG_DATA_HOME", (root_ / "data").string());
    EXPECT_EQ(HighScoreFolder(app_, Always), app_);
    EXPECT_FALSE(fs::exists(root_ / "data")) << "nothing made in the player's folder";
}

struct FallbackCase {
    const char* name;
    std::optional<std::string> dataHome;  // relative to the test's root when set
    bool dataHomeRelative;                // an invalid, relative XDG_DATA_HOME
    const char* expected;                 // relative to the test's root
};

class HighScoreFallback : public HighScoreFolderTest,
                          public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(HighScoreFallback, AReadOnlyProgramFolderSendsTheTableToTheDataFolder) {
    const FallbackCase& c = GetParam();
    std::optional<std::string> dataHome;
    if (c.dataHome) {
        dataHome = c.dataHomeRelative ? *c.dataHome : (root_ / *c.dataHome).string();
    }
    ScopedEnvironment data("XDG_DATA_HOME", dataHome);
    ScopedEnvironment home("HOME", (root_ / "home").string());
    const std::string folder = HighScoreFolder(app_, Never);
    EXPECT_EQ(folder, (root_ / c.expected).string() + "/");
    EXPECT_TRUE(fs::is_directory(folder)) << "made when missing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HighScoreFallback,
    ::testing::Values(FallbackCase{"DataHomeSet", "data", false, "data/gridwell"},
                      FallbackCase{"DataHomeUnset", std::nullopt, false,
                                   "home/.local/share/gridwell"},
                      FallbackCase{"DataHomeRelativeIsIgnored", "relative/data", true,
                                   "home/.local/share/gridwell"}),
    [](const auto& info) { return std::string(info.param.name); });

// A game played from a read-only install keeps its high score: the table
// written through the fallback folder is read back whole, and nothing goes
// into the program folder.
TEST_F(HighScoreFolderTest, TheTableInTheDataFolderIsWrittenAndReadBackUnchanged) {
    ScopedEnvironment data("XDG_DATA_HOME", (root_ / "data").string());
    // Root ignores permissions, so the folder is made read-only for show and
    // the check is injected.
    ::chmod(app_.c_str(), 0555);
    std::string table(120, '\0');
    table.replace(0, 5, "Alice");
    table[20] = 42;
    {
        HighScoreFile file(HighScoreFolder(app_, Never));
        ASSERT_TRUE(file.ReplaceHighScoreFile(table).Ok);
    }
    HighScoreFile again(HighScoreFolder(app_, Never));
    EXPECT_EQ(again.Path(), (root_ / "data/gridwell/quadix.dat").string());
    const HighScoreFileContents contents = again.OpenHighScoreFile();
    EXPECT_TRUE(contents.Complete);
    EXPECT_EQ(contents.Bytes, table);
    EXPECT_FALSE(fs::exists(app_ + kHighScoreFileName));
    ::chmod(app_.c_str(), 0755);
}

TEST_F(HighScoreFolderTest, WithNoDataFolderKnownTheProgramFolderStays) {
    ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    ScopedEnvironment home("HOME", std::nullopt);
    // Without HOME the password database still knows a home, so "no data
    // folder" is a user the database does not know either.
    EXPECT_EQ(HighScoreFolder(app_, Never, [] { return std::string(); }), app_);
}

// With HOME unset the settings once found the home through the password
// database while the table fell back to the program folder: now both files
// are the same player's.
TEST_F(HighScoreFolderTest, WithHomeUnsetTheSettingsAndTheTableShareThePasswordDatabaseHome) {
    ScopedEnvironment home("HOME", std::nullopt);
    ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_TRUE(user != nullptr && user->pw_dir != nullptr);
    const std::string userHome = WithTrailingSlash(user->pw_dir);
    EXPECT_EQ(ProfileFilePath(kPreferencesFileName), userHome + ".config/gridwell/quadix.ini");
    // The folder HighScoreFolder falls back to; asked directly, so that the
    // test makes nothing in the real home.
    EXPECT_EQ(UserDataFolder() + kHighScoreFileName, userHome + ".local/share/gridwell/quadix.dat");
}

// Regression: run as root, the installed game wrote its table into the
// installed program folder, since root may write it. The mark the install
// leaves sends the table to the data folder whatever may be written; the
// build folder, unmarked, keeps it beside the program.
TEST_F(HighScoreFolderTest, AnInstalledProgramFolderNeverKeepsTheTable) {
    ScopedEnvironment data("XDG_DATA_HOME", (root_ / "data").string());
    ASSERT_TRUE(IsFolderWritable(app_));
    EXPECT_EQ(HighScoreFolder(app_), app_);
    std::ofstream(app_ + kInstalledProgramMarker) << "installed\n";
    EXPECT_EQ(HighScoreFolder(app_), (root_ / "data/gridwell").string() + "/");
}

TEST_F(HighScoreFolderTest, TheRealCheckSeesAWritableFolder) {
    EXPECT_TRUE(IsFolderWritable(app_));
    EXPECT_FALSE(IsFolderWritable((root_ / "absent").string()));
}

}  // namespace
}  // namespace gridwell
