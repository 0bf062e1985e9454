// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table on disk: which totals enter it, what the window shows,
// and the exact bytes that OK leaves in the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "storage/high_scores.h"
#include "tests/storage/high_score_bytes.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace gridwell {
namespace {

using testing_support::ChildProcess;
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
        const int16_t place = CheckHighScore(state_, file_, total).Place;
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

// Names used to be stored as typed: a pasted line break or control character
// went into the file and broke the row it was drawn in, and the 20 counted
// code points, so a letter typed with a separate accent mark took two places
// and came back as the letter and "?".
struct NameCase {
    const char* what;
    std::string typed;
    std::string stored;  // the record's 20 bytes, before padding
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.what;
}

std::string Repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

class StoredNameTest : public HighScoresTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(StoredNameTest, OneByteForEachCharacterThePlayerSeesAndNoControls) {
    ASSERT_EQ(Finish(57), 1);
    ASSERT_TRUE(HighScoresOk(state_, file_, GetParam().typed));
    EXPECT_EQ(ReadFile(DataPath()), Record(1, GetParam().stored, 57));
}

INSTANTIATE_TEST_SUITE_P(
    Names, StoredNameTest,
    ::testing::Values(
        NameCase{"LineBreakBecomesABlank", "Ann\nLee", "Ann Lee"},
        NameCase{"CrLfIsOneBlank", "Ann\r\nLee", "Ann Lee"},
        NameCase{"OtherBreaksAndTabs",
                 "A\u2028"
                 "B\u0085"
                 "C\tD\fE",
                 "A B C D E"},
        NameCase{"OtherControlsAreDropped",
                 "\aA\x1B"
                 "B\x7F"
                 "C\u009D"
                 "D",
                 "ABCD"},
        NameCase{"BreaksAtTheEndsGoWithTheBlanks", "\r\n Ann\t\n", "Ann"},
        NameCase{"LetterAndAccentMarkIsTheLetter", "Zoe\u0308 Cha\u0301vez", "Zo\xEB Ch\xE1vez"},
        NameCase{"TwentyLettersWithMarksFit", Repeated("e\u0301", 20) + "x", Repeated("\xE9", 20)},
        NameCase{"MarksTheCodePageCannotJoin",
                 "a\u0308\u0301"
                 "b\u0323",
                 "??"},
        NameCase{"EmojiIsOneCharacter",
                 Repeated("a", 19) + "\U0001F600"
                                     "b",
                 Repeated("a", 19) + "?"},
        NameCase{"EmojiWithModifierIsOne", "\U0001F44D\U0001F3FD!", "?!"},
        NameCase{"JoinedEmojiAreOne", "\U0001F468\u200D\U0001F469\u200D\U0001F467!", "?!"},
        NameCase{"FlagsAreOneEach", "\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA", "??"},
        NameCase{"SelectorAfterAHeldCharacter", "\u00A9\uFE0F \u2122\uFE0F", "\xA9 \x99"},
        NameCase{"HangulJamoSyllableIsOne", "\u1100\u1161\u11A8!", "?!"},
        NameCase{"MalformedBytesAreOneEach",
                 "A\xC3"
                 "B\xFF",
                 "A?B?"}),
    [](const auto& info) { return std::string(info.param.what); });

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
    // The dropped entry once left an empty file behind, which read as a
    // table cleared.
    EXPECT_FALSE(std::filesystem::exists(DataPath())) << "no empty table";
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
    EXPECT_FALSE(std::filesystem::exists(DataPath())) << "showing it creates nothing";
}

// Two copies of the game share one program folder: A's game ends first and
// its entry waits while B saves. A's save used to place its entry where the
// end of its game put it, over the table it read then, and B's entry was lost.
struct SharedFileCase {
    const char* what;
    std::string before;
    int16_t totalA;
    int16_t totalB;
    HighScoreSaveResult resultA;
    std::string after;  // once both have pressed OK
};

void PrintTo(const SharedFileCase& c, std::ostream* out) {
    *out << c.what;
}

class SharedFileTest : public HighScoresTest,
                       public ::testing::WithParamInterface<SharedFileCase> {};

TEST_P(SharedFileTest, SavingPlacesTheEntryInTheTableAsItIsNow) {
    const SharedFileCase& c = GetParam();
    WriteFile(DataPath(), c.before);
    HighScoreFile fileB(temp_.Path());
    HighScoreState stateB;
    ASSERT_NE(Finish(c.totalA), 0);
    stateB.HighScoreRank = CheckHighScore(stateB, fileB, c.totalB).Place;
    ASSERT_NE(stateB.HighScoreRank, 0);
    ASSERT_TRUE(HighScoresOk(stateB, fileB, "B"));

    EXPECT_EQ(HighScoresOk(state_, file_, "A").Result, c.resultA);
    EXPECT_EQ(ReadFile(DataPath()), c.after);
    EXPECT_EQ(state_.HighScoreRank, 0);
}

const std::string kFullTable = Record(1, "P", 150) + Record(2, "Q", 140) + Record(3, "R", 130) +
                               Record(4, "S", 120) + Record(5, "T", 110);

