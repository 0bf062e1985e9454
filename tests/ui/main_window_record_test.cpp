// SPDX-License-Identifier: GPL-3.0-or-later
// The player's record across runs: a game left with cards on the board comes
// back at the next start as the player left it, anything else kept goes once
// another game starts, a kept game that does not replay gives way to a new
// one quietly, and finished games count in the statistics once each.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "storage/saved_game.h"
#include "tests/support/application.h"
#include "tests/support/captured_log.h"
#include "tests/support/message_boxes.h"
#include "tests/support/modal_answer.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/scores/high_scores_dialog.h"
#include "ui/statistics/frm_statistics.h"

namespace gridwell {
namespace {

using testing_support::ReadFile;
using testing_support::ScopedEnvironment;
using testing_support::TempFolder;
using testing_support::WriteFile;

// Plays whole runs of the program one after another over a single temporary data folder and checks
// what one run leaves for the next. The PlayerRecord fixture owns the folder, the environment that
// points to it and the recorded message boxes; Start() makes a ProgramRun and loads it, and
// destroying the run shuts the window down. A run must therefore end before the next one starts,
// which the tests do with a block or reset(). Cards go through the window's own Place, so saving
// and counting happen as in play. The order of these squares matters: 7 is last, and undo is
// expected to free it.
const std::vector<GridPosition> kFiveSquares = {5, 12, 0, 3, 7};

// One run of the program: start-up as the program does it (a random deal, the
// player's data folder), and its end.
struct ProgramRun {
    // Builds the window without starting it up. Keeping this apart from Load lets a test attach
    // something to the run before the first game is dealt and shown.
    explicit ProgramRun(const std::string& appFolder) {
        program.AppFolder = appFolder;
        // Does nothing, so leaving through the window neither ends the test process nor takes away
        // the window a test still wants to inspect.
        program.EndProgram = [] {};
        window = std::make_unique<MainWindow>(program);
    }
    // Keeps the result for the caller to check, then handles the events start-up has queued, so
    // tests begin with a settled window.
    void Load() {
        started = LoadMainWindow(*window, {0});
        QCoreApplication::processEvents();
    }
    // The order matters: the window shuts down while everything it works with still exists, then
    // it is destroyed, and only then are the program's card pictures, search and Tallyx released.
    // It also runs when a failed ASSERT leaves a test early.
    ~ProgramRun() {
        window->Shutdown();
        window.reset();
        program.Deckpix.Release();
        program.Search.reset();
        ReleaseTallyx(program.Tallyx);
    }
    // The window is built on this object's own program, so a run stays where it was made; Start()
    // passes it on by unique_ptr.
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    MainWindow& Window() { return *window; }
    const GameState& State() { return program.Game.State(); }
    StatisticsFile& Statistics() { return program.Record.Player().Statistics(); }
    // Null when no statistics window is found, so tests assert on it before use.
    frmStatistics* StatisticsWindow() { return FindChildWindow<frmStatistics>(*window); }
    void Place(const std::vector<GridPosition>& squares) {
        for (const GridPosition square : squares) {
            window->Place(square);
        }
    }
    // Fills the empty squares in ascending order and skips the others, so it also finishes a game
    // that was resumed or partly played.
    void PlaceAll() {
        for (GridPosition square = 0; square < kSquares; ++square) {
            if (!program.Game.IsSquareFilled(square)) {
                window->Place(square);
            }
        }
    }
    std::vector<GridPosition> Placed() {
        std::vector<GridPosition> squares;
        // The move log counts from 1, and MoveCount is itself a valid index. After the five test
        // squares, entries 1 to 5 give 5, 12, 0, 3, 7.
        for (int k = 1; k <= State().MoveCount; ++k) {
            squares.push_back(State().MoveLog[k].Position);
        }
        return squares;
    }

