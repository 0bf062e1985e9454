// SPDX-License-Identifier: GPL-3.0-or-later
// Profile files on disk: where a bare name lives, atomic rewrites, and writes
// that must fail rather than destroy what they cannot read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/profile/config_folder.h"
#include "platform/profile/profile_file.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace gridwell {
namespace {

using testing_support::ReadFile;
using testing_support::ScopedEnvironment;
using testing_support::TempFolder;
using testing_support::WriteFile;

class ProfileFileTest : public ::testing::Test {
  protected:
    TempFolder temp_;
    ScopedEnvironment config_{"XDG_CONFIG_HOME", temp_.Path() + "config"};
};

TEST_F(ProfileFileTest, BareNameLivesInTheConfigFolderCreatedOnFirstWrite) {
    const std::string expected = temp_.Path() + "config/gridwell/quadix.ini";
    EXPECT_EQ(ProfileFilePath("quadix.ini"), expected);
    EXPECT_EQ(GetPrivateProfileInt("Preferences", "Sounds", -1, "quadix.ini"), -1);
    EXPECT_FALSE(std::filesystem::exists(temp_.Path() + "config"));  // reading creates nothing

    ASSERT_TRUE(WritePrivateProfileString("Preferences", "Sounds", "0", "quadix.ini"));
    EXPECT_EQ(ReadFile(expected), "[Preferences]\nSounds=0\n");
    EXPECT_EQ(GetPrivateProfileInt("preferences", "SOUNDS", -1, "quadix.ini"), 0);
    EXPECT_EQ(GetPrivateProfileString("Preferences", "Sounds", "", 254, "quadix.ini"), "0");
}

TEST_F(ProfileFileTest, WithoutAnAbsoluteXdgFolderTheHomeConfigFolderIsUsed) {
    ScopedEnvironment home("HOME", temp_.Path() + "home");
    for (const std::optional<std::string>& xdg : {std::optional<std::string>(), {""}, {"rel"}}) {
        ScopedEnvironment config("XDG_CONFIG_HOME", xdg);
        EXPECT_EQ(UserConfigFolder(), temp_.Path() + "home/.config/gridwell/");
    }
}

TEST_F(ProfileFileTest, PathWithAFolderIsUsedAsGiven) {
    const std::string path = temp_.Path() + "own.ini";
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "1", path));
    EXPECT_EQ(ReadFile(path), "[S]\nk=1\n");
    // A folder named in the path is not created.
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "1", temp_.Path() + "absent/own.ini"));
}

TEST_F(ProfileFileTest, RewriteLeavesNoTemporaryFileAndKeepsPermissionsAndLinks) {
    const std::string real = temp_.Path() + "real.ini";
    const std::string link = temp_.Path() + "link.ini";
    WriteFile(real, "[S]\nk=1\n");
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);

    ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(real), "[S]\nk=2\n");
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temp_.Path())) {
        ++files;
    }
    EXPECT_EQ(files, 2);
}

TEST_F(ProfileFileTest, UnwritableConfigFolderFailsWithAReason) {
    // Root ignores permission bits, so the folder is made impossible instead:
    // its parent is a regular file.
    WriteFile(temp_.Path() + "plain", "x");
    ScopedEnvironment config("XDG_CONFIG_HOME", temp_.Path() + "plain");
    const FileOutcome outcome = WritePrivateProfileString("S", "k", "1", "quadix.ini");
    EXPECT_FALSE(outcome);
    EXPECT_NE(outcome.Reason.find("plain"), std::string::npos) << outcome.Reason;
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 9, "quadix.ini"), 9);
}

TEST_F(ProfileFileTest, FileThatCannotBeReadWholeIsNeverRewritten) {
    const std::string folderInTheWay = temp_.Path() + "dir.ini";
    std::filesystem::create_directory(folderInTheWay);
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "1", folderInTheWay));
    EXPECT_TRUE(std::filesystem::is_directory(folderInTheWay));
}

// Files over 1 MiB were once neither read nor written, so a long comment
// cost the player every setting.
TEST_F(ProfileFileTest, FileOfAnySizeIsReadAndUpdatedWhole) {
    const std::string huge = temp_.Path() + "huge.ini";
    const std::string comment = ";" + std::string(size_t{2} << 20, 'x') + "\n";
    WriteFile(huge, "[S]\nk=1\n" + comment);
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 7, huge), 1);
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", huge));
    EXPECT_TRUE(ReadFile(huge) == "[S]\nk=2\n" + comment);
}

}  // namespace
}  // namespace gridwell
