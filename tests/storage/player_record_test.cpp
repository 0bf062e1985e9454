// SPDX-License-Identifier: GPL-3.0-or-later
// The player's record as copies of the game share it: each copy's games
// count, the unfinished game belongs to the copy that has it and survives a
// kill, and every trouble is told once.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "storage/player_record.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace gridwell {
namespace {

using testing_support::ChildProcess;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

// Opens several PlayerRecord objects on one temporary folder, each standing for a running copy of
// the game, and checks what reaches the statistics and the saved game there. Tests drive a record
// through GameStarted, CardsPlaced and GameFinished, then mostly look at the disk with separate
// readers instead of asking the record that wrote it. Destroying a record stands for that copy
// quitting, so the order of opening and resetting decides who holds the unfinished game. Trouble
// waits in the record until one of the Take methods hands it out and clears it.
const std::vector<int> kFiveSquares = {5, 12, 0, 3, 7};

class PlayerRecordTest : public ::testing::Test {
  protected:
    // A copy of the game starting: its record opened on the shared folder.
    std::unique_ptr<PlayerRecord> Copy() {
        auto record = std::make_unique<PlayerRecord>();
        record->Open(folder_);
        return record;
    }
    // Opens a new StatisticsFile on each call, so the figures come from the folder and not from
    // what a live record holds in memory.
    GameStatistics OnDisk() {
        StatisticsFile file(folder_);
        return file.Figures();
    }
    // Any status but Read becomes nullopt, so a missing file and one that cannot be read look
    // alike to the tests.
    std::optional<SavedGame> Kept() {
        SavedGame game;
        if (SavedGameFile(folder_).Read(game).Status != KeptFileStatus::Read) {
            return std::nullopt;
        }
        return game;
    }

