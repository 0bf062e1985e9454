// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played on the main window with the mouse: placing, undoing,
// the end of a game with its scores and the computer's, and starting games.
#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/best_arrangement.h"
#include "tests/support/application.h"
#include "tests/support/message_boxes.h"
#include "tests/support/modal_answer.h"
#include "tests/ui/quadix_fixture.h"
#include "ui/select_game/select_game_dialog.h"

namespace gridwell {
namespace {

class QuadixGame : public QuadixWindow {
  protected:
    void Click(int square) { QTest::mouseClick(&Window().cmdGrid(square), Qt::LeftButton); }

    void RightClickBackground() {
        QTest::mousePress(&Window().Client(), Qt::RightButton, {}, QPoint(450, 100));
        QTest::mouseRelease(&Window().Client(), Qt::RightButton, {}, QPoint(450, 100));
    }

    // Waits until the computer has counted at least one arrangement, so that
    // its result button has something to lay out.
    void AwaitComputersFirstTrial() {
        QTRY_VERIFY_WITH_TIMEOUT(program_.Search->Results().TrialsRun() > 0, 20000);
    }

    int BoxTotal() {
        int total = 0;
        for (int i = 0; i < kHands; ++i) {
            total += std::stoi(Window().pctRow(i).Tag) + std::stoi(Window().pctCol(i).Tag);
        }
        return total;
    }

    std::vector<std::string> Tags() {
        std::vector<std::string> tags;
        for (int i = 0; i < kHands; ++i) {
            tags.push_back(Window().pctRow(i).Tag);
            tags.push_back(Window().pctCol(i).Tag);
        }
        return tags;
    }

    static int CaptionNumber(const std::string& caption) {
        return std::stoi(caption.substr(caption.find('=') + 1));
    }

    // What placing and undoing change: the move log up to MoveCount, the
    // tallies and counts, the card in hand. An undo leaves the card it took back
    // in the square's Board entry and in the hands' card slots until they
    // are written again, so those are compared only on request.
    struct Snapshot {
        HandTallies RowTally, ColumnTally;
        HandCardCounts RowCardCount, ColumnCardCount;
        MoveLogEntries MoveLog;
        CardCode CardInHand = 0;
        BoardCards Board{};
        HandCardLists RowHandCards{}, ColumnHandCards{};
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take(bool everything = true) {
        const GameState& s = State();
        Snapshot snapshot{s.RowTally, s.ColumnTally,       s.RowCardCount, s.ColumnCardCount,
                          {},         s.Board[kHandSquare]};
        // Entries past MoveCount are left over from earlier games.
        std::copy_n(s.MoveLog.begin(), s.MoveCount + 1, snapshot.MoveLog.begin());
        if (everything) {
            snapshot.Board = s.Board;
            snapshot.RowHandCards = s.RowHandCards;
            snapshot.ColumnHandCards = s.ColumnHandCards;
        }
        return snapshot;
    }
};

struct FinishCase {
    const char* name;
    bool jackStarter;
};

class QuadixFinish : public QuadixGame, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(QuadixFinish, SixteenClicksEndTheGameWithTheBoxesTotalAndTheComputersScore) {
    const bool jack = GetParam().jackStarter;
    Open(jack ? FindGame(1, [](CardCode starter) { return RankOf(starter) == 11; })
              : FindGame(1, [](CardCode starter) { return RankOf(starter) != 11; }));
    AwaitComputersFirstTrial();
    for (int p = 0; p < kSquares; ++p) {
        Click(p);
    }
    frmQuadix& w = Window();
    EXPECT_EQ(State().CardIndex, kSquares);
    EXPECT_FALSE(w.mnuUndo->Enabled());
    EXPECT_FALSE(w.imgDrag->Enabled());
    EXPECT_FALSE(program_.Search->SearchRunning()) << "the search stops with the game";
    EXPECT_TRUE(w.optShowSolution(0).Visible());
    EXPECT_TRUE(w.optShowSolution(1).Visible());
    EXPECT_TRUE(w.optShowSolution(0).FontBold());
    EXPECT_TRUE(w.lblClickForScore->Visible());
    EXPECT_FALSE(w.lblGameHelp->Visible());
    EXPECT_TRUE(w.pctScoreHelp->Visible());
    EXPECT_EQ(w.HeelsNoteShown, jack);

