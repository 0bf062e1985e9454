// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's working copy of one game and the steps of one trial.
//
// It holds its own copy of the deal, so a search never touches the board the
// player plays on. Hands are counted only
// through the scoring library's two functions, called in a fixed order: for
// each placed card IncrementCount on the row tally with the rank, the column
// tally with the rank, the row tally with the suit code, the column tally with
// the suit code; for the starter the same four calls for hand 1, 2, 3 and 4;
// then GetPreNibsTotal for Row 1, Column 1, ..., Row 4, Column 4. That is 80
// and 8 calls per trial (16 cards and the starter in 4 hands, 4 calls each).
//
// An Engine belongs to one thread at a time: the worker of the search that
// owns it while that search runs.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

#include "engine/search_order_shuffle.h"
#include "engine/tallyx_functions.h"
#include "engine/trial_clock.h"
#include "game/cards.h"
#include "game/deal.h"
#include "game/game_state.h"
#include "game/random.h"
#include "scoring/hand_scorer.h"

namespace gridwell {

inline constexpr int kIncrementCallsPerTrial = 16 * 4 + 4 * 4;
inline constexpr int kTotalCallsPerTrial = 8;

class Engine {
  public:
    // The clock is the one the generator is reseeded from before each trial;
    // tests pass a fixed one to make searches repeatable.
    explicit Engine(TallyxFunctions functions, Random::ClockSource clock = &TrialClockNanoseconds);

    int32_t GameNumber = 0;  // the deal ResetEngine(true) derives
    Deck EngineDeck{};       // equals the player's DeckOrder for GameNumber
    SearchOrderEntries SearchOrder{};

    // One trial as a search runs it: reseed the generator from the clock,
    // ShuffleSearchOrder, then PlaySearchOrder.
    std::optional<int16_t> PlayTrial(const std::atomic<bool>& running);
    // Places the sixteen cards in SearchOrder as it stands (card k of the
    // deal on square SearchOrder[k]), then the starter joins every hand. The
    // arrangement's total (the eight hands with their right jacks, and 2 when
    // the starter is a jack), or nothing when `running` was found clear
    // before a placement. Every trial counts on tallies of its own, so no
    // reset is needed between trials. PlacedSolution gives the arrangement.
    std::optional<int16_t> PlaySearchOrder(const std::atomic<bool>& running);
    // ShuffleSearchOrderTwice with this engine's generator.
    void ShuffleSearchOrder() { ShuffleSearchOrderTwice(SearchOrder, random_); }
    // Forgets the last trial's arrangement; with redeal also derives
    // EngineDeck from GameNumber.
    void ResetEngine(bool redeal);
    // SearchOrder = 0, 1, ..., 15.
    void ResetSearchOrder();
    // Entry k (1..16): the square of the k-th card of the trial just played;
    // 0 for every card before the first trial since ResetEngine.
    Solution PlacedSolution() const;

    Random& Generator() { return random_; }

  private:
    void CountCard(IncrementCountFunction increment, char* rowTally, char* columnTally,
                   gridwell::Rank rank, SuitCode suit);
    // The first k (0..15) with EngineDeck[k] == card; 16 when there is none.
    int DeckIndexOf(CardCode card) const;

    TallyxFunctions functions_;
    LookupTables tables_;
    SearchOrderEntries placed_{};  // by the card's place in the deal
    Random random_;
};

}  // namespace gridwell