    TempFolder temp_;
    // Must stay below temp_, which its initializer uses: members are initialized in the order of
    // their declaration. The closing slash matters too, as tests append file names directly.
    std::string folder_ = temp_.File("data/gridwell/");
};

// Each copy wrote back the statistics it had read at its start: started
// 2 / finished 1 went back to 1 / 1, and one copy's games were gone.
TEST_F(PlayerRecordTest, TwoCopiesPlayingInTurnBothCountTheirGames) {
    auto first = Copy();
    auto second = Copy();
    first->GameStarted();
    second->GameStarted();
    // The values are the player's sum, the computer's sum, the strength index and the best
    // possible sum, -1 while unknown. Here 40 beats 30, a win at index 0; below, 50 against 60 is
    // a loss at index 3, and the sums add up to 90.
    first->GameFinished({40, 30, 0, -1});
    second->GameStarted();
    second->GameFinished({50, 60, 3, 70});
    // Both copies end before the disk is read, so whatever a record writes as it goes is part of
    // what is checked.
    first.reset();
    second.reset();

    const GameStatistics figures = OnDisk();
    EXPECT_EQ(figures.Started, 3);
    EXPECT_EQ(figures.Finished, 2);
    EXPECT_EQ(figures.TotalSum, 90);
    EXPECT_EQ(figures.AgainstComputer[0].Wins, 1);
    EXPECT_EQ(figures.AgainstComputer[3].Losses, 1);
}

TEST_F(PlayerRecordTest, TheKeptGameBelongsToTheCopyThatHasIt) {
    auto first = Copy();
    ASSERT_FALSE(first->Resume());
    first->GameStarted();
    first->CardsPlaced(482, kFiveSquares);
    EXPECT_TRUE(first->KeepsGame());
    EXPECT_EQ(first->TakeGameNews(), "");

    auto second = Copy();
    EXPECT_FALSE(second->KeepsGame());
    EXPECT_EQ(second->TakeGameNews(), kKeptGameElsewhere) << "says why it starts anew";
    EXPECT_EQ(second->TakeGameNews(), "") << "once";
    EXPECT_FALSE(second->Resume()) << "both resumed the same game";
    second->GameStarted();
    // The second copy plays a whole game without owning the file: neither its placements nor its
    // finish may touch the first copy's five squares.
    second->CardsPlaced(77, {1, 2});
    second->GameFinished({40, 30, 0, -1});
    EXPECT_EQ(Kept(), (SavedGame{482, kFiveSquares})) << "never removed nor overwritten";

    // The copy that had it quits mid-game; the next to start resumes it.
    first.reset();
    // Opened after the first copy let go, so it takes the game over. The second copy is still
    // running and must not gain it, since ownership is settled in Open.
    auto third = Copy();
    EXPECT_TRUE(third->KeepsGame());
    EXPECT_EQ(third->Resume(), (SavedGame{482, kFiveSquares}));
    EXPECT_FALSE(second->KeepsGame()) << "a copy decides at its start";
}

// A kill -9 after five placements, then a start: the same five cards.
TEST_F(PlayerRecordTest, AGameKilledAfterFivePlacementsResumesWithThem) {
    // SIGKILL cannot be caught, so it has to hit a child process. No destructor runs there, which
    // means the next copy can find just what the calls had already written.
    ChildProcess killed([&] {
        PlayerRecord record;
        record.Open(folder_);
        record.GameStarted();
        for (size_t placed = 1; placed <= kFiveSquares.size(); ++placed) {
            // CardsPlaced takes the whole list so far, not the newest card: {5}, then {5, 12}, up
            // to all five squares.
            record.CardsPlaced(482, {kFiveSquares.begin(), kFiveSquares.begin() + placed});
        }
        ::raise(SIGKILL);
        return 0;
    });
    // A death by signal is reported as 128 plus its number, here 128 + 9 = 137; a child that got
    // as far as its return would give 0.
    EXPECT_EQ(killed.Wait(), 128 + SIGKILL);
    auto next = Copy();
    EXPECT_TRUE(next->KeepsGame()) << "a killed copy leaves no lock held";
    EXPECT_EQ(next->Resume(), (SavedGame{482, kFiveSquares}));
    EXPECT_EQ(OnDisk().Started, 1) << "its start counted as it happened";
}

TEST_F(PlayerRecordTest, TheKeptGameFollowsTheBoardAndGoesWithTheGame) {
    auto record = Copy();
    record->GameStarted();
    record->CardsPlaced(482, {5, 12});
    record->CardsPlaced(482, {5});  // a take-back
    EXPECT_EQ(Kept(), (SavedGame{482, {5}}));
    // An empty board is not worth resuming, so taking back the last card removes the kept game.
    record->CardsPlaced(482, {});
    EXPECT_FALSE(Kept());
    record->CardsPlaced(482, {5});
    record->GameFinished({40, 30, 0, -1});
    EXPECT_FALSE(Kept());
    // Puts a game back on disk after the finish removed it, so that the next GameStarted has
    // something to forget.
    record->CardsPlaced(77, {1});
    record->GameStarted();
    EXPECT_FALSE(Kept()) << "a new deal forgets the old";
}

// The kept game linked from elsewhere lost its link at the end of a game.
TEST_F(PlayerRecordTest, ALinkedKeptGameKeepsItsLink) {
    std::filesystem::create_directories(folder_);
    std::filesystem::create_directories(temp_.File("elsewhere"));
    const std::string link = folder_ + kSavedGameFileName;
    // The link dangles at first, as its target does not exist yet; saving has to create the file
    // through it. The end of the first game and the second game's save must then both leave the
    // link in place.
    std::filesystem::create_symlink(temp_.File("elsewhere/game.txt"), link);
    auto record = Copy();
    record->GameStarted();
    record->CardsPlaced(482, {5});
    record->GameFinished({40, 30, 0, -1});
    record->GameStarted();
    record->CardsPlaced(77, {1, 2});
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(temp_.File("elsewhere/game.txt")), SavedGameText({77, {1, 2}}));
}

TEST_F(PlayerRecordTest, TheBestPossibleGoesToThisCopysGameOnly) {
    auto first = Copy();
    auto second = Copy();
    first->GameFinished({40, 30, 0, -1});
    first->BestPossibleKnown(60);
    EXPECT_EQ(OnDisk().Recent.back().BestPossible, 60);
    first->GameStarted();
    first->GameFinished({45, 30, 0, -1});
    second->GameFinished({45, 35, 0, -1});
    // By now Recent holds first's 40, first's 45 and second's 45. The 55 is dropped because
    // first's last game is no longer at the back, while second's 50 lands there. With the 60 from
    // before, two games have a known best.
    first->BestPossibleKnown(55);
    second->BestPossibleKnown(50);
    const GameStatistics figures = OnDisk();
    ASSERT_EQ(figures.Recent.size(), 3u);
    EXPECT_EQ(figures.Recent[1].BestPossible, -1) << "first's game is no longer the latest";
    EXPECT_EQ(figures.Recent[2].BestPossible, 50);
    EXPECT_EQ(figures.KnownBestGames, 2);
}