    const int total = BoxTotal() + (jack ? 2 : 0);
    EXPECT_EQ(w.optShowSolution(0).Caption(), " Your Score = " + std::to_string(total));
    EXPECT_EQ(w.optShowSolution(1).Caption(),
              "Computer Score = " + std::to_string(program_.ComputerBestScore()));
    for (int k = 1; k <= kMoves; ++k) {
        EXPECT_EQ(State().PlayerSolution[k], k - 1);
    }
    // Regression: the sixteenth card stayed drawn where the card in hand lies.
    EXPECT_EQ(Screen({390, 300, 71, 96}), Table({390, 300, 71, 96}));
    EXPECT_EQ(Screen({504, 304, 71, 96}), Card(State().DeckOrder[kSquares]));

    // The computer's caption is the total of the arrangement its button lays
    // out, and laying it out again changes nothing.
    const int computers = CaptionNumber(w.optShowSolution(1).Caption());
    QTest::mouseClick(&w.optShowSolution(1), Qt::LeftButton);
    EXPECT_EQ(BoxTotal() + (jack ? 2 : 0), computers);
    const BoardCards board = State().Board;
    const std::vector<std::string> tags = Tags();
    QTest::mouseClick(&w.optShowSolution(1), Qt::LeftButton);
    EXPECT_EQ(State().Board, board);
    EXPECT_EQ(Tags(), tags);
    EXPECT_TRUE(w.optShowSolution(1).FontBold());
    EXPECT_FALSE(w.optShowSolution(0).FontBold());

    // And the player's button brings the player's arrangement back.
    QTest::mouseClick(&w.optShowSolution(0), Qt::LeftButton);
    EXPECT_EQ(BoxTotal() + (jack ? 2 : 0), total);
}

INSTANTIATE_TEST_SUITE_P(Quadix, QuadixFinish,
                         ::testing::Values(FinishCase{"AnyStarter", false},
                                           FinishCase{"JackStarter", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The third result button: the best total of the deal, at least both others,
// laid out with its boxes summing to it; a new game hides it again.
TEST_P(QuadixFinish, TheBestPossibleButtonLaysOutTheDealsBestArrangement) {
    const bool jack = GetParam().jackStarter;
    const int32_t game = jack ? FindGame(1, [](CardCode starter) { return RankOf(starter) == 11; })
                              : FindGame(1, [](CardCode starter) { return RankOf(starter) != 11; });
    Open(game);
    AwaitComputersFirstTrial();
    for (int p = 0; p < kSquares; ++p) {
        Click(p);
    }
    frmQuadix& w = Window();
    win::OptionButton& best = w.optShowSolution(2);
    EXPECT_TRUE(best.Visible());
    EXPECT_FALSE(best.FontBold());
    // The answer comes from its own thread, a few milliseconds after the
    // game started; the button says so until then.
    QTRY_VERIFY_WITH_TIMEOUT(best.Enabled(), 20000);
    ASSERT_EQ(best.Caption().rfind("Best Possible = ", 0), 0u) << best.Caption();
    const int bestTotal = CaptionNumber(best.Caption());
    Random random;
    EXPECT_EQ(bestTotal, BestArrangement(DeckFromGameNumber(game, random)).Total);
    EXPECT_GE(bestTotal, CaptionNumber(w.optShowSolution(0).Caption()));
    EXPECT_GE(bestTotal, CaptionNumber(w.optShowSolution(1).Caption()));
    // Nothing of the design lies under it.
    EXPECT_EQ(best.Left(), 336);
    EXPECT_EQ(best.Top(), 402);
    EXPECT_LE(best.Top() + best.Height(), kQuadixClientHeight);

    QTest::mouseClick(&best, Qt::LeftButton);
    EXPECT_EQ(BoxTotal() + (jack ? 2 : 0), bestTotal);
    EXPECT_TRUE(best.FontBold());
    EXPECT_FALSE(w.optShowSolution(0).FontBold());
    EXPECT_FALSE(w.optShowSolution(1).FontBold());
    QTest::mouseClick(&w.optShowSolution(1), Qt::LeftButton);
    EXPECT_FALSE(best.FontBold());
    EXPECT_EQ(best.Caption(), "Best Possible = " + std::to_string(bestTotal));

    w.OnNewGame();
    EXPECT_FALSE(best.Visible());
}

// Regression: on a machine busy to its last core the finder of the best
// arrangement had not answered by the sixteenth card, and the button said
// "Best Possible: finding" at the end of one quick game in eight.
TEST_F(QuadixGame, TheBestPossibleIsThereAtTheSixteenthCardThoughItsWorkerHadNotAnswered) {
    Open();
    // The worker answers this game, then another one, as if the player had
    // finished before it got to this game: nothing of this game is kept.
    BestArrangementQt& finder = program_.BestPossible;
    ASSERT_TRUE(QTest::qWaitFor([&] { return finder.ResultFor(kGame).has_value(); }, 20000));
    Random random;
    finder.Request(kGame + 1, DeckFromGameNumber(kGame + 1, random));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finder.ResultFor(kGame + 1).has_value(); }, 20000));
    ASSERT_FALSE(finder.ResultFor(kGame).has_value());

    for (int p = 0; p < kSquares; ++p) {
        Window().PlaceNextCard(p);  // no event runs between the cards
    }
    const win::OptionButton& best = Window().optShowSolution(2);
    EXPECT_EQ(best.Caption(), "Best Possible = 73");
    EXPECT_TRUE(best.Enabled());
    EXPECT_EQ(Window().Statistics().Figures().Recent.back().BestPossible, 73);
}

// A scoring library whose first call waits until the test lets it go: a
// search over it never completes a trial, as on a machine too loaded for the
// computer to have counted anything by the end of the first game.
struct StalledTallyx {
    static inline std::atomic<bool> released{false};

