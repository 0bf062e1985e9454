// SPDX-License-Identifier: GPL-3.0-or-later
// The search as the windows see it: reports arrive on the event loop's
// thread, at most one new best per frame and always the latest, one signal
// when a search ends by itself, and nothing from a stopped or superseded one.
#include "ui/thinking/computer_search_qt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "engine/strength.h"
#include "tests/support/engine_test_support.h"

namespace gridwell {
namespace {

using namespace testing_support;

// Runs ComputerSearchQt under a live event loop and checks which signals arrive, when they arrive
// and what Results holds afterwards. One test lets the real engine finish; the other two use a
// fake whose trials all tie, so every trial is a new best and BestTrial must equal TrialsRun.
// Signals need the loop, so each test waits through QTest or a QSignalSpy, and then waits again to
// catch a signal that should not come.
class ComputerSearchQtTest : public ::testing::Test {
  protected:
    // Qt allows one application object per process, so an existing one is kept.
    static void SetUpTestSuite() {
        if (QCoreApplication::instance() == nullptr) {
            app_ = new QCoreApplication(argc_, argv_);
        }
    }

    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // have static storage.
    static inline int argc_ = 1;
    static inline char name_[] = "engine_qt_tests";
    static inline char* argv_[] = {name_, nullptr};
    static inline QCoreApplication* app_ = nullptr;
};

TEST_F(ComputerSearchQtTest, ASearchThatSpendsItsBudgetSignalsItsEndOnce) {
    ComputerSearchQt search(RealTallyx());
    QSignalSpy bests(&search, &ComputerSearchQt::BestSolutionChanged);
    QSignalSpy ends(&search, &ComputerSearchQt::SearchEnded);
    const int32_t game = 271828;
    ASSERT_TRUE(search.StartComputerSearch(game, kIntermediate));
    // The wait is only a ceiling and returns at the first end; the 50 ms after it give a second
    // one time to show up.
    ASSERT_TRUE(ends.wait(120000));
    QTest::qWait(50);
    EXPECT_EQ(ends.count(), 1);
    EXPECT_GE(bests.count(), 1);
    EXPECT_FALSE(search.SearchRunning());
    EXPECT_EQ(search.Results().TrialsRun(), 26);
    // Scores the grid afresh from the game number, so the reported best must belong to the
    // reported solution.
    EXPECT_EQ(LaidOutTotal(game, search.Results().ComputerSolution()),
              search.Results().ComputerBestScore());
}

TEST_F(ComputerSearchQtTest, NewBestsComeAtMostOncePerFrameAndAlwaysTheLatest) {
    FakeTallyx::Reset({0});  // every trial ties: a new best each time
    ComputerSearchQt search(FakeTallyx::Functions(), {&FixedClock});
    search.SetFrameInterval(std::chrono::milliseconds(100));
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> arrivals;
    // Connected without a context object, the lambda runs on the emitting thread. The vector has
    // no lock and relies on that being the test's own thread.
    QObject::connect(&search, &ComputerSearchQt::BestSolutionChanged,
                     [&] { arrivals.push_back(clock.nsecsElapsed()); });

    ASSERT_TRUE(search.StartComputerSearch(GameWithoutJackPoints(), kExpert));
    QTest::qWait(700);
    // Taken before the stop, so a signal sent while stopping counts neither against the limit nor
    // in the spacing.
    const size_t whileRunning = arrivals.size();
    search.StopComputerSearch();
    const SearchResults stopped = search.Results();

    EXPECT_GE(whileRunning, 2u);
    // 700 ms hold seven frames of 100 ms, plus one signal at the start: at most 8.
    EXPECT_LE(whileRunning, 700u / 100u + 1u);
    for (size_t i = 1; i < whileRunning; ++i) {
        EXPECT_GE(arrivals[i] - arrivals[i - 1], 100'000'000) << "signal " << i;
    }
    // With 8 signals this asks for at least 72 calls of the fake, so the search did far more work
    // than it signalled.
    EXPECT_GT(FakeTallyx::totalCalls / 8, static_cast<int64_t>(whileRunning));
    EXPECT_EQ(stopped.BestTrial(), stopped.TrialsRun()) << "the latest best, ties included";

    const size_t atStop = arrivals.size();
    // Three frames long, enough for a delivery still pending at the stop to give itself away.
    QTest::qWait(300);
    EXPECT_EQ(arrivals.size(), atStop);
    EXPECT_EQ(search.Results().ComputerSolution(), stopped.ComputerSolution());
    EXPECT_EQ(search.Results().BestTrial(), stopped.BestTrial());
}

TEST_F(ComputerSearchQtTest, ASupersededSearchIsNeverShown) {
    FakeTallyx::Reset({0});
    ComputerSearchQt search(FakeTallyx::Functions(), {&FixedClock});
    search.SetFrameInterval(std::chrono::milliseconds(200));
    QSignalSpy ends(&search, &ComputerSearchQt::SearchEnded);

    ASSERT_TRUE(search.StartComputerSearch(31, kExpert));
    QTest::qWait(50);  // its next delivery is now waiting for the frame
    const int32_t next = GameWithoutJackPoints();
    // Started without stopping the first search, so this call itself has to drop the delivery that
    // is waiting.
    ASSERT_TRUE(search.StartComputerSearch(next, kBeginner));
    ASSERT_TRUE(ends.wait(120000));
    // Two frames of 200 ms, in which a late report of the first search would overwrite the deck
    // and the counts checked below.
    QTest::qWait(400);

    EXPECT_EQ(ends.count(), 1);
    EXPECT_EQ(search.Results().EngineDeck(), DeckOf(next));
    EXPECT_EQ(search.Results().TrialsRun(), 6);
    EXPECT_EQ(search.Results().BestTrial(), 6);
}

}  // namespace
}  // namespace gridwell