    // Declared before the window, so it is constructed first and destroyed after it.
    Program program;
    std::unique_ptr<MainWindow> window;
    bool started = false;
};

class PlayerRecord : public ::testing::Test {
  protected:
    std::unique_ptr<ProgramRun> Start() {
        auto run = std::make_unique<ProgramRun>(appFolder_);
        run->Load();
        // An ASSERT cannot be used in a function that returns a value, so a failed start is
        // recorded and the run is still handed back.
        EXPECT_TRUE(run->started);
        return run;
    }
    // Plain joining works because dataFolder_ ends with a slash.
    std::string DataFile(const char* name) const { return dataFolder_ + name; }
    // Looks only for something at that path. Neither the contents nor whether it is a file is
    // checked.
    bool Kept() const { return std::filesystem::exists(DataFile(kSavedGameFileName)); }

    // The order of these members is part of the setup. Each one uses those above it, and they are
    // destroyed in reverse, so the environment is restored before the folder goes.
    TempFolder folder_;
    ScopedConfigFolder config_{folder_.File("config")};
    std::string dataHome_ = folder_.File("data");
    // Has to be set before a run starts, so that the player's files are looked for under the
    // temporary folder.
    ScopedEnvironment data_{"XDG_DATA_HOME", dataHome_};
    std::string dataFolder_ = dataHome_ + "/gridwell/";
    std::string appFolder_ = MirrorProgramFolder(folder_.File("bin"));
    // Must stay above messages_, whose lambda appends to it.
    std::vector<MessageBoxRequest> told_;
    // Answers each box with OK and notes it, so no test hangs on one and a test can require that
    // none came.
    ScopedMessageBoxAnswer messages_{[this](const MessageBoxRequest& request) {
        told_.push_back(request);
        return QMessageBox::Ok;
    }};
};

struct LeaveCase {
    const char* name;
    // Leaves the program in one particular way; the run itself is still alive when this returns.
    std::function<void(MainWindow&)> leave;
};

class LeavingMidGame : public PlayerRecord, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingMidGame, TheNextStartDealsItAndPlacesItsCardsAgain) {
    int32_t game = 0;
    {
        auto first = Start();
        first->Place(kFiveSquares);
        // The deal is random, so the number is remembered here for comparison after this run is
        // gone.
        game = first->State().GameNumber;
        GetParam().leave(first->Window());
        // Checked before the run is destroyed, so the file must come from the way of leaving under
        // test and not from the Shutdown in the destructor.
        ASSERT_TRUE(Kept()) << "kept as the program leaves";
    }
    auto second = Start();
    EXPECT_EQ(second->Window().windowTitle().toStdString(), TitleFor(game));
    EXPECT_EQ(second->State().GameNumber, game);
    // Compares the order as well as the squares, since undo depends on it.
    EXPECT_EQ(second->Placed(), kFiveSquares);
    // Goes over the whole grid, so a card on a square that was not saved fails too.
    for (GridPosition square = 0; square < kSquares; ++square) {
        const bool placed =
            std::find(kFiveSquares.begin(), kFiveSquares.end(), square) != kFiveSquares.end();
        EXPECT_EQ(second->program.Game.IsSquareFilled(square), placed) << square;
    }
    EXPECT_EQ(second->Window().Menus().History[0]->text().toStdString(),
              "&1 Game #" + std::to_string(game))
        << "the resumed game heads the history";
    ASSERT_TRUE(second->Window().Menus().Undo->isEnabled());
    second->Window().Menus().Undo->trigger();
    // Five resumed moves less one. Square 7 was placed last, so it is the one to be empty again.
    EXPECT_EQ(second->State().MoveCount, 4);
    EXPECT_FALSE(second->program.Game.IsSquareFilled(7)) << "the fifth card came back";
    EXPECT_TRUE(told_.empty());
}

// SessionEnd touches no window. It invokes aboutToQuit by name, because the signal is private to
// QCoreApplication and cannot be emitted from here; the direct connection makes the call complete
// before the test looks for the file.
INSTANTIATE_TEST_SUITE_P(
    Record, LeavingMidGame,
    ::testing::Values(LeaveCase{"CloseBox", [](MainWindow& w) { w.close(); }},
                      LeaveCase{"Exit", [](MainWindow& w) { w.Menus().Exit->trigger(); }},
                      LeaveCase{"SessionEnd",
                                [](MainWindow&) {
                                    // The last thing the application says.
                                    QMetaObject::invokeMethod(QCoreApplication::instance(),
                                                              "aboutToQuit", Qt::DirectConnection);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

struct NothingCase {
    const char* name;
    // Chooses the branch in the test: kSquares plays the game to its end, any other value undoes
    // both cards.
    int placements;
};

class NothingToResume : public PlayerRecord, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(NothingToResume, LeavesNoKeptGame) {
    // One kept from before, picked up, then taken back to an empty board or
    // played to its end: leaving must not leave it behind.
    ASSERT_TRUE(SavedGameFile(dataFolder_).Write({482, {1, 2}}));
    {
        auto first = Start();
        // The two undos below reach an empty board only if exactly two cards were resumed.
        ASSERT_EQ(first->State().MoveCount, 2);
        if (GetParam().placements == kSquares) {
            first->PlaceAll();
        } else {
            first->Window().UndoLastMove();
            first->Window().UndoLastMove();
        }
        first->Window().Menus().Exit->trigger();
    }
    // The first run is gone by now, so neither Exit nor the shutdown after it may have left a
    // file.
    EXPECT_FALSE(Kept());
    auto second = Start();
    EXPECT_EQ(second->State().MoveCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Record, NothingToResume,
                         ::testing::Values(NothingCase{"EmptyBoard", 0},
                                           NothingCase{"FinishedGame", kSquares}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NextGameCase {
    const char* name;
    std::function<void(MainWindow&)> start;
};

class StartingAnotherGame : public PlayerRecord,
                            public ::testing::WithParamInterface<NextGameCase> {};

TEST_P(StartingAnotherGame, DiscardsTheKeptOne) {
    ASSERT_TRUE(SavedGameFile(dataFolder_).Write({482, {1, 2}}));
    auto run = Start();
    ASSERT_EQ(run->State().GameNumber, 482);
    // Resuming alone must not use up the file; otherwise its absence at the end would prove
    // nothing about the next game.
    ASSERT_TRUE(Kept()) << "kept until the next game starts";
    // Select Game's box, if it comes, takes game 77.
    testing_support::ModalAnswer typed([](QWidget& dialog) {
        auto* box = dialog.findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        // Selects what the box already holds, so that typing 77 replaces it and does not add to
        // it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, "77");
        QTest::keyClick(box, Qt::Key_Return);
    });
    GetParam().start(run->Window());
    // The new game has no cards yet, so there is nothing to keep in place of the old file.
    EXPECT_FALSE(Kept());
    EXPECT_EQ(run->State().MoveCount, 0);
}

// Replay deals game 482 again, so it shows that the file goes even when the game number stays the
// same.
INSTANTIATE_TEST_SUITE_P(
    Record, StartingAnotherGame,
    ::testing::Values(
        NextGameCase{"NewGame", [](MainWindow& w) { w.Menus().NewGame->trigger(); }},
        NextGameCase{"SelectGame", [](MainWindow& w) { w.Menus().SelectGame->trigger(); }},
        NextGameCase{"Replay", [](MainWindow& w) { w.Menus().Replay->trigger(); }},
        NextGameCase{"History", [](MainWindow& w) { w.Menus().History[0]->trigger(); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenCase {
    const char* name;
    std::string text;  // "" puts a folder there instead
};

class KeptGameThatDoesNotReplay : public PlayerRecord,
                                  public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(KeptGameThatDoesNotReplay, IsMovedAsideAndANewGameStartsWithOneLineOnStandardError) {
    // No run has started yet, so the test has to make the data folder itself.
    std::filesystem::create_directories(dataFolder_);
    if (GetParam().text.empty()) {
        // A folder under the file's name stands for something that exists but cannot be read as a
        // file.
        std::filesystem::create_directory(DataFile(kSavedGameFileName));
    } else {
        WriteFile(DataFile(kSavedGameFileName), GetParam().text);
    }
    // Has to be listening before Start(), as the kept game is read during start-up.
    CapturedLog log("gridwell.playerdata");
    auto run = Start();
    EXPECT_EQ(run->State().MoveCount, 0);
    EXPECT_TRUE(told_.empty()) << "no message box at start-up";
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(DataFile(kSavedGameFileName) + ".unreadable"));
    // The text must survive the move byte for byte. The folder case has no text to compare.
    if (!GetParam().text.empty()) {
        EXPECT_EQ(ReadFile(DataFile(kSavedGameFileName) + ".unreadable"), GetParam().text);
    }
    // One card is enough. The run is still going when the file is read back, so a game is kept as
    // it is played and not only on leaving.
    run->Place({3});
    SavedGame kept;
    EXPECT_EQ(SavedGameFile(dataFolder_).Read(kept).Status, KeptFileStatus::Read)
        << "the next game is kept again";
}

// Each text fails for one reason. Squares run from 0 to 15, so 16 lies outside; "1 1" fills a
// square twice; 500001 is a game number the program refuses; Truncated breaks off inside the word
// "squares". The empty text of Folder selects the folder branch.
INSTANTIATE_TEST_SUITE_P(
    Record, KeptGameThatDoesNotReplay,
    ::testing::Values(
        BrokenCase{"OutsideTheGrid", "gridwell-unfinished-game 1\ngame 482\nsquares 1 16\n"},
        BrokenCase{"UsedTwice", "gridwell-unfinished-game 1\ngame 482\nsquares 1 1\n"},
        BrokenCase{"RefusedGameNumber", "gridwell-unfinished-game 1\ngame 500001\nsquares 1\n"},
        BrokenCase{"Truncated", "gridwell-unfinished-game 1\ngame 482\nsquar"},
        BrokenCase{"Garbage", "\x89PNG\r\n\x1a\n"}, BrokenCase{"Folder", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerRecord, AKeptGameOfANewerVersionIsLeftAlone) {
    // Built from the program's own kind and version, so it stays one version ahead when the format
    // moves on.
    const std::string newer =
        KeptFileHeader(kSavedGameKind, kSavedGameVersion + 1) + "whatever comes later\n";
    std::filesystem::create_directories(dataFolder_);
    WriteFile(DataFile(kSavedGameFileName), newer);
    CapturedLog log("gridwell.playerdata");
    auto run = Start();
    EXPECT_EQ(run->State().MoveCount, 0);
    // Placing a card and then starting a new game are the two moments when an ordinary kept game
    // would be rewritten or removed. The newer file must come through both unchanged.
    run->Place({3});
    run->Window().Menus().NewGame->trigger();
    EXPECT_EQ(ReadFile(DataFile(kSavedGameFileName)), newer);
    EXPECT_TRUE(told_.empty());
}

// Notes how many cards were on the board when the main window first painted.
class FirstPaintWatch : public QObject {
  public:
    explicit FirstPaintWatch(const GameState& state) : state_(state) {
        // A filter on the application sees events for every widget before the widget does, so the
        // paint is noticed before anything is drawn.
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstPaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    // Stays -1 until a paint is seen, which tells "not painted" apart from "painted with no
    // cards".
    int MovesAtFirstPaint = -1;

  protected:
    // window() leads from any child widget to its top-level window, so a paint of the table or the
    // menu bar counts as well. Only the first paint is recorded, and returning false lets each
    // event go on to its widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && MovesAtFirstPaint < 0 && widget != nullptr &&
            dynamic_cast<MainWindow*>(widget->window()) != nullptr) {
            MovesAtFirstPaint = state_.MoveCount;
        }
        return false;
    }

  private:
    // Refers to the run's live state, so the run must outlive the watch.
    const GameState& state_;
};

TEST_F(PlayerRecord, TheResumedBoardIsDrawnWithTheFirstPaint) {
    ASSERT_TRUE(SavedGameFile(dataFolder_).Write({482, {5, 12, 0, 3, 7}}));
    // Made by hand and not with Start(), since the watch has to be in place between construction
    // and Load(). Being declared second, the watch is also removed before the run ends.
    ProgramRun run(appFolder_);
    FirstPaintWatch watch(run.State());
    run.Load();
    ASSERT_TRUE(run.started);
    EXPECT_EQ(watch.MovesAtFirstPaint, 5) << "-1: never painted; 0: the fresh deal showed first";
}

TEST_F(PlayerRecord, ThreeFinishedGamesOneByReplayShowInStatistics) {
    auto run = Start();
    std::vector<int> totals;
    Results results;
    // Finishes the current game and keeps its own tally from the scores, giving the statistics
    // window something independent to be compared with.
    auto finish = [&] {
        run->PlaceAll();
        const int total = run->program.Game.Result(ResultKind::Player)->Total;
        // The computer may have no result, in which case a default GameResult stands in for it.
        const int computer =
            run->program.Game.Result(ResultKind::Computer).value_or(GameResult{}).Total;
        totals.push_back(total);
        // The conditional picks the counter to increment: 50 against 45 adds a win, 45 against 45
        // a tie, 40 against 45 a loss.
        ++(total > computer ? results.Wins : total == computer ? results.Ties : results.Losses);
    };
    // Undoing and placing again within a game does not count it twice.
    run->Place({0, 1});
    // Leaves one card on the board, and finish() fills the remaining squares.
    run->Window().UndoLastMove();
    finish();
    run->Window().Menus().NewGame->trigger();
    finish();
    run->Window().Menus().Replay->trigger();
    finish();

    // A High Scores window a game opened waits for the player's answer first.
    QCoreApplication::processEvents();
    if (auto* scores = FindChildWindow<HighScoresDialog>(run->Window())) {
        QTest::keyClick(scores, Qt::Key_Escape);
    }
    // Key shortcuts work only in the active window, and another window may have taken the focus.
    run->Window().activateWindow();
    QCoreApplication::processEvents();
    QTest::keyClick(&run->Window(), Qt::Key_T, Qt::ControlModifier);
    frmStatistics* statistics = run->StatisticsWindow();
    ASSERT_NE(statistics, nullptr);
    EXPECT_TRUE(statistics->isVisible());
    // The game dealt at start-up, the new one and the replay each count as a start.
    EXPECT_EQ(statistics->FigureLabel("Games started")->text(), "3");
    EXPECT_EQ(statistics->FigureLabel("Games finished")->text(), "3");
    const int sum = totals[0] + totals[1] + totals[2];
    // Dividing by 3.0 keeps the fraction that integer division would drop: a sum of 124 shows as
    // 41.3.
    EXPECT_EQ(statistics->FigureLabel("Average total")->text(), QString::number(sum / 3.0, 'f', 1));
    EXPECT_EQ(statistics->FigureLabel("Best total")->text(),
              QString::number(*std::max_element(totals.begin(), totals.end())));
    EXPECT_EQ(statistics->FigureLabel("Latest total")->text(), QString::number(totals[2]));
    // The test's preferences set the computer at Beginner.
    EXPECT_EQ(statistics->ResultsLabel(0)->text().toStdString(),
              std::to_string(results.Wins) + " won, " + std::to_string(results.Ties) + " tied, " +
                  std::to_string(results.Losses) + " lost");
    // Results are kept by strength, so games against one strength must leave the others at zero.
    EXPECT_EQ(statistics->ResultsLabel(3)->text(), "0 won, 0 tied, 0 lost");
    EXPECT_EQ(run->Statistics().Figures().Recent.size(), 3u);

    QTest::keyClick(statistics, Qt::Key_Escape);
    EXPECT_FALSE(statistics->isVisible());
    EXPECT_TRUE(told_.empty());
}

TEST_F(PlayerRecord, StatisticsOutliveTheRun) {
    {
        auto first = Start();
        // A finished game is not kept for resuming, so the next run deals a new one and the starts
        // come to two.
        first->PlaceAll();
    }
    auto second = Start();
    second->Window().Menus().Statistics->trigger();
    frmStatistics* statistics = second->StatisticsWindow();
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(statistics->FigureLabel("Games finished")->text(), "1");
    EXPECT_EQ(statistics->FigureLabel("Games started")->text(), "2") << "this run's game too";
}

TEST_F(PlayerRecord, AnUnreadableStatisticsFileIsMovedAsideAndReportedOnce) {
    std::filesystem::create_directories(dataFolder_);
    // Breaks off after the word "started", before its figure.
    WriteFile(DataFile(kStatisticsFileName), "gridwell-statistics 1\nstarted");
    auto run = Start();
    EXPECT_TRUE(told_.empty()) << "not at start-up";
    run->PlaceAll();
    // A second finished game gives the program another chance to report the file, which it must
    // not take.
    run->Window().Menus().Replay->trigger();
    run->PlaceAll();
    QCoreApplication::processEvents();  // the boxes wait for the placement to be shown
    ASSERT_EQ(told_.size(), 1u);
    EXPECT_TRUE(told_[0].Text.contains(".unreadable")) << told_[0].Text.toStdString();
    EXPECT_EQ(ReadFile(DataFile(kStatisticsFileName) + ".unreadable"),
              "gridwell-statistics 1\nstarted");
    // Counting goes on from zero after the bad file is moved, and both games are in it.
    EXPECT_EQ(run->Statistics().Figures().Finished, 2);
}

struct ResetCase {
    const char* name;
    QMessageBox::StandardButton answer;
    // The figure expected after the answer, in the window at once and again in the next run.
    const char* finished;
};

class StatisticsReset : public PlayerRecord, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(StatisticsReset, ClearsOnlyWhenConfirmed) {
    auto run = Start();
    run->PlaceAll();
    run->Window().Menus().Statistics->trigger();
    frmStatistics* statistics = run->StatisticsWindow();
    ASSERT_NE(statistics, nullptr);
    std::vector<std::string> asked;
    // Takes over from the fixture's handler for the rest of the test, so that the question can be
    // answered with Yes or No.
    ScopedMessageBoxAnswer answer([&](const MessageBoxRequest& request) {
        asked.push_back(request.Text.toStdString());
        return GetParam().answer;
    });
    statistics->cmdReset->click();
    // Comparing the whole list also checks that the question was asked exactly once.
    EXPECT_EQ(asked, std::vector<std::string>{kResetStatisticsPrompt});
    EXPECT_EQ(statistics->FigureLabel("Games finished")->text(), GetParam().finished);
    // Ends the run so that the next one reads the figures from disk. The statistics pointer must
    // not be used after this.
    run.reset();
    auto again = Start();
    EXPECT_EQ(std::to_string(again->Statistics().Figures().Finished), GetParam().finished)
        << "as written";
}

INSTANTIATE_TEST_SUITE_P(Record, StatisticsReset,
                         ::testing::Values(ResetCase{"Yes", QMessageBox::Yes, "0"},
                                           ResetCase{"No", QMessageBox::No, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Under a real X server, through the keys: five cards, Ctrl+Q, a new start
// with the same game and cards, Ctrl+Z taking the fifth back.
TEST_F(PlayerRecord, FiveCardsCtrlQAndBackWithTheKeys) {
    // Kept outside the block, as the first run is gone when the second is compared with it.
    int32_t game = 0;
    {
        auto first = Start();
        first->Window().activateWindow();
        // A real X server activates the window a round trip later; the
        // shortcuts wait for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&first->Window()));
        first->Place(kFiveSquares);
        game = first->State().GameNumber;
        QTest::keyClick(&first->Window(), Qt::Key_Q, Qt::ControlModifier);
        // The window can still be asked because EndProgram does nothing in these runs.
        EXPECT_TRUE(first->Window().IsShuttingDown()) << "Ctrl+Q left";
    }
    auto second = Start();
    second->Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second->Window()));
    EXPECT_EQ(second->Window().windowTitle().toStdString(), TitleFor(game));
    EXPECT_EQ(second->Placed(), kFiveSquares);
    QTest::keyClick(&second->Window(), Qt::Key_Z, Qt::ControlModifier);
    // The four squares 5, 12, 0, 3 must remain in their order, with only the final 7 taken back.
    EXPECT_EQ(second->Placed(),
              std::vector<GridPosition>(kFiveSquares.begin(), kFiveSquares.end() - 1));
    EXPECT_FALSE(second->program.Game.IsSquareFilled(kFiveSquares.back()));
}

}  // namespace
}  // namespace gridwell
