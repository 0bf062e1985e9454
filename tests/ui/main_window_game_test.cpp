// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played on the main window with the mouse: placing, dragging,
// undoing, the end of a game with its scores and the computer's, and
// starting games.
#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "engine/best_arrangement.h"
#include "tests/support/application.h"
#include "tests/support/message_boxes.h"
#include "tests/support/modal_answer.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/board/table_texts.h"
#include "ui/select_game/select_game_dialog.h"

namespace gridwell {
namespace {

constexpr QRect kHandCard(390, 300, 71, 96);
constexpr QPoint kFelt(450, 100);

class MainWindowGame : public MainWindowTest {
  protected:
    void ClickSquare(int square, Qt::MouseButton button = Qt::LeftButton) {
        Click(SquareRect(static_cast<GridPosition>(square)).center(), button);
    }
    void ClickResult(ResultKind kind) { Click(ResultButtonRect(static_cast<int>(kind)).center()); }
    void RightClickFelt() { Click(kFelt, Qt::RightButton); }

    // Waits until the computer has counted at least one arrangement, so that
    // its result button has something to lay out.
    void AwaitComputersFirstTrial() {
        QTRY_VERIFY_WITH_TIMEOUT(program_.Search->Results().TrialsRun() > 0, 20000);
    }

    bool Shown(TableItemKind kind, int index = 0) {
        return ItemShown(Game(), Table().Breakdown(), TableItem{kind, index});
    }
    std::string Caption(ResultKind kind) { return ResultCaption(Game(), kind); }
    static int CaptionNumber(const std::string& caption) {
        return std::stoi(caption.substr(caption.find('=') + 1));
    }

    // The eight hands as their boxes show them, and their sum.
    std::vector<int> Boxes() {
        std::vector<int> boxes;
        for (int i = 0; i < kHands; ++i) {
            boxes.push_back(Game().Scores().Rows[i]);
            boxes.push_back(Game().Scores().Columns[i]);
        }
        return boxes;
    }
    int BoxTotal() {
        const std::vector<int> boxes = Boxes();
        return std::accumulate(boxes.begin(), boxes.end(), 0);
    }

    // What placing and undoing change: the move log up to MoveCount, the
    // tallies and counts, the card in hand. An undo leaves the card it took
    // back in the square's Board entry and in the hands' card slots until
    // they are written again, so those are compared only on request.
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

