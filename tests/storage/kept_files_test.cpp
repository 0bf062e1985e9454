// SPDX-License-Identifier: GPL-3.0-or-later
// The player's statistics and unfinished game in the data folder: their text
// forms, the counting of finished games, and what happens to a file that is
// broken, missing, in the way or written by a newer version -- the game goes
// on and nothing the player could still read is lost.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "storage/game_statistics.h"
#include "storage/saved_game.h"
#include "storage/statistics_file.h"
#include "tests/support/odd_files.h"
#include "tests/support/temp_folder.h"

namespace gridwell {
namespace {

using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

// Checks that a saved game and the statistics survive being written and read, and that bad files
// are refused without harm. The text tests strip the header line and hand the body to a parser
// with its version; the parser returns an empty string on success and a reason otherwise. The file
// tests go through StatisticsFile and SavedGameFile in temporary folders, where a status tells
// whether a file was read, absent, moved aside or left for a newer version.
const std::string kSavedHeader = "gridwell-unfinished-game 1\n";

// The body is the text after the header line, and version is the number that header would have
// carried. It defaults to 1, so just the rows about the hint mark name it.
struct SavedBodyCase {
    const char* name;
    std::string body;
    bool taken;
    int version = 1;
};

class SavedGameBodies : public ::testing::TestWithParam<SavedBodyCase> {};

TEST_P(SavedGameBodies, OnlyAGameThatCanBeReplayedIsTaken) {
    SavedGame game;
    // The returned reason is empty exactly when the game is accepted, so it serves both as the
    // result and as the failure message.
    const std::string refused = ParseSavedGame(GetParam().body, game, GetParam().version);
    EXPECT_EQ(refused.empty(), GetParam().taken) << refused;
}

// A body needs a game number above 0 and 1 to 15 different squares, each from 0 to 15; sixteen
// squares would be a finished game. "Truncated" holds two valid squares and is refused because its
// last line has no line end: a cut-off "12" could otherwise pass for 1. Version 2 demands the
// "hinted" line and version 1 refuses any third line.
INSTANTIATE_TEST_SUITE_P(
    Kept, SavedGameBodies,
    ::testing::Values(
        SavedBodyCase{"Five", "game 482\nsquares 5 12 0 3 7\n", true},
        SavedBodyCase{"CrLf", "game 482\r\nsquares 1\r\n", true},
        SavedBodyCase{"Fifteen", "game 1\nsquares 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14\n", true},
        SavedBodyCase{"Truncated", "game 482\nsquares 5 1", false},
        SavedBodyCase{"NoLine", "game 482\n", false},
        SavedBodyCase{"OutsideTheGrid", "game 482\nsquares 5 16\n", false},
        SavedBodyCase{"Negative", "game 482\nsquares -1\n", false},
        SavedBodyCase{"UsedTwice", "game 482\nsquares 5 5\n", false},
        SavedBodyCase{"NoPlacement", "game 482\nsquares\n", false},
        SavedBodyCase{"Finished", "game 482\nsquares 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n",
                      false},
        SavedBodyCase{"GameZero", "game 0\nsquares 5\n", false},
        // a random deal can give it, Select Game refuses it
        SavedBodyCase{"GameAboveSelectGame", "game 500001\nsquares 5\n", false},
        SavedBodyCase{"Garbage", "\x01\xff\nzz\n", false},
        SavedBodyCase{"ExtraLine", "game 482\nsquares 5\nmore\n", false},
        SavedBodyCase{"Hinted", "game 482\nsquares 5\nhinted\n", true, 2},
        SavedBodyCase{"HintMarkMissing", "game 482\nsquares 5\n", false, 2},
        SavedBodyCase{"AnotherMark", "game 482\nsquares 5\nmore\n", false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A game without a hint keeps the first version's bytes, so that a program
// from before hints still resumes it.
TEST(SavedGameText, ReadsBackAsWritten) {
    // The hint flag alone picks the version: false must give a version 1 header, true a version 2
    // header.
    for (const bool hinted : {false, true}) {
        const SavedGame game{482, {5, 12, 0, 3, 7}, hinted};
        const std::string text = SavedGameText(game);
        const std::string header = KeptFileHeader(kSavedGameKind, hinted ? 2 : 1);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It must stop the test on failure, since the next step cuts off the header by its
        // length.
        ASSERT_EQ(text.rfind(header, 0), 0u) << text;
        SavedGame read;
        EXPECT_EQ(ParseSavedGame(text.substr(header.size()), read, hinted ? 2 : 1), "");
        EXPECT_EQ(read, game);
    }
    // The literal text pins the format itself; a change made alike in the writer and the parser
    // would still pass the round trip above.
    EXPECT_EQ(SavedGameText({482, {5, 12}}), kSavedHeader + "game 482\nsquares 5 12\n");
}

TEST(GameStatisticsCounting, CountsTotalsResultsAndKeepsTheLastFifty) {
    GameStatistics statistics;
    // The values are the player's total, the computer's total, the strength and the best possible
    // total, with -1 when that is unknown.
    CountFinished(statistics, {40, 30, 0, 50});  // win at Beginner, best known
    CountFinished(statistics, {30, 30, 3, -1});  // tie at Expert
    CountFinished(statistics, {20, 35, 3, -1});  // loss at Expert
    // This fills in the last game alone, and only while its best total is still -1. Had the second
    // call replaced 40 with 60, the share checked below would be 60 of 110 instead of 60 of 90.
    SetLatestBestPossible(statistics, 40);       // known after the game ended
    SetLatestBestPossible(statistics, 60);       // a second answer changes nothing
    EXPECT_EQ(statistics.Finished, 3);
    EXPECT_DOUBLE_EQ(AverageTotal(statistics), 30.0);
    EXPECT_EQ(statistics.Best, 40);
    EXPECT_EQ(statistics.Latest, 20);
    EXPECT_EQ(statistics.AgainstComputer[0], (Results{1, 0, 0}));
    // Results are ordered wins, ties, losses, counted separately for each strength.
    EXPECT_EQ(statistics.AgainstComputer[3], (Results{0, 1, 1}));
    // Only games whose best total is known take part: 40 of 50 and 20 of 40 make 60 of 90. The tie
    // with 30 points is left out of both sums.
    EXPECT_DOUBLE_EQ(ShareOfBestPercent(statistics), 100.0 * 60 / 90);

    for (int i = 0; i < 60; ++i) {
        CountFinished(statistics, {i, 0, 1, -1});
    }
    ASSERT_EQ(statistics.Recent.size(), kChartedGames);
    // The loop adds totals 0 to 59 after the first three games. With 50 kept, the oldest left is
    // 10, while Finished still counts all 63.
    EXPECT_EQ(statistics.Recent.front().PlayerTotal, 10);
    EXPECT_EQ(statistics.Recent.back().PlayerTotal, 59);
    EXPECT_EQ(statistics.Finished, 63);
}

TEST(GameStatisticsText, ReadsBackAsWritten) {
    GameStatistics statistics;
    // Two games started against three finished must still read back, so the parser may not insist
    // that Started is at least Finished.
    CountStarted(statistics);
    CountStarted(statistics);
    CountFinished(statistics, {44, 51, 2, 60});
    CountFinished(statistics, {12, 3, 0, -1});
    CountFinished(statistics, {50, 58, kFair, -1, true});
    EXPECT_EQ(statistics.HintedGames, 1);
    const std::string text = StatisticsText(statistics);
    const std::string header = "gridwell-statistics 2\n";
    ASSERT_EQ(text.rfind(header, 0), 0u);
    GameStatistics read;
    EXPECT_EQ(ParseStatistics(text.substr(header.size()), read), "");
    EXPECT_EQ(read, statistics);
    EXPECT_NE(ParseStatistics(text.substr(header.size(), text.size() - header.size() - 3), read),
              "")
        << "a truncated file is refused";
}

// "started 1000000000001" was once written, refused by the next start, and
// the whole file moved aside: the counts stop where the reader stops.
TEST(GameStatisticsText, CountsAtTheirLimitStillReadBack) {
    GameStatistics statistics;
    statistics.Started = kMostGames;
    // One below the limit, so the first finished game is still counted and the second is not. The
    // sum then stays at 30 instead of reaching 70.
    statistics.Finished = kMostGames - 1;
    CountStarted(statistics);
    CountFinished(statistics, {30, 20, 0, -1});
    CountFinished(statistics, {40, 20, 0, -1});
    EXPECT_EQ(statistics.Started, kMostGames);
    EXPECT_EQ(statistics.Finished, kMostGames);
    EXPECT_EQ(statistics.TotalSum, 30) << "the game past the limit changes nothing";
    GameStatistics read;
    // 22 is the length of the header line "gridwell-statistics 2" with its line end; a longer
    // header would need another offset here.
    EXPECT_EQ(ParseStatistics(StatisticsText(statistics).substr(22), read), "");
    EXPECT_EQ(read, statistics);
}

// A file from before the Fair strength and hints: four strengths, no hint's
// fields. Read as it is, it is written in the new form at the next change.
TEST(GameStatisticsText, ReadsTheFirstVersion) {
    // The figures have to agree with the games listed: 40 and 30 give total 70, best 40 and latest
    // 30. The one game with a known best supplies "known-best 1 30 60", and the loss at strength 3
    // and the win at strength 2 make up the two finished games.
    const std::string body =
        "started 4\nfinished 2\ntotal 70\nbest 40\nlatest 30\nknown-best 1 30 60\n"
        "strength 0 0 0 0\nstrength 1 0 0 0\nstrength 2 1 0 0\nstrength 3 0 0 1\n"
        "game 40 44 3 -1\ngame 30 20 2 60\n";
    GameStatistics read;
    ASSERT_EQ(ParseStatistics(body, read, 1), "");
    EXPECT_EQ(read.AgainstComputer[kExpert], (Results{0, 0, 1}));
    EXPECT_EQ(read.AgainstComputer[kFair], Results{});
    EXPECT_EQ(read.HintedGames, 0);
    ASSERT_EQ(read.Recent.size(), 2u);
    EXPECT_EQ(read.Recent[1], (FinishedGame{30, 20, 2, 60, false}));

    GameStatistics refused;
    EXPECT_NE(ParseStatistics(body, refused, 2), "") << "the second version has a hint count";
    // Without a version argument the body is read in the current form, which has the "hinted" line
    // and five strengths. Its layout is therefore right, and the two hinted games against one
    // finished are what gets it refused.
    EXPECT_NE(ParseStatistics("started 1\nfinished 1\ntotal 3\nbest 3\nlatest 3\n"
                              "known-best 0 0 0\nhinted 2\nstrength 0 0 0 0\nstrength 1 0 0 0\n"
                              "strength 2 0 0 0\nstrength 3 0 0 0\nstrength 4 0 0 0\n",
                              refused),
              "")
        << "more games with a hint than finished";
    // Both refusals must leave the output as it was; a parser that filled it in while reading
    // would fail here.
    EXPECT_EQ(refused, GameStatistics{});
}

// What is put where the file belongs, and what reading it must do.
struct FileCase {
    const char* name;
    std::function<void(const std::string& path)> put;
    // The status is not compared directly. It selects which effects on the disk and on the
    // reported problem the test expects.
    KeptFileStatus status;
};

// Written in the first version on purpose: the "Good" case then also shows that an old file is
// taken over and rewritten in the second.
const std::string kGoodStatistics =
    "gridwell-statistics 1\nstarted 4\nfinished 1\ntotal 30\nbest 30\nlatest 30\n"
    "known-best 0 0 0\nstrength 0 0 0 0\nstrength 1 0 0 0\nstrength 2 1 0 0\n"
    "strength 3 0 0 0\ngame 30 20 2 -1\n";

// The bytes are captured by value because the returned function is kept in the case table and runs
// long after this call has ended.
std::function<void(const std::string&)> Bytes(std::string bytes) {
    return [bytes](const std::string& path) { WriteFile(path, bytes); };
}

class KeptFiles : public ::testing::TestWithParam<FileCase> {
  protected:
    // The file must be in place before the test body creates its StatisticsFile, which is to find
    // it there.
    void SetUp() override { GetParam().put(path_); }

    // Declared before the path, which is built from it; members are initialized in this order.
    TempFolder folder_;
    std::string path_ = folder_.File(kStatisticsFileName);
};

TEST_P(KeptFiles, TheGameGoesOnAndNothingReadableIsLost) {
    // Only a plain file has bytes to keep (a reader of a FIFO would block).
    const bool plain = std::filesystem::is_regular_file(path_);
    const std::string before = plain ? ReadFile(path_) : std::string();
    StatisticsFile file(folder_.Path());
    // One counted start is the change that makes the object write its file, if it may.
    file.Apply(CountStarted);
    // Taking the problem also clears it, so the text is kept here for the checks below.
    const std::string problem = file.TakeProblem();
    EXPECT_EQ(file.TakeProblem(), "") << "the player hears of it once";

    switch (GetParam().status) {
        case KeptFileStatus::Absent:
        case KeptFileStatus::Read:
            EXPECT_EQ(problem, "");
            break;
        case KeptFileStatus::MovedAside:
            EXPECT_NE(problem.find(path_ + ".unreadable"), std::string::npos) << problem;
            EXPECT_TRUE(std::filesystem::exists(path_ + ".unreadable"));
            // For a folder or a FIFO it is enough that it now exists under the new name, as there
            // are no bytes to compare.
            if (plain) {
                EXPECT_EQ(ReadFile(path_ + ".unreadable"), before);
            }
            break;
        case KeptFileStatus::Newer:
        case KeptFileStatus::Stuck:
            EXPECT_NE(problem, "");
            EXPECT_EQ(ReadFile(path_), before) << "left as it was";
            EXPECT_FALSE(file.Writable());
            // The checks after the switch expect a freshly written file, and here the old one must
            // still be in place.
            return;
    }
    GameStatistics read;
    const std::string text = ReadFile(path_);
    ASSERT_EQ(text.rfind("gridwell-statistics 2\n", 0), 0u) << "written afresh";
    EXPECT_EQ(ParseStatistics(text.substr(22), read), "");
    // The good file holds 4 started games and Apply adds one. In the other cases that get this
    // far, counting begins at zero.
    EXPECT_EQ(read.Started, GetParam().status == KeptFileStatus::Read ? 5 : 1);
}

// "Truncated" keeps 60 bytes, which end exactly after the "best 30" line: each line left is whole,
// and the missing ones must be what refuses it. "Garbage" gives its length because the text
// contains zero bytes, where a plain C string would end.
INSTANTIATE_TEST_SUITE_P(
    Statistics, KeptFiles,
    ::testing::Values(
        FileCase{"Absent", [](const std::string&) {}, KeptFileStatus::Absent},
        FileCase{"Good", Bytes(kGoodStatistics), KeptFileStatus::Read},
        FileCase{"Truncated", Bytes(kGoodStatistics.substr(0, 60)), KeptFileStatus::MovedAside},
        FileCase{"Garbage",
                 Bytes(std::string("\x7f"
                                   "ELF\x02\x01\x01\n\x00\x00",
                                   10)),
                 KeptFileStatus::MovedAside},
        FileCase{"Empty", Bytes(""), KeptFileStatus::MovedAside},
        // an average of 5000 would follow from it
        FileCase{"FiguresThatDoNotAgree",
                 Bytes(std::string(kGoodStatistics)
                           .replace(kGoodStatistics.find("total 30"), 8, "total 5000")),
                 KeptFileStatus::MovedAside},
        FileCase{"OtherKind", Bytes(kSavedHeader + "game 1\nsquares 1\n"),
                 KeptFileStatus::MovedAside},
        FileCase{"Folder", [](const std::string& path) { std::filesystem::create_directory(path); },
                 KeptFileStatus::MovedAside},
        // a reader would block on it for good; root cannot read it either
        FileCase{"Fifo", [](const std::string& path) { testing_support::MakeFifo(path); },
                 KeptFileStatus::MovedAside},
        FileCase{"Newer",
                 Bytes(KeptFileHeader(kStatisticsKind, kStatisticsVersion + 1) +
                       "whatever comes later\n"),
                 KeptFileStatus::Newer}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeptFiles, AnUnreadableFileIsMovedAsideNotOverwritten) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads a file of mode 000; the FIFO case covers root";
    }
    TempFolder folder;
    const std::string path = folder.File(kStatisticsFileName);
    WriteFile(path, kGoodStatistics);
    ::chmod(path.c_str(), 0);
    StatisticsFile file(folder.Path());
    // Zero and not the 4 in the file shows that nothing was read from it.
    EXPECT_EQ(file.Figures().Started, 0);
    // Once the old file has been moved away its name is free, so counting can go on, unlike with a
    // file from a newer version.
    EXPECT_TRUE(file.Writable());
    EXPECT_NE(file.TakeProblem(), "");
    ::chmod((path + ".unreadable").c_str(), 0600);
    // The test needs the permission restored before it can look inside; the content must have come
    // through the move unchanged.
    EXPECT_EQ(ReadFile(path + ".unreadable"), kGoodStatistics);
}

TEST(KeptFiles, ASecondBrokenFileDoesNotTakeTheNameOfTheFirst) {
    TempFolder folder;
    const std::string path = folder.File(kSavedGameFileName);
    const SavedGameFile file(folder.Path());
    SavedGame game;
    // Neither text has a header, so each read moves the file aside and frees the name for the next
    // round. The second must get a numbered name, or it would replace the first one kept.
    for (const char* broken : {"first", "second"}) {
        WriteFile(path, broken);
        EXPECT_EQ(file.Read(game).Status, KeptFileStatus::MovedAside);
    }
    EXPECT_EQ(ReadFile(path + ".unreadable"), "first");
    EXPECT_EQ(ReadFile(path + ".unreadable-2"), "second");
}

TEST(SavedGameFile, WritesReadsAndDiscards) {
    TempFolder folder;
    // Neither of the two nested folders exists yet, so the write has to create both.
    const SavedGameFile file(folder.File("new/gridwell/"));
    const SavedGame game{77, {15, 0}};
    ASSERT_TRUE(file.Write(game)) << "the folder is made";
    SavedGame read;
    EXPECT_EQ(file.Read(read).Status, KeptFileStatus::Read);
    EXPECT_EQ(read, game);
    EXPECT_TRUE(file.Discard());
    EXPECT_EQ(file.Read(read).Status, KeptFileStatus::Absent);
    // Discarding twice succeeds, so a caller need not check first whether a saved game exists.
    EXPECT_TRUE(file.Discard()) << "nothing there counts as discarded";
}

}  // namespace
}  // namespace gridwell
