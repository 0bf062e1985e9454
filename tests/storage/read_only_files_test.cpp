// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file or high-score table that its owner made read-only once was
// replaced anyway, because a rename ignores the target's mode. Saving now
// fails with a reason and leaves the file's bytes and mode as they were,
// whether the tests run as root or as a normal user.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "storage/high_scores.h"
#include "storage/preferences.h"
#include "tests/storage/high_score_bytes.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace gridwell {
namespace {

using testing_support::ReadFile;
using testing_support::Record;
using testing_support::ScopedEnvironment;
using testing_support::TempFolder;
using testing_support::WriteFile;

// The player's save of the file in `folder` (config or program folder).
using Save = std::function<FileOutcome(const std::string& folder)>;

FileOutcome SavePreferences(const std::string&) {
    Preferences preferences;
    PreferenceMenuState menus;
    ReadPreferences(preferences, menus);
    menus.Sounds = !menus.Sounds;
    AddCurrentGameToHistoryArrayAndMenu(482, preferences, menus);
    return WritePreferences(preferences, menus);
}

FileOutcome SaveHighScore(const std::string& folder) {
    HighScoreFile file(folder);
    HighScoreState state;
    state.HighScoreRank = CheckHighScore(state, file, 57).Place;
    EXPECT_EQ(state.HighScoreRank, 2);
    LoadHighScoresWindow(state, file, 482);
    const HighScoreSave saved = HighScoresOk(state, file, "Ann");
    EXPECT_EQ(saved.Result, HighScoreSaveResult::NotSaved);
    EXPECT_EQ(state.HighScoreRank, 2) << "the entry stays pending, to be offered again";
    return saved ? FileOutcome::Success() : FileOutcome::Failure(saved.Reason);
}

struct ReadOnlyCase {
    const char* name;
    const char* file;  // in the configuration folder or the program folder
    std::string bytes;
    mode_t mode;
    Save save;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadOnlyFile : public ::testing::TestWithParam<ReadOnlyCase> {
  protected:
    TempFolder temp_;
    ScopedEnvironment config_{"XDG_CONFIG_HOME", temp_.Path()};
};

TEST_P(ReadOnlyFile, IsNotReplacedAndTheSaveSaysWhy) {
    const ReadOnlyCase& c = GetParam();
    const std::string folder = temp_.Path() + "gridwell/";
    const std::string path = folder + c.file;
    std::filesystem::create_directories(folder);
    WriteFile(path, c.bytes);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);

    const FileOutcome saved = c.save(folder);
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.Reason.find("read-only"), std::string::npos) << saved.Reason;
    EXPECT_EQ(ReadFile(path), c.bytes);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files += entry.path().extension() != ".lock";  // the lock file stays, empty
    }
    EXPECT_EQ(files, 1) << "no temporary file left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadOnlyFile,
    ::testing::Values(ReadOnlyCase{"PreferencesForEveryone", kPreferencesFileName,
                                   "; kept by hand\n[Preferences]\nSounds=-1\nHistory=7,0,0,0,0\n",
                                   0444, SavePreferences},
                      ReadOnlyCase{"TableForEveryone", kHighScoreFileName, Record(1, "Bo", 90),
                                   0444, SaveHighScore},
                      // Writable by its group, but not by its owner, who is this process.
                      ReadOnlyCase{"TableForItsOwner", kHighScoreFileName, Record(1, "Bo", 90),
                                   0464, SaveHighScore}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gridwell