    std::string HistoryCaption(int index) {
        return Window().Menus().History[index]->text().toStdString();
    }
    bool HistoryShown(int index) {
        return Window().Menus().Game->actions().contains(Window().Menus().History[index]);
    }
    std::string Title() { return Window().windowTitle().toStdString(); }
};

struct FinishCase {
    const char* name;
    bool jackStarter;
};

class MainWindowFinish : public MainWindowGame, public ::testing::WithParamInterface<FinishCase> {
  protected:
    int32_t Deal() {
        const bool jack = GetParam().jackStarter;
        return FindGame(1, [jack](CardCode starter) { return (RankOf(starter) == 11) == jack; });
    }
    int Heels() { return GetParam().jackStarter ? 2 : 0; }
};

TEST_P(MainWindowFinish, SixteenClicksEndTheGameWithTheBoxesTotalAndTheComputersScore) {
    Open(Deal());
    AwaitComputersFirstTrial();
    for (int p = 0; p < kSquares; ++p) {
        ClickSquare(p);
    }
    EXPECT_EQ(State().CardIndex, kSquares);
    EXPECT_FALSE(Window().Menus().Undo->isEnabled());
    EXPECT_FALSE(ItemTakesFocus(Game(), {}, TableItem{TableItemKind::CardInHand}));
    EXPECT_FALSE(program_.Search->SearchRunning()) << "the search stops with the game";
    EXPECT_TRUE(Shown(TableItemKind::Result, 0));
    EXPECT_TRUE(Shown(TableItemKind::Result, 1));
    EXPECT_EQ(Game().LaidOut(), ResultKind::Player);
    EXPECT_TRUE(Shown(TableItemKind::ClickForScore));
    EXPECT_FALSE(Shown(TableItemKind::GameHelp));
    EXPECT_TRUE(Shown(TableItemKind::ScoreHelp));
    EXPECT_EQ(Game().HeelsScored(), GetParam().jackStarter);

    const int total = BoxTotal() + Heels();
    EXPECT_EQ(Caption(ResultKind::Player), " Your Score = " + std::to_string(total));
    EXPECT_EQ(Caption(ResultKind::Computer),
              "Computer Score = " + std::to_string(program_.Search->Results().ComputerBestScore()));
    for (int k = 1; k <= kMoves; ++k) {
        EXPECT_EQ(State().PlayerSolution[k], k - 1);
    }
    // Regression: the sixteenth card stayed drawn where the card in hand lies
    // (above the result buttons, which cover its lower part).
    const QRect handAboveResults(kHandCard.left(), kHandCard.top(), kHandCard.width(),
                                 ResultButtonRect(0).top() - kHandCard.top());
    EXPECT_EQ(Screen(handAboveResults), Table(handAboveResults));
    EXPECT_EQ(Screen({504, 304, 71, 96}), Card(State().DeckOrder[kSquares]));

    // The computer's caption is the total of the arrangement its button lays
    // out, and laying it out again changes nothing.
    const int computers = CaptionNumber(Caption(ResultKind::Computer));
    ClickResult(ResultKind::Computer);
    EXPECT_EQ(BoxTotal() + Heels(), computers);
    const BoardCards board = State().Board;
    const std::vector<int> boxes = Boxes();
    ClickResult(ResultKind::Computer);
    EXPECT_EQ(State().Board, board);
    EXPECT_EQ(Boxes(), boxes);
    EXPECT_EQ(Game().LaidOut(), ResultKind::Computer);

    // And the player's button brings the player's arrangement back.
    ClickResult(ResultKind::Player);
    EXPECT_EQ(BoxTotal() + Heels(), total);
}

// The third result button: the best total of the deal, at least both others,
// laid out with its boxes summing to it; a new game hides it again.
TEST_P(MainWindowFinish, TheBestPossibleButtonLaysOutTheDealsBestArrangement) {
    const int32_t game = Deal();
    Open(game);
    AwaitComputersFirstTrial();
    for (int p = 0; p < kSquares; ++p) {
        ClickSquare(p);
    }
    EXPECT_TRUE(Shown(TableItemKind::Result, 2));
    // The game's end finishes the search for it at once.
    ASSERT_EQ(Caption(ResultKind::BestPossible).rfind("Best Possible = ", 0), 0u)
        << Caption(ResultKind::BestPossible);
    const int bestTotal = CaptionNumber(Caption(ResultKind::BestPossible));
    Random random;
    EXPECT_EQ(bestTotal, BestArrangement(DeckFromGameNumber(game, random)).Total);
    EXPECT_GE(bestTotal, CaptionNumber(Caption(ResultKind::Player)));
    EXPECT_GE(bestTotal, CaptionNumber(Caption(ResultKind::Computer)));
    // Nothing of the design lies under it.
    const QRect best = ResultButtonRect(2);
    EXPECT_EQ(best.topLeft(), QPoint(336, 402));
    EXPECT_LE(best.bottom(), Table().height());

    ClickResult(ResultKind::BestPossible);
    EXPECT_EQ(BoxTotal() + Heels(), bestTotal);
    EXPECT_EQ(Game().LaidOut(), ResultKind::BestPossible);
    ClickResult(ResultKind::Computer);
    EXPECT_EQ(Game().LaidOut(), ResultKind::Computer);
    EXPECT_EQ(Caption(ResultKind::BestPossible), "Best Possible = " + std::to_string(bestTotal));

    Window().StartGame(GameKind::NewGame);
    EXPECT_FALSE(Shown(TableItemKind::Result, 2));
}

INSTANTIATE_TEST_SUITE_P(MainWindow, MainWindowFinish,
                         ::testing::Values(FinishCase{"AnyStarter", false},
                                           FinishCase{"JackStarter", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Regression: on a machine busy to its last core the finder of the best
// arrangement had not answered by the sixteenth card, and the button said
// "Best Possible: finding" at the end of one quick game in eight.
TEST_F(MainWindowGame, TheBestPossibleIsThereAtTheSixteenthCardThoughItsWorkerHadNotAnswered) {
    Open();
    // The worker answers this game, then another one, as if the player had
    // finished before it got to this game: nothing of this game is kept.
    BestArrangementQt& finder = program_.BestPossible;
    ASSERT_TRUE(QTest::qWaitFor([&] { return finder.ResultFor(kGame).has_value(); }, 20000));
    Random random;
    finder.Request(kGame + 1, DeckFromGameNumber(kGame + 1, random));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finder.ResultFor(kGame + 1).has_value(); }, 20000));
    ASSERT_FALSE(finder.ResultFor(kGame).has_value());

    PlaceInReadingOrder();  // no event runs between the cards
    EXPECT_EQ(Caption(ResultKind::BestPossible), "Best Possible = 73");
    EXPECT_TRUE(ItemTakesFocus(Game(), {}, TableItem{TableItemKind::Result, 2}));
    EXPECT_EQ(program_.Record.Player().Statistics().Figures().Recent.back().BestPossible, 73);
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
TEST_F(MainWindowGame, WithoutAComputerResultItsButtonSaysSoAndLaysNothingOut) {
    Open();
    StalledTallyx::Hold hold;
    program_.AttachSearch(std::make_unique<ComputerSearchQt>(
        TallyxFunctions{&StalledTallyx::IncrementCount, &StalledTallyx::GetPreNibsTotal}));
    Window().StartGame(GameKind::Replay);
    for (int p = 0; p < kSquares; ++p) {
        ClickSquare(p);
    }
    ASSERT_FALSE(program_.Search->SearchRunning());
    EXPECT_FALSE(Game().Result(ResultKind::Computer).has_value());
    EXPECT_EQ(Caption(ResultKind::Player).rfind(" Your Score = ", 0), 0u);
    EXPECT_EQ(Caption(ResultKind::Computer), "Computer: no result");
    EXPECT_TRUE(Shown(TableItemKind::Result, 1));
    EXPECT_FALSE(ItemTakesFocus(Game(), {}, TableItem{TableItemKind::Result, 1}));

    const Snapshot players = Take();
    const std::vector<int> boxes = Boxes();
    ClickResult(ResultKind::Computer);
    Window().LayOut(ResultKind::Computer);  // even if the press got through
    EXPECT_TRUE(Take() == players) << "the player's arrangement stays on the board";
    EXPECT_EQ(Boxes(), boxes);
    EXPECT_EQ(Game().LaidOut(), ResultKind::Player);
    for (int hand = 1; hand <= kHands; ++hand) {
        EXPECT_EQ(State().RowCardCount[hand], 4);
        EXPECT_EQ(State().ColumnCardCount[hand], 4);
    }

    // The next game that the computer does count offers its arrangement again.
    StalledTallyx::released = true;
    program_.AttachSearch(std::make_unique<ComputerSearchQt>(program_.Tallyx.Functions));
    Window().StartGame(GameKind::Replay);
    QTRY_VERIFY_WITH_TIMEOUT(program_.Search->Results().TrialsRun() > 0, 20000);
    for (int p = 0; p < kSquares; ++p) {
        ClickSquare(p);
    }
    EXPECT_TRUE(ItemTakesFocus(Game(), {}, TableItem{TableItemKind::Result, 1}));
    EXPECT_EQ(Caption(ResultKind::Computer),
              "Computer Score = " + std::to_string(program_.Search->Results().ComputerBestScore()));
}

TEST_F(MainWindowGame, UndoWorksAfterTheFifteenthPlacementAndNotAfterTheSixteenth) {
    Open();
    for (int p = 0; p < 15; ++p) {
        ClickSquare(p);
    }
    ASSERT_TRUE(Window().Menus().Undo->isEnabled());
    RightClickFelt();
    EXPECT_EQ(State().MoveCount, 14);
    EXPECT_FALSE(Game().IsSquareFilled(14));
    EXPECT_EQ(Screen(kHandCard), Card(State().DeckOrder[14]));
    EXPECT_TRUE(Window().Menus().Undo->isEnabled());

    ClickSquare(14);
    ClickSquare(15);
    const Snapshot finished = Take();
    RightClickFelt();
    QTest::keyClick(&Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(State().MoveCount, 16);
    EXPECT_TRUE(Take() == finished);
    EXPECT_TRUE(Game().IsSquareFilled(15));
}

TEST_F(MainWindowGame, UndoingAndPlacingElsewhereEqualsPlacingThereDirectly) {
    Open();
    // Card 5 goes to square 11 first, is taken back, and goes to square 5.
    for (int p = 0; p < 5; ++p) {
        ClickSquare(p);
    }
    ClickSquare(11);
    RightClickFelt();
    ASSERT_EQ(State().MoveCount, 5);
    for (int p = 5; p < 10; ++p) {
        ClickSquare(p);
    }
    const Snapshot undoneMidway = Take(false);
    for (int p = 10; p < kSquares; ++p) {
        ClickSquare(p);
    }
    const Snapshot undoneFinished = Take();

    Window().StartGame(GameKind::Replay);
    for (int p = 0; p < 10; ++p) {
        ClickSquare(p);
    }
    EXPECT_TRUE(Take(false) == undoneMidway);
    for (int p = 10; p < kSquares; ++p) {
        ClickSquare(p);
    }
    EXPECT_TRUE(Take() == undoneFinished);
}

TEST_F(MainWindowGame, ReplayKeepsTheTitleAndHistoryAndNewGameAddsToThem) {
    Open();
    const std::string title = Title();
    EXPECT_EQ(title, TitleFor(kGame));
    EXPECT_EQ(HistoryCaption(0), "&1 Game #482");
    for (int p = 0; p < kSquares; ++p) {
        ClickSquare(p);
    }
    Window().Menus().Replay->trigger();
    EXPECT_EQ(Title(), title);
    EXPECT_FALSE(HistoryShown(1));
    EXPECT_EQ(State().MoveCount, 0);
    EXPECT_EQ(Screen(kHandCard), Card(State().DeckOrder[0]));
    EXPECT_FALSE(Shown(TableItemKind::Result, 0));
    EXPECT_FALSE(Shown(TableItemKind::RowScore, 0));

    Window().Menus().NewGame->trigger();
    const int32_t fresh = State().GameNumber;
    EXPECT_EQ(Title(), TitleFor(fresh));
    EXPECT_EQ(HistoryCaption(1), "&2 Game #482");

    // The history item of the first game deals it again.
    Window().Menus().History[1]->trigger();
    EXPECT_EQ(State().GameNumber, kGame);
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(HistoryCaption(0), "&1 Game #482");
    EXPECT_EQ(HistoryCaption(1), "&2 Game #" + std::to_string(fresh));
}

// A hand-edited -2147483648 in the history once reached the Game menu, and
// choosing it overflowed in the deal: now every item offered deals a game
// the program could have dealt itself.
TEST_F(MainWindowGame, HandEditedHistoryOffersOnlyGamesThatDeal) {
    ScopedConfigFolder edited(folder_.File("edited"),
                              "[Preferences]\nSounds=0\nComputer Strength=0\n"
                              "History=-2147483648,7,0,0,0\n");
    Open();
    EXPECT_EQ(HistoryCaption(0), "&1 Game #482");
    EXPECT_FALSE(HistoryShown(1));
    EXPECT_EQ(HistoryCaption(2), "&3 Game #7");
    for (int index = 0; index < kHistoryLength; ++index) {
        if (HistoryShown(index)) {
            Window().Menus().History[index]->trigger();
            EXPECT_GE(State().GameNumber, 1) << index;
            EXPECT_LE(State().GameNumber, kHighestGameNumber + 1) << index;
        }
    }
}

// ---- The mouse ----

class MainWindowMouse : public MainWindowGame {
  protected:
    void SetUp() override {
        MainWindowGame::SetUp();
        Open();
    }

    // Drags the card in hand from its middle and drops it at `to`.
    void DragCardTo(QPoint to) {
        const QPoint grab = kHandCardGrip.topLeft() + QPoint(2 + 36, 1 + 48);
        QTest::mousePress(&Table(), Qt::LeftButton, {}, grab);
        QTest::mouseMove(&Table(), to);
        outline_ = Table().DragOutline().value_or(QRect());
        QTest::mouseRelease(&Table(), Qt::LeftButton, {}, to);
    }

    bool Untouched() {
        if (State().CardIndex != 0 || State().MoveCount != 0 ||
            Window().Menus().Undo->isEnabled()) {
            return false;
        }
        for (int p = 0; p < kSquares; ++p) {
            if (Game().IsSquareFilled(static_cast<GridPosition>(p))) {
                return false;
            }
        }
        return Screen(kHandCard) == Card(State().DeckOrder[0]);
    }

    QRect outline_;
};

struct DropCase {
    const char* where;
    QPoint at;
};

class MainWindowDropElsewhere : public MainWindowMouse,
                                public ::testing::WithParamInterface<DropCase> {};

TEST_P(MainWindowDropElsewhere, LeavesTheCardInHand) {
    DragCardTo(GetParam().at);
    EXPECT_TRUE(Untouched());
    EXPECT_FALSE(Table().DragOutline().has_value());
}

INSTANTIATE_TEST_SUITE_P(MainWindow, MainWindowDropElsewhere,
                         ::testing::Values(DropCase{"background", kFelt},
                                           DropCase{"score box", {110, 399}},
                                           DropCase{"the card itself", {400, 320}},
                                           DropCase{"outside", {700, 100}}),
                         [](const auto& info) {
                             std::string name = info.param.where;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(MainWindowMouse, DroppingTheCardOnAnOpenSquarePlacesItThere) {
    const CardCode card = State().DeckOrder[0];
    const QPoint square5(81 + 30, 105 + 40);
    DragCardTo(square5);
    EXPECT_EQ(outline_.size(), QSize(73, 98));
    EXPECT_EQ(State().MoveCount, 1);
    EXPECT_EQ(State().Board[5], card);
    EXPECT_TRUE(Window().Menus().Undo->isEnabled());
    EXPECT_EQ(Screen({81, 105, 71, 96}), Card(card)) << "the square shows the card";
    EXPECT_EQ(Screen(kHandCard), Card(State().DeckOrder[1]));

    // The card now lies there: a drop on it places nothing.
    DragCardTo(square5);
    EXPECT_EQ(State().MoveCount, 1);
}

TEST_F(MainWindowMouse, TheRightButtonUndoesOnlyWhileUndoIsEnabled) {
    QTest::mousePress(&Table(), Qt::RightButton, {}, kFelt);
    QTest::mouseRelease(&Table(), Qt::RightButton, {}, kFelt);
    EXPECT_TRUE(Untouched());
    ClickSquare(3, Qt::RightButton);
    EXPECT_TRUE(Untouched());

    ClickSquare(3);
    EXPECT_EQ(State().MoveCount, 1);
    Click(kHandCard.center(), Qt::RightButton);
    EXPECT_TRUE(Untouched());
}

TEST_F(MainWindowMouse, CtrlZReachesUndoOnlyWhileItIsEnabled) {
    QTest::keyClick(&Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Untouched());
    ClickSquare(9);
    ASSERT_EQ(State().MoveCount, 1);
    QTest::keyClick(&Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Untouched());
}

TEST_F(MainWindowMouse, OpenSquaresShowTheWindowsPointerAndTheBackgroundTheArrow) {
    QTest::mouseMove(&Table(), SquareRect(7).topLeft() + QPoint(10, 10));
    EXPECT_EQ(Table().cursor().shape(), Qt::BitmapCursor);
    QTest::mouseMove(&Table(), kFelt);
    EXPECT_EQ(Table().cursor().shape(), Qt::ArrowCursor);
}

// ---- Select Game ----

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

class MainWindowSelectGame : public MainWindowGame,
                             public ::testing::WithParamInterface<SelectCase> {};

TEST_P(MainWindowSelectGame, AnswersTheTypedText) {
    Open();
    ClickSquare(0);
    testing_support::MessageBoxAnswers told;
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
    Window().Menus().SelectGame->trigger();
    EXPECT_TRUE(typed.Shown());

    const std::string message = GetParam().message;
    if (message.empty()) {
        EXPECT_TRUE(told.Asked.empty());
    } else {
        ASSERT_EQ(told.Asked.size(), 1u);
        EXPECT_EQ(told.Asked[0].Text, QString::fromStdString(message));
        EXPECT_EQ(told.Asked[0].Title, "Invalid Game Number");
        EXPECT_EQ(told.Asked[0].Icon, QMessageBox::Warning);
        EXPECT_EQ(told.Asked[0].Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_NE(told.Asked[0].Parent, nullptr);
    }
    const int32_t game = GetParam().game;
    if (game == 0) {
        EXPECT_EQ(State().GameNumber, kGame);
        EXPECT_EQ(State().MoveCount, 1) << "the game in play is untouched";
        EXPECT_EQ(Title(), TitleFor(kGame));
    } else {
        EXPECT_EQ(State().GameNumber, game);
        EXPECT_EQ(State().MoveCount, 0);
        EXPECT_EQ(Title(), TitleFor(game));
        EXPECT_EQ(HistoryCaption(0), "&1 Game #" + std::to_string(game));
    }
}

constexpr const char* kHuh = "Huh? That doesn't look like a number to me.";

INSTANTIATE_TEST_SUITE_P(MainWindow, MainWindowSelectGame,
                         ::testing::Values(SelectCase{"EmptyOrCancelled", "", "", nullptr, 0},
                                           SelectCase{"LettersThenEscape", "abc", kHuh, nullptr, 0},
                                           SelectCase{"LettersCorrected", "abc", kHuh, "7", 7},
                                           SelectCase{"HalfToEvenUp", "3.5", "", nullptr, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gridwell