INSTANTIATE_TEST_SUITE_P(
    TwoCopies, SharedFileTest,
    ::testing::Values(SharedFileCase{"BothPushTheSameRowDown",
                                     Record(1, "Ann", 120) + Record(2, "Cy", 90), 100, 110,
                                     HighScoreSaveResult::Saved,
                                     Record(1, "Ann", 120) + Record(2, "B", 110) +
                                         Record(3, "A", 100) + Record(4, "Cy", 90) + kZeroRecord},
                      SharedFileCase{"EqualTotalsKeepTheFirstSavedAbove",
                                     Record(1, "Ann", 120) + Record(2, "Cy", 90), 100, 100,
                                     HighScoreSaveResult::Saved,
                                     Record(1, "Ann", 120) + Record(2, "B", 100) +
                                         Record(3, "A", 100) + Record(4, "Cy", 90) + kZeroRecord},
                      SharedFileCase{"BothTookTheSameFreePlace",
                                     Record(1, "Ann", 120) + std::string(96, '\0') + "tail", 50, 60,
                                     HighScoreSaveResult::Saved,
                                     Record(1, "Ann", 120) + Record(2, "B", 60) +
                                         Record(3, "A", 50) + std::string(48, '\0') + "tail"},
                      SharedFileCase{"FullTableNoLongerTakesA", kFullTable, 111, 115,
                                     HighScoreSaveResult::NoLongerEnters,
                                     kFullTable.substr(0, 96) + Record(5, "B", 115)}),
    [](const auto& info) { return std::string(info.param.what); });

// Two copies saving within a few milliseconds of each other: B's save, made
// while A's held the table, must wait and place its entry in the table A
// wrote. Without the lock B wrote first, from the table before A's entry,
// and A's write then dropped B's name.
TEST_F(HighScoresTest, ASaveWaitsForAnotherCopysSaveAndKeepsBothNames) {
    WriteFile(DataPath(), Record(1, "Ann", 120));
    HighScoreState stateB;
    HighScoreFile fileB(temp_.Path());
    stateB.HighScoreRank = CheckHighScore(stateB, fileB, 90).Place;
    ASSERT_EQ(stateB.HighScoreRank, 2);
    ASSERT_TRUE(file_.LockHighScoreFile());  // A's save has begun
    ChildProcess copyB([&] {
        file_.UnlockHighScoreFile();  // the child's copy of A's descriptor
        return HighScoresOk(stateB, fileB, "B") ? 0 : 1;
    });
    ::usleep(200'000);
    const std::string read = ReadFile(DataPath());
    EXPECT_EQ(read, Record(1, "Ann", 120)) << "B waits while A holds the table";
    ASSERT_TRUE(file_.ReplaceHighScoreFile(read + Record(2, "A", 100)));
    file_.UnlockHighScoreFile();
    EXPECT_EQ(copyB.Wait(), 0);
    EXPECT_EQ(ReadFile(DataPath()),
              Record(1, "Ann", 120) + Record(2, "A", 100) + Record(3, "B", 90));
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
    state.HighScoreRank = CheckHighScore(state, file, 57).Place;
    ASSERT_EQ(state.HighScoreRank, 1);  // an unreadable table is an empty one
    const HighScoreView view = LoadHighScoresWindow(state, file, kGame);
    const HighScoreSave saved = HighScoresOk(state, file, view.EntryText);
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.Reason.find(GetParam()), std::string::npos) << saved.Reason;
    EXPECT_EQ(state.HighScoreRank, 1);
    EXPECT_EQ(LoadHighScoresWindow(state, file, kGame).EntryRow, 1);

    ResetHighScoreState(state);
    const HighScoreView display = LoadHighScoresWindow(state, file, kGame);
    EXPECT_FALSE(display.ClearEnabled);
    EXPECT_EQ(Scores(display), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableFolderTest, ::testing::Values("plain", "absent"));

TEST_F(HighScoresTest, FileThatCannotBeReadIsNeitherOverwrittenNorLost) {
    // The table turns unreadable while an entry waits.
    ASSERT_EQ(Finish(57), 1);
    std::filesystem::remove(DataPath());
    std::filesystem::create_directory(DataPath());  // something that is not a file
    const HighScoreSave saved = HighScoresOk(state_, file_, "Ann");
    EXPECT_EQ(saved.Result, HighScoreSaveResult::NotSaved);
    EXPECT_EQ(state_.HighScoreRank, 1);
    EXPECT_FALSE(HighScoresClear(file_));
    EXPECT_TRUE(std::filesystem::is_directory(DataPath()));

    // A game that ends now is not offered a place it could never save, and
    // learns why.
    ResetHighScoreState(state_);
    const HighScoreCheck check = CheckHighScore(state_, file_, 57);
    EXPECT_EQ(check.Place, 0);
    EXPECT_NE(check.Problem.find(DataPath()), std::string::npos) << check.Problem;
}

}  // namespace
}  // namespace gridwell
