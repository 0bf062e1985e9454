// The high-score table on disk: which totals enter it, what the window shows,
// and the exact bytes that OK leaves in the file.
#include <gtest/gtest.h>

#include <filesystem>

#include "storage/high_scores.h"
#include "tests/platform/profile/temp_folder.h"
#include "tests/storage/high_score_bytes.h"

namespace gridwell {
namespace {

using testing_support::ReadFile;
using testing_support::Record;
using testing_support::TempFolder;
using testing_support::WriteFile;

constexpr int32_t kGame = 482;

const std::string kZeroRecord(kHighScoreRecordLength, '\0');

std::vector<std::string> Scores(const HighScoreView& view) {
    std::vector<std::string> scores;
    for (const auto& row : view.Rows) {
        scores.push_back(row.Score);
    }
    return scores;
}

class HighScoresTest : public ::testing::Test {
  protected:
    std::string DataPath() const { return temp_.Path() + kHighScoreFileName; }

    // The end of a game: the test, and the window opened when the total enters.
    int16_t Finish(int16_t total) {
        const int16_t place = CheckHighScore(state_, file_, total);
        if (place != 0) {
            state_.HighScoreRank = place;
            view_ = LoadHighScoresWindow(state_, file_, kGame);
        }
        return place;
    }

    TempFolder temp_;
    HighScoreFile file_{temp_.Path()};
    HighScoreState state_;
    HighScoreView view_;
};

TEST_F(HighScoresTest, FirstEntryMakesAFileOfExactlyOneRecord) {
    for (const bool emptyFileExists : {false, true}) {
        std::filesystem::remove(DataPath());
        if (emptyFileExists) {
            WriteFile(DataPath(), "");
        }
        ResetHighScoreState(state_);
        ASSERT_EQ(Finish(57), 1);
        EXPECT_EQ(view_.EntryRow, 1);
        EXPECT_EQ(view_.EntryText, "Enter Name - #482");
        EXPECT_EQ(view_.EntrySelectionLength, 10);
        EXPECT_FALSE(view_.ClearEnabled);
        EXPECT_EQ(Scores(view_), (std::vector<std::string>{"57", "0", "0", "0", "0"}));

        ASSERT_TRUE(HighScoresOk(state_, file_, "  Ann "));
        EXPECT_EQ(ReadFile(DataPath()), Record(1, "Ann", 57));
        EXPECT_EQ(state_.HighScoreRank, 0);
    }
}

TEST_F(HighScoresTest, EqualTotalGoesBelowAndPushesTheRestDown) {
    // A file of three records; the pushed-down rows keep their bytes, the rows
    // above are re-padded, the row past the end comes back as zero bytes.
    WriteFile(DataPath(), Record(1, "  Ann", 120) + Record(2, "Bob", 100) + Record(3, "Cy", 90));
    ASSERT_EQ(Finish(100), 3);
    EXPECT_EQ(Scores(view_), (std::vector<std::string>{"120", "100", "100", "90", "0"}));
    EXPECT_EQ(view_.Rows[0].Name, "Ann");
    EXPECT_EQ(view_.Rows[3].Name, "Cy");

    ASSERT_TRUE(HighScoresOk(state_, file_, "Dee"));
    EXPECT_EQ(ReadFile(DataPath()), Record(1, "Ann", 120) + Record(2, "Bob", 100) +
                                        Record(3, "Dee", 100) + Record(4, "Cy", 90) + kZeroRecord);
}

TEST_F(HighScoresTest, FullTableTakesOnlyATotalAboveItsLastRow) {
    const std::string full = Record(1, "A", 150) + Record(2, "B", 140) + Record(3, "C", 130) +
                             Record(4, "D", 120) + Record(5, "E", 110);
    WriteFile(DataPath(), full);
    EXPECT_EQ(Finish(110), 0);
    ASSERT_EQ(Finish(111), 5);
    ASSERT_TRUE(HighScoresOk(state_, file_, "F"));
    EXPECT_EQ(ReadFile(DataPath()), full.substr(0, 96) + Record(5, "F", 111));
}

TEST_F(HighScoresTest, NoTotalOfZeroOrLessEverEnters) {
    EXPECT_EQ(Finish(0), 0);
    EXPECT_EQ(Finish(-5), 0);
    // Not even past a damaged fifth row holding a score below zero.
    WriteFile(DataPath(), Record(1, "A", 5) + std::string(72, '\0') + Record(5, "Z", -3));
    EXPECT_EQ(Finish(0), 0);
}

TEST_F(HighScoresTest, OkWithoutTypingStoresThePromptAndGameNumber) {
    ASSERT_EQ(Finish(57), 1);
    ASSERT_TRUE(HighScoresOk(state_, file_, view_.EntryText));
    EXPECT_EQ(ReadFile(DataPath()), Record(1, "Enter Name - #482", 57));
}

TEST_F(HighScoresTest, NameIsStoredInWindows1252CutToTwentyBytes) {
    ASSERT_EQ(Finish(57), 1);
    ASSERT_TRUE(HighScoresOk(state_, file_, "Zo\u00eb \u65e5\u672c and a long tail"));
    EXPECT_EQ(ReadFile(DataPath()), Record(1, "Zo\xEB ?? and a long ta", 57));
    ResetHighScoreState(state_);
    EXPECT_EQ(LoadHighScoresWindow(state_, file_, kGame).Rows[0].Name, "Zo\u00eb ?? and a long ta");
}

TEST_F(HighScoresTest, BytesPastTheRecordsSurviveBothKindsOfSave) {
    const std::string tail = "extra bytes";
    // Free place: only record 3 is written.
    WriteFile(DataPath(), Record(1, "A", 150) + Record(2, "B", 140) + std::string(72, '\0') + tail);
    ASSERT_EQ(Finish(50), 3);
    ASSERT_TRUE(HighScoresOk(state_, file_, "C"));
    EXPECT_EQ(ReadFile(DataPath()), Record(1, "A", 150) + Record(2, "B", 140) + Record(3, "C", 50) +
                                        std::string(48, '\0') + tail);
    // Pushing insertion: all five records are rewritten.
    ResetHighScoreState(state_);
    ASSERT_EQ(Finish(145), 2);
    ASSERT_TRUE(HighScoresOk(state_, file_, "D"));
    EXPECT_EQ(ReadFile(DataPath()), Record(1, "A", 150) + Record(2, "D", 145) +
                                        Record(3, "B", 140) + Record(4, "C", 50) + kZeroRecord +
                                        tail);
}

TEST_F(HighScoresTest, PendingEntryOutlivesTheWindowUntilAReset) {
    ASSERT_EQ(Finish(57), 1);
    // The window closed itself without saving; High Scores reopens the entry.
    const HighScoreView again = LoadHighScoresWindow(state_, file_, kGame);
    EXPECT_EQ(again.EntryRow, 1);
    EXPECT_EQ(again.Rows[0].Score, "57");
    ResetHighScoreState(state_);
    EXPECT_EQ(LoadHighScoresWindow(state_, file_, kGame).EntryRow, 0);
    EXPECT_EQ(ReadFile(DataPath()), "");
}

TEST_F(HighScoresTest, ClearDeletesTheFileAndTheNextDisplayIsEmpty) {
    WriteFile(DataPath(), Record(1, "Ann", 57) + std::string(20, ' ') + std::string(4, '\0'));
    const HighScoreView before = LoadHighScoresWindow(state_, file_, kGame);
    EXPECT_EQ(before.EntryRow, 0);
    EXPECT_TRUE(before.ClearEnabled);
    EXPECT_EQ(before.Rows[0].Name, "Ann");
    EXPECT_EQ(before.Rows[1].Name, "");  // a row of blanks and zero bytes has no name

    ASSERT_TRUE(HighScoresClear(file_));
    EXPECT_FALSE(std::filesystem::exists(DataPath()));
    const HighScoreView after = LoadHighScoresWindow(state_, file_, kGame);
    EXPECT_FALSE(after.ClearEnabled);
    EXPECT_EQ(Scores(after), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
    EXPECT_TRUE(std::filesystem::exists(DataPath()));  // opened means created
}

// Root ignores permission bits, so the unwritable program folders here are a
// path through a regular file and a folder that does not exist.
class UnwritableFolderTest : public ::testing::TestWithParam<const char*> {
  protected:
    TempFolder temp_;
};

TEST_P(UnwritableFolderTest, GameGoesOnAndTheEntryStaysPending) {
    WriteFile(temp_.Path() + "plain", "x");
    HighScoreFile file(temp_.Path() + GetParam() + "/");
    HighScoreState state;
    state.HighScoreRank = CheckHighScore(state, file, 57);
    ASSERT_EQ(state.HighScoreRank, 1);  // an unreadable table is an empty one
    const HighScoreView view = LoadHighScoresWindow(state, file, kGame);
    const FileOutcome saved = HighScoresOk(state, file, view.EntryText);
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.Reason.find(GetParam()), std::string::npos) << saved.Reason;
    EXPECT_EQ(state.HighScoreRank, 1);
    EXPECT_EQ(LoadHighScoresWindow(state, file, kGame).EntryRow, 1);

    ResetHighScoreState(state);
    const HighScoreView display = LoadHighScoresWindow(state, file, kGame);
    EXPECT_FALSE(display.ClearEnabled);
    EXPECT_FALSE(display.Problem.empty());
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableFolderTest, ::testing::Values("plain", "absent"));

TEST_F(HighScoresTest, FileThatCannotBeReadIsNeitherOverwrittenNorLost) {
    std::filesystem::create_directory(DataPath());  // something that is not a file
    ASSERT_EQ(Finish(57), 1);
    EXPECT_FALSE(HighScoresOk(state_, file_, "Ann"));
    EXPECT_FALSE(HighScoresClear(file_));
    EXPECT_TRUE(std::filesystem::is_directory(DataPath()));
}

}  // namespace
}  // namespace gridwell
