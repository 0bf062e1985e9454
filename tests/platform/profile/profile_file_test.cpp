// SPDX-License-Identifier: GPL-3.0-or-later
// Profile files on disk: where a bare name lives, atomic rewrites, and writes
// that must fail rather than destroy what they cannot read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/profile/config_folder.h"
#include "platform/profile/file_lock.h"
#include "platform/profile/profile_file.h"
#include "tests/support/child_process.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace gridwell {
namespace {

using testing_support::ChildProcess;
using testing_support::ReadFile;
using testing_support::ScopedEnvironment;
using testing_support::TempFolder;
using testing_support::WriteFile;

int ReadInt(std::string_view file, std::string_view section, std::string_view key,
            int32_t defaultValue) {
    return GetProfileInt(LoadProfile(file).Document, section, key, defaultValue);
}

FileOutcome SetKey(std::string_view file, std::string_view section, std::string_view key,
                   std::string_view value) {
    return UpdateProfile(
        file, [&](ProfileDocument& document) { return document.Set(section, key, value); });
}

class ProfileFileTest : public ::testing::Test {
  protected:
    TempFolder temp_;
    ScopedEnvironment config_{"XDG_CONFIG_HOME", temp_.Path() + "config"};
};

TEST_F(ProfileFileTest, BareNameLivesInTheConfigFolderCreatedOnFirstWrite) {
    const std::string expected = temp_.Path() + "config/gridwell/quadix.ini";
    EXPECT_EQ(ProfileFilePath("quadix.ini"), expected);
    EXPECT_EQ(ReadInt("quadix.ini", "Preferences", "Sounds", -1), -1);
    EXPECT_FALSE(std::filesystem::exists(temp_.Path() + "config"));  // reading creates nothing

    ASSERT_TRUE(SetKey("quadix.ini", "Preferences", "Sounds", "0"));
    EXPECT_EQ(ReadFile(expected), "[Preferences]\nSounds=0\n");
    EXPECT_EQ(ReadInt("quadix.ini", "preferences", "SOUNDS", -1), 0);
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
    ASSERT_TRUE(SetKey(path, "S", "k", "1"));
    EXPECT_EQ(ReadFile(path), "[S]\nk=1\n");
    // A folder named in the path is not created.
    EXPECT_FALSE(SetKey(temp_.Path() + "absent/own.ini", "S", "k", "1"));
}

TEST_F(ProfileFileTest, RewriteLeavesNoTemporaryFileAndKeepsPermissionsAndLinks) {
    const std::string real = temp_.Path() + "real.ini";
    const std::string link = temp_.Path() + "link.ini";
    WriteFile(real, "[S]\nk=1\n");
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);

    ASSERT_TRUE(SetKey(link, "S", "k", "2"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(real), "[S]\nk=2\n");
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(temp_.Path())) {
        files += entry.path().extension() != ".lock";
    }
    EXPECT_EQ(files, 2);
}

TEST_F(ProfileFileTest, UnwritableConfigFolderFailsWithAReason) {
    // Root ignores permission bits, so the folder is made impossible instead:
    // its parent is a regular file.
    WriteFile(temp_.Path() + "plain", "x");
    ScopedEnvironment config("XDG_CONFIG_HOME", temp_.Path() + "plain");
    const FileOutcome outcome = SetKey("quadix.ini", "S", "k", "1");
    EXPECT_FALSE(outcome);
    EXPECT_NE(outcome.Reason.find("plain"), std::string::npos) << outcome.Reason;
    EXPECT_EQ(ReadInt("quadix.ini", "S", "k", 9), 9);
}

TEST_F(ProfileFileTest, FileThatCannotBeReadWholeIsNeverRewritten) {
    const std::string folderInTheWay = temp_.Path() + "dir.ini";
    std::filesystem::create_directory(folderInTheWay);
    EXPECT_FALSE(SetKey(folderInTheWay, "S", "k", "1"));
    EXPECT_TRUE(std::filesystem::is_directory(folderInTheWay));
}