// A save of the unfinished game that failed went to standard error only.
TEST_F(PlayerRecordTest, AKeptGameThatCannotBeSavedIsToldOnce) {
    WriteFile(temp_.File("plain"), "x");  // root writes anywhere: a path through a file
    PlayerRecord record;
    record.Open(temp_.File("plain/gridwell/"));
    // Open alone reports nothing about the bad path; the trouble shows when a save is tried.
    EXPECT_EQ(record.TakeGameNews(), "");
    record.GameStarted();
    record.CardsPlaced(482, {5});
    const std::string news = record.TakeGameNews();
    // rfind from position 0 matches at the start or not at all, so this checks that the news
    // begins with the constant; the path follows in the text.
    EXPECT_EQ(news.rfind(kKeptGameNotSaved, 0), 0u) << news;
    EXPECT_NE(news.find("plain/gridwell/unfinished-game.txt"), std::string::npos) << news;
    record.CardsPlaced(482, {5, 6});
    EXPECT_EQ(record.TakeGameNews(), "");
    EXPECT_EQ(record.Statistics().Figures().Started, 1) << "counted in memory all the same";
    // Statistics trouble is kept apart from game news, so taking one leaves the other waiting, and
    // each is told once.
    EXPECT_NE(record.TakeStatisticsNews(), "");
    EXPECT_EQ(record.TakeStatisticsNews(), "");
}

TEST_F(PlayerRecordTest, WithNoHomeNothingIsKeptAndThePlayerIsToldOnce) {
    PlayerRecord record;
    // An empty folder name means there is nowhere to write. Games still count in memory, and the
    // one message at opening stands for the later saves as well, which add no news.
    record.Open("");
    EXPECT_EQ(record.TakeGameNews(), kNoHomeFolder);
    EXPECT_FALSE(record.Resume());
    record.GameStarted();
    record.CardsPlaced(482, {5});
    record.GameFinished({40, 30, 0, -1});
    EXPECT_EQ(record.Statistics().Figures().Finished, 1);
    EXPECT_EQ(record.TakeGameNews(), "");
    EXPECT_EQ(record.TakeStatisticsNews(), "");
    EXPECT_TRUE(record.TakeNotes().empty());
}

TEST_F(PlayerRecordTest, AKeptGameThatDoesNotReplayIsANoteAndMovedAside) {
    std::filesystem::create_directories(folder_);
    WriteFile(folder_ + kSavedGameFileName, "gridwell-unfinished-game 1\ngame 482\nsquares 1 1\n");
    auto record = Copy();
    EXPECT_FALSE(record->Resume());
    const std::vector<std::string> notes = record->TakeNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find(".unreadable"), std::string::npos) << notes[0];
    // The player's news stays empty because this trouble goes to the notes. Moving the file aside
    // frees its name, so the next game can be kept.
    EXPECT_EQ(record->TakeGameNews(), "");
    record->GameStarted();
    record->CardsPlaced(9, {3});
    EXPECT_EQ(Kept(), (SavedGame{9, {3}}));
}

TEST_F(PlayerRecordTest, AKeptGameOfANewerVersionIsNeverWritten) {
    std::filesystem::create_directories(folder_);
    const std::string newer =
        KeptFileHeader(kSavedGameKind, kSavedGameVersion + 1) + "whatever comes later\n";
    WriteFile(folder_ + kSavedGameFileName, newer);
    auto record = Copy();
    EXPECT_FALSE(record->Resume());
    record->GameStarted();
    record->CardsPlaced(9, {3});
    record->GameFinished({40, 30, 0, -1});
    // Compares the full text after a start, a placement and a finish, since any of the three could
    // have rewritten or removed the file.
    EXPECT_EQ(ReadFile(folder_ + kSavedGameFileName), newer);
}

}  // namespace
}  // namespace gridwell