    static void IncrementCount(char* tally, int16_t* value) {
        while (!released.load()) {
            std::this_thread::yield();
        }
        ++tally[*value - 1];
    }
    static int16_t GetPreNibsTotal(int16_t*, char*, int16_t*) { return 0; }

    // Holds the search until the end of the scope, whatever the test does.
    struct Hold {
        Hold() { released = false; }
        ~Hold() { released = true; }
    };
};

// Regression: a game that ended before the computer's search had reported a
// trial offered an all-zero arrangement, and its button piled all sixteen
// cards into one row and one column, past a hand's card slots.
TEST_F(QuadixGame, WithoutAComputerResultItsButtonSaysSoAndLaysNothingOut) {
    Open();
    StalledTallyx::Hold hold;
    program_.Search = std::make_unique<ComputerSearchQt>(
        TallyxFunctions{&StalledTallyx::IncrementCount, &StalledTallyx::GetPreNibsTotal});
    Window().StartSearch();
    for (int p = 0; p < kSquares; ++p) {
        Click(p);
    }
    frmQuadix& w = Window();
    ASSERT_FALSE(program_.Search->SearchRunning());
    EXPECT_FALSE(program_.HasComputerSolution());
    EXPECT_EQ(w.optShowSolution(0).Caption().rfind(" Your Score = ", 0), 0u);
    EXPECT_EQ(w.optShowSolution(1).Caption(), "Computer: no result");
    EXPECT_TRUE(w.optShowSolution(1).Visible());
    EXPECT_FALSE(w.optShowSolution(1).Enabled());

    const Snapshot players = Take();
    const std::vector<std::string> tags = Tags();
    QTest::mouseClick(&w.optShowSolution(1), Qt::LeftButton);
    w.optShowSolution(1).OnMouseUp(1, win::MouseArgs{});  // even if the press got through
    EXPECT_TRUE(Take() == players) << "the player's arrangement stays on the board";
    EXPECT_EQ(Tags(), tags);
    EXPECT_TRUE(w.optShowSolution(0).FontBold());
    for (int hand = 1; hand <= kHands; ++hand) {
        EXPECT_EQ(State().RowCardCount[hand], 4);
        EXPECT_EQ(State().ColumnCardCount[hand], 4);
    }

    // The next game that the computer does count offers its arrangement again.
    StalledTallyx::released = true;
    program_.Search = std::make_unique<ComputerSearchQt>(program_.Tallyx.Functions);
    Window().OnReplay();
    QTRY_VERIFY_WITH_TIMEOUT(program_.Search->Results().TrialsRun() > 0, 20000);
    for (int p = 0; p < kSquares; ++p) {
        Click(p);
    }
    EXPECT_TRUE(w.optShowSolution(1).Enabled());
    EXPECT_EQ(w.optShowSolution(1).Caption(),
              "Computer Score = " + std::to_string(program_.ComputerBestScore()));
}

TEST_F(QuadixGame, UndoWorksAfterTheFifteenthPlacementAndNotAfterTheSixteenth) {
    Open();
    for (int p = 0; p < 15; ++p) {
        Click(p);
    }
    ASSERT_TRUE(Window().mnuUndo->Enabled());
    RightClickBackground();
    EXPECT_EQ(State().MoveCount, 14);
    EXPECT_TRUE(Window().cmdGrid(14).Visible());
    EXPECT_EQ(Screen({390, 300, 71, 96}), Card(State().DeckOrder[14]));
    EXPECT_TRUE(Window().mnuUndo->Enabled());

    Click(14);
    Click(15);
    const Snapshot finished = Take();
    RightClickBackground();
    QTest::keyClick(&Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(State().MoveCount, 16);
    EXPECT_TRUE(Take() == finished);
    EXPECT_FALSE(Window().cmdGrid(15).Visible());
}

TEST_F(QuadixGame, UndoingAndPlacingElsewhereEqualsPlacingThereDirectly) {
    Open();
    // Card 5 goes to square 11 first, is taken back, and goes to square 5.
    for (int p = 0; p < 5; ++p) {
        Click(p);
    }
    Click(11);
    RightClickBackground();
    ASSERT_EQ(State().MoveCount, 5);
    for (int p = 5; p < 10; ++p) {
        Click(p);
    }
    const Snapshot undoneMidway = Take(false);
    for (int p = 10; p < kSquares; ++p) {
        Click(p);
    }
    const Snapshot undoneFinished = Take();

    Window().OnReplay();
    for (int p = 0; p < 10; ++p) {
        Click(p);
    }
    EXPECT_TRUE(Take(false) == undoneMidway);
    for (int p = 10; p < kSquares; ++p) {
        Click(p);
    }
    EXPECT_TRUE(Take() == undoneFinished);
}

TEST_F(QuadixGame, ReplayKeepsTheTitleAndHistoryAndNewGameAddsToThem) {
    Open();
    const std::string title = Window().Caption();
    EXPECT_EQ(title, TitleFor(kGame));
    EXPECT_EQ(Window().mnuGameHistory[0]->Caption(), "&1 Game #482");
    for (int p = 0; p < kSquares; ++p) {
        Click(p);
    }
    Window().OnReplay();
    EXPECT_EQ(Window().Caption(), title);
    EXPECT_FALSE(Window().mnuGameHistory[1]->Visible());
    EXPECT_EQ(State().MoveCount, 0);
    EXPECT_EQ(Screen({390, 300, 71, 96}), Card(State().DeckOrder[0]));
    EXPECT_FALSE(Window().optShowSolution(0).Visible());
    EXPECT_FALSE(Window().pctRow(0).Visible());

    Window().OnNewGame();
    const int32_t fresh = State().GameNumber;
    EXPECT_EQ(Window().Caption(), TitleFor(fresh));
    EXPECT_EQ(Window().mnuGameHistory[1]->Caption(), "&2 Game #482");

    // The history item of the first game deals it again.
    Window().mnuGameHistory[1]->Action().trigger();
    EXPECT_EQ(State().GameNumber, kGame);
    EXPECT_EQ(Window().Caption(), title);
    EXPECT_EQ(Window().mnuGameHistory[0]->Caption(), "&1 Game #482");
    EXPECT_EQ(Window().mnuGameHistory[1]->Caption(), "&2 Game #" + std::to_string(fresh));
}

// A hand-edited -2147483648 in the history once reached the Game menu, and
// choosing it overflowed in the deal: now every item offered deals a game
// the program could have dealt itself.
TEST_F(QuadixGame, HandEditedHistoryOffersOnlyGamesThatDeal) {
    ScopedConfigFolder edited(folder_.File("edited"),
                              "[Preferences]\nSounds=0\nComputer Strength=0\n"
                              "History=-2147483648,7,0,0,0\n");
    Open();
    EXPECT_EQ(Window().mnuGameHistory[0]->Caption(), "&1 Game #482");
    EXPECT_FALSE(Window().mnuGameHistory[1]->Visible());
    EXPECT_EQ(Window().mnuGameHistory[2]->Caption(), "&3 Game #7");
    for (int index = 0; index < kHistoryLength; ++index) {
        if (Window().mnuGameHistory[index]->Visible()) {
            Window().mnuGameHistory[index]->Action().trigger();
            EXPECT_GE(State().GameNumber, 1) << index;
            EXPECT_LE(State().GameNumber, kHighestGameNumber + 1) << index;
        }
    }
}

// Select Game through the window: its box, then nothing, a refusal or a new
// game. What each typed text means is game_number_entry_test's; the box's
// own keys are select_game_dialog_test's.
struct SelectCase {
    const char* name;
    const char* typed;
    const char* message;    // "" when no box is shown
    const char* corrected;  // typed after a refusal; nullptr: Escape then
    int32_t game;           // the game dealt, 0 when the game in play stays
};

class QuadixSelectGame : public QuadixGame, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(QuadixSelectGame, AnswersTheTypedText) {
    Open();
    Click(0);
    std::vector<MessageBoxRequest> told;
    ScopedMessageBoxAnswer messages([&](const MessageBoxRequest& request) {
        told.push_back(request);
        return QMessageBox::Ok;
    });
    testing_support::ModalAnswer typed([&](QWidget& shown) {
        auto* dialog = dynamic_cast<SelectGameDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->labelText(), "Enter a number between 1 and 500,000");
        EXPECT_EQ(dialog->windowTitle(), "Enter Game Number");
        EXPECT_EQ(dialog->textValue(), "1");
        EXPECT_EQ(dialog->parentWidget(), &Window());
        EXPECT_EQ(dialog->pos(), Window().pos() + QPoint(10, 100));
        dialog->setTextValue(GetParam().typed);
        dialog->accept();
        if (dialog->isVisible()) {
            // Refused: the box stayed for a correction.
            if (GetParam().corrected == nullptr) {
                dialog->reject();
            } else {
                dialog->setTextValue(GetParam().corrected);
                dialog->accept();
            }
        }
    });
    Window().mnuGameSelect->Action().trigger();
    EXPECT_TRUE(typed.Shown());

    const std::string message = GetParam().message;
    if (message.empty()) {
        EXPECT_TRUE(told.empty());
    } else {
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].Text, QString::fromStdString(message));
        EXPECT_EQ(told[0].Title, "Invalid Game Number");
        EXPECT_EQ(told[0].Icon, QMessageBox::Warning);
        EXPECT_EQ(told[0].Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_NE(told[0].Parent, nullptr);
    }
    const int32_t game = GetParam().game;
    if (game == 0) {
        EXPECT_EQ(State().GameNumber, kGame);
        EXPECT_EQ(State().MoveCount, 1) << "the game in play is untouched";
        EXPECT_EQ(Window().Caption(), TitleFor(kGame));
    } else {
        EXPECT_EQ(State().GameNumber, game);
        EXPECT_EQ(State().MoveCount, 0);
        EXPECT_EQ(Window().Caption(), TitleFor(game));
        EXPECT_EQ(Window().mnuGameHistory[0]->Caption(), "&1 Game #" + std::to_string(game));
    }
}

constexpr const char* kHuh = "Huh? That doesn't look like a number to me.";

INSTANTIATE_TEST_SUITE_P(Quadix, QuadixSelectGame,
                         ::testing::Values(SelectCase{"EmptyOrCancelled", "", "", nullptr, 0},
                                           SelectCase{"LettersThenEscape", "abc", kHuh, nullptr, 0},
                                           SelectCase{"LettersCorrected", "abc", kHuh, "7", 7},
                                           SelectCase{"HalfToEvenUp", "3.5", "", nullptr, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gridwell