// Files over 1 MiB were once neither read nor written, so a long comment
// cost the player every setting.
TEST_F(ProfileFileTest, ALongFileIsReadAndUpdatedWhole) {
    const std::string huge = temp_.Path() + "huge.ini";
    const std::string comment = ";" + std::string(size_t{2} << 20, 'x') + "\n";
    WriteFile(huge, "[S]\nk=1\n" + comment);
    EXPECT_EQ(ReadInt(huge, "S", "k", 7), 1);
    ASSERT_TRUE(SetKey(huge, "S", "k", "2"));
    EXPECT_TRUE(ReadFile(huge) == "[S]\nk=2\n" + comment);
}

// A 512 MB settings file held start-up up for seconds and took its size in
// memory. One over the limit reads as empty and is never written.
TEST_F(ProfileFileTest, AFileOverTheLimitIsNeitherReadNorTouched) {
    const std::string huge = temp_.Path() + "huge.ini";
    const std::string start = "[S]\nk=1\n;";
    WriteFile(huge, start);
    const size_t size = 2 * kMaxProfileFileBytes;
    std::filesystem::resize_file(huge, size);  // sparse: costs the disk nothing
    const auto written = std::filesystem::last_write_time(huge);

    const LoadedProfile loaded = LoadProfile(huge);
    EXPECT_FALSE(loaded.Outcome);
    EXPECT_NE(loaded.Outcome.Reason.find("too large"), std::string::npos) << loaded.Outcome.Reason;
    EXPECT_EQ(loaded.Document.Text(), "");
    EXPECT_EQ(ReadInt(huge, "S", "k", 7), 7);
    EXPECT_FALSE(SetKey(huge, "S", "k", "2"));
    EXPECT_EQ(std::filesystem::file_size(huge), size);
    EXPECT_EQ(std::filesystem::last_write_time(huge), written);
    std::string kept(start.size(), '\0');
    std::ifstream(huge, std::ios::binary)
        .read(kept.data(), static_cast<std::streamsize>(kept.size()));
    EXPECT_EQ(kept, start);
}

// Two copies of the game changing one file: each write is a read-modify-write
// under the file's lock, so a copy that writes while another holds the lock
// waits for it and then keeps the other's change. Unlocked, the child's write
// went first and the parent's, made from what it had read before, wiped it.
TEST_F(ProfileFileTest, AWriteWaitsForTheLockAndKeepsWhatTheHolderWrote) {
    const std::string ini = temp_.Path() + "shared.ini";
    WriteFile(ini, "[S]\n");
    FileLock held = FileLock::Take(ini, std::chrono::milliseconds(0));
    ASSERT_TRUE(held.Held());
    ChildProcess other([&] {
        held.Release();  // the child's copy of the parent's descriptor
        return SetKey(ini, "S", "b", "2") ? 0 : 1;
    });
    ::usleep(200'000);
    // As the holder's own read-modify-write would: from the file as it is now.
    const std::string read = ReadFile(ini);
    EXPECT_EQ(read, "[S]\n") << "nothing written while the lock is held";
    ASSERT_TRUE(ReplaceFileAtomically(ini, read + "a=1\n"));
    held.Release();
    EXPECT_EQ(other.Wait(), 0);
    EXPECT_EQ(ReadFile(ini), "[S]\na=1\nb=2\n");
}

// With no home the settings went to ./.config under whatever folder the game
// was started in. A user with no password entry and no HOME has no folder
// for them at all now: reads give the defaults and writes fail, writing
// nothing anywhere.
TEST_F(ProfileFileTest, WithNoHomeNothingIsWrittenAnywhere) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can become a user with no password entry";
    }
    const std::string work = temp_.Path() + "work";
    std::filesystem::create_directory(work);
    ::chmod(work.c_str(), 0777);
    ::chmod(temp_.Path().c_str(), 0755);
    ChildProcess nobody([&] {
        // A user number no password database names.
        if (::setgid(54321) != 0 || ::setuid(54321) != 0 || ::chdir(work.c_str()) != 0) {
            return 10;
        }
        ::unsetenv("HOME");
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
        if (!UserConfigFolder().empty() || !UserDataFolder().empty()) {
            return 11;
        }
        if (ReadInt("quadix.ini", "Preferences", "Sounds", 5) != 5) {
            return 12;
        }
        const FileOutcome written = SetKey("quadix.ini", "Preferences", "Sounds", "0");
        return !written && written.Reason == kNoHomeFolder ? 0 : 13;
    });
    EXPECT_EQ(nobody.Wait(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(work)) << "no ./.config";
}

}  // namespace
}  // namespace gridwell
