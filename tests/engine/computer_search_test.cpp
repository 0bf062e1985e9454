// SPDX-License-Identifier: GPL-3.0-or-later
// Whole searches on their worker threads: budgets, the tie rule, stopping,
// superseding, and results that always match the arrangement they describe.
#include "engine/computer_search.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/strength.h"
#include "tests/support/engine_test_support.h"

namespace gridwell {
namespace {

using namespace testing_support;

// Takes reports in until the search's last one; false on timeout.
bool RunToEnd(ComputerSearch& search) {
    // Polling is what moves the results along: DeliverReport takes the worker's report into
    // Results(), so once this returns true the final figures can be read there.
    return WaitFor([&] { return search.DeliverReport().SearchEnded; });
}

// A search runs one trial more than its limit, so trials is trialLimit + 1: a limit of 5 gives 6
// trials.
struct Budget {
    int16_t strength;
    int32_t trialLimit;
    int64_t trials;
};

class SearchBudget : public ::testing::TestWithParam<Budget> {};

TEST_P(SearchBudget, RunsItsTrialsAndEndsByItself) {
    // The script repeats, so every trial totals 3. A deal without jack points adds nothing to
    // that, and the best score can be compared with the script directly.
    FakeTallyx::Reset({3});
    ComputerSearch search(FakeTallyx::Functions(), nullptr, {&FixedClock});
    int16_t computerStrength = GetParam().strength;
    ASSERT_TRUE(search.StartComputerSearch(GameWithoutJackPoints(), computerStrength));
    computerStrength = kExpert;  // changed from the menu meanwhile: this search keeps its budget
    EXPECT_EQ(search.TrialLimit(), GetParam().trialLimit);
    ASSERT_TRUE(RunToEnd(search));
    EXPECT_FALSE(search.SearchRunning());
    EXPECT_EQ(search.Results().TrialsRun(), GetParam().trials);
    // Exact call counts catch what the reported trial number could hide: a trial begun beyond the
    // budget, or one cut short.
    EXPECT_EQ(FakeTallyx::incrementCalls, kIncrementCallsPerTrial * GetParam().trials);
    EXPECT_EQ(FakeTallyx::totalCalls, kTotalCallsPerTrial * GetParam().trials);
    EXPECT_EQ(search.Results().ComputerBestScore(), 3);
}

INSTANTIATE_TEST_SUITE_P(Strengths, SearchBudget,
                         ::testing::Values(Budget{kBeginner, 5, 6}, Budget{kIntermediate, 25, 26},
                                           Budget{kAdvanced, 300, 301}));

TEST(ComputerSearch, ExpertRunsUntilStopped) {
    FakeTallyx::Reset({1});
    ComputerSearch search(FakeTallyx::Functions(), nullptr, {&FixedClock});
    ASSERT_TRUE(search.StartComputerSearch(GameWithoutJackPoints(), kExpert));
    EXPECT_EQ(search.TrialLimit(), kExpertTrialLimit);
    // Eight total calls make a trial, so this waits for 2000 trials, far beyond the 301 of the
    // Advanced budget.
    ASSERT_TRUE(WaitFor([] { return FakeTallyx::totalCalls >= 8 * 2000; }));
    EXPECT_TRUE(search.SearchRunning());
    search.StopComputerSearch();
    // The search counts as stopped at once, although its worker may still be inside a trial.
    EXPECT_FALSE(search.SearchRunning());
    search.Shutdown();
    // Read after Shutdown, which waits for the worker; before it, the counter could still be
    // moving.
    const int64_t calls = FakeTallyx::incrementCalls;
    // No DeliverReport was called in this test: stopping takes in the worker's latest figures by
    // itself.
    EXPECT_GT(search.Results().TrialsRun(), 0);
    EXPECT_EQ(FakeTallyx::incrementCalls, calls);
}

// Each script has six entries because the Beginner budget used here runs six trials. bestTrial
// counts from 1 and tells which of several equal totals was kept.
struct TieCase {
    std::vector<int16_t> points;  // of trials 1..6
    int16_t best;
    int64_t bestTrial;
};

class TieRule : public ::testing::TestWithParam<TieCase> {};

TEST_P(TieRule, TheFirstTrialQualifiesAndALaterEqualTotalReplaces) {
    FakeTallyx::Reset(GetParam().points);
    ComputerSearch search(FakeTallyx::Functions(), nullptr, {&FixedClock});
    ASSERT_TRUE(search.StartComputerSearch(GameWithoutJackPoints(), kBeginner));
    ASSERT_TRUE(RunToEnd(search));
    EXPECT_EQ(search.Results().ComputerBestScore(), GetParam().best);
    EXPECT_EQ(search.Results().BestTrial(), GetParam().bestTrial);
}

// In {4, 9, 2, 9, 3, 1} trial 2 sets the best to 9 and trial 4 equals it, so trial 4 is kept. With
// all zeros, trial 1 must qualify although the score already starts at 0, and each later tie
// replaces it up to trial 6.
INSTANTIATE_TEST_SUITE_P(Scripts, TieRule,
                         ::testing::Values(TieCase{{0, 0, 0, 0, 0, 0}, 0, 6},
                                           TieCase{{5, 0, 0, 0, 0, 0}, 5, 1},
                                           TieCase{{4, 9, 2, 9, 3, 1}, 9, 4},
                                           TieCase{{1, 2, 3, 4, 5, 6}, 6, 6},
                                           TieCase{{6, 5, 6, 5, 6, 5}, 6, 5}));

TEST(ComputerSearch, AStopInTheMiddleOfATrialDropsThatTrial) {
    FakeTallyx::Reset({2, 7, 4, 9});
    // Three trials, totalling 2, 7 and 4, are complete at this point. The fourth would total 9 and
    // become the best, so a cut trial that was wrongly kept would show in the score.
    FakeTallyx::blockAtCall = kIncrementCallsPerTrial * 3 + 50;  // the fourth trial's 13th card
    ComputerSearch search(FakeTallyx::Functions(), nullptr, {&FixedClock});
    ASSERT_TRUE(search.StartComputerSearch(GameWithoutJackPoints(), kExpert));
    ASSERT_TRUE(WaitFor([] { return FakeTallyx::blocked.load(); }));

    search.StopComputerSearch();
    // Taken while the worker is still blocked, which also shows that the stop does not wait for
    // it.
    const SearchResults stopped = search.Results();
    EXPECT_EQ(stopped.ComputerBestScore(), 7);
    EXPECT_EQ(stopped.BestTrial(), 2);

    // Must come before Shutdown, which waits for the worker and would hang while the fake scorer
    // blocks it.
    FakeTallyx::released = true;
    search.Shutdown();
    // The released worker may still have something to report, but a stopped search takes nothing
    // in.
    EXPECT_FALSE(search.DeliverReport().Applied);
    EXPECT_EQ(FakeTallyx::totalCalls, 8 * 3) << "the cut trial was never counted";
    EXPECT_EQ(search.Results().ComputerSolution(), stopped.ComputerSolution());
    EXPECT_EQ(search.Results().ComputerBestScore(), 7);
}

// The trial numbered stopInTrial is the one cut short, so stopInTrial - 1 trials are complete.
struct StopCase {
    std::vector<int16_t> points;  // of trials 1, 2, ... (repeating)
    int64_t stopInTrial;
    int64_t bestTrial;
};

class TrialsAfterAStop : public ::testing::TestWithParam<StopCase> {};

// Fault guarded: after a stop the results gave the count at the last new
// best, not the trials run since.
TEST_P(TrialsAfterAStop, CountEveryCompleteTrial) {
    FakeTallyx::Reset(GetParam().points);
    // All calls of the earlier trials plus a few more put the block inside trial stopInTrial, not
    // on the boundary before it.
    FakeTallyx::blockAtCall = kIncrementCallsPerTrial * (GetParam().stopInTrial - 1) + 10;
    ComputerSearch search(FakeTallyx::Functions(), nullptr, {&FixedClock});
    ASSERT_TRUE(search.StartComputerSearch(GameWithoutJackPoints(), kExpert));
    ASSERT_TRUE(WaitFor([] { return FakeTallyx::blocked.load(); }));

    search.StopComputerSearch();
    // Checked before the release, while the cut trial is still open, and again after Shutdown to
    // show that its end adds nothing.
    EXPECT_EQ(search.Results().TrialsRun(), GetParam().stopInTrial - 1);
    EXPECT_EQ(search.Results().BestTrial(), GetParam().bestTrial);
    FakeTallyx::released = true;
    search.Shutdown();
    EXPECT_EQ(search.Results().TrialsRun(), GetParam().stopInTrial - 1);
}

// The ten-entry script with 3 as its highest total repeats, so 3 turns up in trials 3, 13, 23 and
// 33; a stop in trial 40 leaves 39 complete trials and 33 as the last tie. With {0} each trial
// ties, so the best is the last complete one, 11.
INSTANTIATE_TEST_SUITE_P(Scripts, TrialsAfterAStop,
                         ::testing::Values(StopCase{{9, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 7, 1},
                                           StopCase{{1, 2, 3, 0, 0, 0, 0, 0, 0, 0}, 40, 33},
                                           StopCase{{0}, 12, 11}));

// The caption shown at the end of a game must be the total of the
// arrangement laid out, however the stop falls.
TEST(ComputerSearch, AfterAStopNothingChangesAndTheScoreIsThatOfTheArrangement) {
    // Real scoring is needed here, since the reported score is compared with a separate count of
    // the arrangement laid out.
    ComputerSearch search(RealTallyx());
    std::mt19937 timing(99);
    for (int round = 0; round < 200; ++round) {
        const int32_t game = 1 + round * 2477;
        ASSERT_TRUE(search.StartComputerSearch(game, kExpert));
        // Waits of 0 to 399 microseconds let the stop fall before the first trial, inside one or
        // between two. The seed fixes the waits, but thread scheduling still varies from run to
        // run.
        std::this_thread::sleep_for(std::chrono::microseconds(timing() % 400));
        search.DeliverReport();
        search.StopComputerSearch();
        const SearchResults stopped = search.Results();
        std::this_thread::sleep_for(std::chrono::microseconds(timing() % 100));
        EXPECT_FALSE(search.DeliverReport().Applied);
        // Even rounds wait for the worker to finish and look once more for a late report. Odd
        // rounds go straight on, so the next search may start while the old worker is still
        // winding down.
        if (round % 2 == 0) {
            search.Shutdown();
            EXPECT_FALSE(search.DeliverReport().Applied);
        }
        ASSERT_EQ(search.Results().ComputerSolution(), stopped.ComputerSolution());
        ASSERT_EQ(search.Results().ComputerBestScore(), stopped.ComputerBestScore());
        // A stop before the first complete trial leaves the arrangement of an earlier round in
        // place, which cannot be scored against this deal.
        if (stopped.TrialsRun() > 0) {
            ASSERT_EQ(LaidOutTotal(game, stopped.ComputerSolution()), stopped.ComputerBestScore())
                << "game " << game;
        }
    }
}

TEST(ComputerSearch, LaidOutTheSolutionScoresExactlyTheBestScore) {
    ComputerSearch search(RealTallyx());
    for (int32_t game = 1; game <= 400; ++game) {
        // The remainder plus 1 stays within 1 to kHighestGameNumber, and the factor spreads the
        // 400 deals over the range.
        const int32_t gameNumber = game * 1249 % kHighestGameNumber + 1;
        ASSERT_TRUE(
            search.StartComputerSearch(gameNumber, game % 8 == 0 ? kIntermediate : kBeginner));
        ASSERT_TRUE(RunToEnd(search));
        ASSERT_EQ(search.Results().EngineDeck(), DeckOf(gameNumber));
        ASSERT_EQ(LaidOutTotal(gameNumber, search.Results().ComputerSolution()),
                  search.Results().ComputerBestScore())
            << "game " << gameNumber;
    }
}

TEST(ComputerSearch, ASupersededSearchNeverWritesResultsOfItsDeal) {
    ComputerSearch search(RealTallyx());
    const int32_t first = 31337;
    const int32_t second = 4242;
    ASSERT_TRUE(search.StartComputerSearch(first, kExpert));
    // Gives the first search time to find results that could leak into the second.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(search.StartComputerSearch(second, kBeginner));
    // Starting a search resets the score and deck at once, before the new worker has delivered
    // anything.
    EXPECT_EQ(search.Results().ComputerBestScore(), 0);
    EXPECT_EQ(search.Results().EngineDeck(), DeckOf(second));
    ASSERT_TRUE(RunToEnd(search));
    // Exactly the Beginner count: trials of the superseded Expert search are not added in.
    EXPECT_EQ(search.Results().TrialsRun(), 6);
    EXPECT_EQ(LaidOutTotal(second, search.Results().ComputerSolution()),
              search.Results().ComputerBestScore());
}

// Counts what the worker tells the user-interface side.
class CountingListener : public SearchListener {
  public:
    void ReportWaiting(uint64_t /*searchId*/, bool searchEnded) override {
        ++wakes;
        endWakes += searchEnded ? 1 : 0;
    }
    // Atomic because the worker's side raises the counters while the test thread polls them.
    std::atomic<int> wakes{0};
    std::atomic<int> endWakes{0};
};

TEST(ComputerSearch, TheListenerIsToldOnceUntilTheReportIsTakenAndAgainAtTheEnd) {
    FakeTallyx::Reset({0});  // every trial ties: a new best each time
    CountingListener listener;
    ComputerSearch search(FakeTallyx::Functions(), &listener, {&FixedClock});
    ASSERT_TRUE(search.StartComputerSearch(GameWithoutJackPoints(), kExpert));
    ASSERT_TRUE(WaitFor([] { return FakeTallyx::totalCalls >= 8 * 3000; }));
    // Some 3000 new bests cause a single wake, since the first report has not been taken yet. This
    // keeps a fast search from flooding the listener.
    EXPECT_EQ(listener.wakes, 1);

    // Taking the report arms the next wake, which the wait below expects as number two.
    const SearchDelivery taken = search.DeliverReport();
    EXPECT_TRUE(taken.BestChanged);
    EXPECT_EQ(search.Results().BestTrial(), search.Results().TrialsRun()) << "always the latest";
    ASSERT_TRUE(WaitFor([&] { return listener.wakes == 2; }));

    search.StopComputerSearch();
    search.Shutdown();
    EXPECT_EQ(listener.endWakes, 1);
    EXPECT_LE(listener.wakes, 4);  // a trial ending as the stop lands may tell once more
}

// Fault guarded: a search nobody could watch kept a whole core busy.
TEST(ComputerSearchPause, HoldsTheSearchBetweenTrialsAndGoesOnFromItsBest) {
    // The highest total, 4, comes in trial 2 and then only repeats, so the best score must read 4
    // both while held and after going on.
    FakeTallyx::Reset({1, 4, 2});
    ComputerSearch search(FakeTallyx::Functions(), nullptr, {&FixedClock});
    ASSERT_TRUE(search.StartComputerSearch(GameWithoutJackPoints(), kExpert));
    ASSERT_TRUE(WaitFor([] { return FakeTallyx::totalCalls >= 8 * 50; }));

    search.Pause();
    // Pause is a request that the worker meets at its next trial boundary. The call counter is
    // steady only once SearchHeld is true.
    ASSERT_TRUE(WaitFor([&] { return search.SearchHeld(); }));
    const int64_t calls = FakeTallyx::incrementCalls;
    EXPECT_EQ(calls % kIncrementCallsPerTrial, 0) << "held in the middle of a trial";
    EXPECT_EQ(FakeTallyx::totalCalls, calls / kIncrementCallsPerTrial * kTotalCallsPerTrial);
    EXPECT_TRUE(search.SearchRunning()) << "paused, not stopped";
    // Delivery works during a pause and must not set the worker going, as the next checks confirm.
    search.DeliverReport();
    EXPECT_EQ(search.Results().ComputerBestScore(), 4) << "the best so far is kept";
    EXPECT_TRUE(search.SearchHeld());
    EXPECT_EQ(FakeTallyx::incrementCalls, calls);

    search.Resume();
    // Waits for about fifty further trials, proof that the worker really went on.
    ASSERT_TRUE(WaitFor([&] { return FakeTallyx::incrementCalls > calls + 80 * 50; }));
    EXPECT_FALSE(search.SearchHeld());
    search.StopComputerSearch();
    // The count carries on from the trials run before the pause instead of starting again.
    EXPECT_GT(search.Results().TrialsRun(), calls / kIncrementCallsPerTrial);
    EXPECT_EQ(search.Results().ComputerBestScore(), 4);
}

// A game started while the window is hidden waits with it, and a strength's
// budget is the same once it goes on.
TEST(ComputerSearchPause, ASearchStartedWhilePausedWaitsForItsFirstTrial) {
    FakeTallyx::Reset({3});
    ComputerSearch search(FakeTallyx::Functions(), nullptr, {&FixedClock});
    // Pausing with no search open is remembered and applies to the search started next.
    search.Pause();
    ASSERT_TRUE(search.StartComputerSearch(GameWithoutJackPoints(), kIntermediate));
    ASSERT_TRUE(WaitFor([&] { return search.SearchHeld(); }));
    EXPECT_EQ(FakeTallyx::incrementCalls, 0);
    EXPECT_FALSE(search.DeliverReport().Applied);

    search.Resume();
    ASSERT_TRUE(RunToEnd(search));
    // The limit of 25 plus one, as without a pause: time spent held uses up none of the budget.
    EXPECT_EQ(search.Results().TrialsRun(), 26);
    EXPECT_EQ(search.Results().ComputerBestScore(), 3);
    EXPECT_FALSE(search.Paused());
}

// Fault guarded: a held worker waited for a Resume that never came, and
// closing the game hung.
TEST(ComputerSearchPause, AStopANewGameOrShutdownEndsAHeldSearch) {
    FakeTallyx::Reset({2});
    ComputerSearch search(FakeTallyx::Functions(), nullptr, {&FixedClock});
    search.Pause();
    ASSERT_TRUE(search.StartComputerSearch(GameWithoutJackPoints(), kExpert));
    ASSERT_TRUE(WaitFor([&] { return search.SearchHeld(); }));
    // Replaces a search whose worker is held. The old worker has to end without a Resume, while
    // the pause carries over to the new one.
    ASSERT_TRUE(search.StartComputerSearch(GameWithoutJackPoints(), kExpert));
    ASSERT_TRUE(WaitFor([&] { return search.SearchHeld(); })) << "the new one is held too";
    search.StopComputerSearch();
    EXPECT_FALSE(search.SearchRunning());
    // A stop leaves the pause in force, so the search started below must not run a trial either.
    EXPECT_TRUE(search.Paused());
    // There is no wait for SearchHeld this time, so Shutdown may meet the worker just before it is
    // held as well as after.
    ASSERT_TRUE(search.StartComputerSearch(GameWithoutJackPoints(), kExpert));
    search.Shutdown();  // hung here when a held worker waited for a Resume
    EXPECT_EQ(FakeTallyx::incrementCalls, 0) << "no held search ran a trial";
    EXPECT_EQ(search.Results().TrialsRun(), 0);
}

TEST(ComputerSearch, WithoutTheScoringFunctionsNothingStarts) {
    // An empty function table makes the start fail cleanly: it returns false and leaves no search
    // running.
    ComputerSearch search(TallyxFunctions{});
    EXPECT_FALSE(search.StartComputerSearch(1, kBeginner));
    EXPECT_FALSE(search.SearchRunning());
    EXPECT_FALSE(search.DeliverReport().Applied);
}

// Drives SearchResults with hand-made reports and no threads, so each rule for accepting a report
// is tested in a fixed order.
TEST(SearchResults, TakeInOnlyTheOpenSearchsReports) {
    SearchResults results;
    SearchReport report;
    report.SearchId = 7;
    report.HasSolution = true;
    report.ComputerSolution[1] = 9;
    report.ComputerBestScore = 20;
    report.BestsFound = 1;
    EXPECT_FALSE(results.Accept(report).Applied) << "no search open";

    results.BeginSearch(8, DeckOf(3));
    EXPECT_FALSE(results.Accept(report).Applied) << "another search's report";

    results.BeginSearch(7, DeckOf(3));
    EXPECT_TRUE(results.Accept(report).BestChanged);
    EXPECT_EQ(results.ComputerBestScore(), 20);

    // BestsFound, not the score, marks a new best: a changed score under the same count is no
    // change. That is how a later trial with an equal total can still be announced as one.
    report.ComputerBestScore = 22;
    EXPECT_FALSE(results.Accept(report).BestChanged) << "the same best again";
    report.BestsFound = 2;
    // One report can carry a new best and the end together, and both must come through. After it
    // the search takes no more, so the third best below is refused.
    report.Ended = true;
    const SearchDelivery last = results.Accept(report);
    EXPECT_TRUE(last.BestChanged && last.SearchEnded);
    report.BestsFound = 3;
    EXPECT_FALSE(results.Accept(report).Applied) << "nothing after the last report";
    EXPECT_EQ(results.ComputerBestScore(), 22);

    // A new search starts at 0 and keeps the old arrangement until its first trial.
    results.BeginSearch(9, DeckOf(4));
    EXPECT_EQ(results.ComputerBestScore(), 0);
    EXPECT_EQ(results.ComputerSolution()[1], 9);
    EXPECT_EQ(results.EngineDeck(), DeckOf(4));
}

// The arrangement kept from an earlier search, or the all-0 one before any,
// is no arrangement of this deal: it must not pass for one.
TEST(SearchResults, HaveASolutionOnlyOnceTheOpenSearchReportedATrial) {
    SearchResults results;
    EXPECT_FALSE(results.HasSolution());
    SearchReport report;
    // HasSolution stays unset here, as in a report sent before any trial was complete.
    report.SearchId = 7;
    results.BeginSearch(7, DeckOf(3));
    results.Accept(report);
    EXPECT_FALSE(results.HasSolution()) << "reports before the first complete trial";

    report.HasSolution = true;
    report.BestsFound = 1;
    ASSERT_TRUE(results.Accept(report).BestChanged);
    EXPECT_TRUE(results.HasSolution());

    // Opening a search withdraws the solution flag even though the old arrangement stays stored.
    results.BeginSearch(8, DeckOf(4));
    EXPECT_FALSE(results.HasSolution()) << "the earlier deal's arrangement";
    results.CloseSearch();
    // The id matches the search just closed, so it is the closing that makes Accept refuse the
    // report, not a wrong id.
    report.SearchId = 8;
    EXPECT_FALSE(results.Accept(report).Applied);
    EXPECT_FALSE(results.HasSolution()) << "nothing reaches closed results";
}

}  // namespace
}  // namespace gridwell
