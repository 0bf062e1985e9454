// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's working copy of one game and the steps of one trial.
//
// It has the shapes of the player's model (the same tallies, hand cards, move
// records, numbered from 1 the same way) but is a separate instance, so a
// search never touches the board the player plays on. Hands are counted only
// through the scoring library's two functions, called in a fixed order: for
// each placed card IncrementCount on the row tally with the rank, the column
// tally with the rank, the row tally with the suit code, the column tally with
// the suit code; for the starter the same four calls for hand 1, 2, 3 and 4;
// then GetPreNibsTotal for Row 1, Column 1, ..., Row 4, Column 4. That is 80
// and 8 calls per trial (16 cards and the starter in 4 hands, 4 calls each).
//
// Placing card by card fills all of those shapes; the search's own trial
// keeps only what the library is given, since nobody shows it.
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

// What a trial placed card by card (PlaceEngineCard) fills in, all of it
// emptied by ResetEngine. Kept together so that emptying it is one copy from
// a fresh instance.
struct EngineTrial {
    BoardCards EngineBoard{};
    int16_t EngineCardIndex = 0;  // cards placed in this trial; the next is EngineDeck[it]
    HandTallies RowTally{};
    HandTallies ColumnTally{};
    HandCardLists RowHandCards{};
    HandCardLists ColumnHandCards{};
    HandCardCounts RowCardCount{};
    HandCardCounts ColumnCardCount{};
    int16_t MoveCount = 0;
    gridwell::Rank StarterRank = 0;  // 0 until a trial is complete
    SuitCode StarterSuit = 0;
    int16_t NobsRow = 0;  // the square of the jack of the starter's suit; 0 when not on the board
    int16_t NobsColumn = 0;
};

class Engine : public EngineTrial {
  public:
    // The clock is the one the generator is reseeded from before each trial;
    // tests pass a fixed one to make searches repeatable.
    explicit Engine(TallyxFunctions functions, Random::ClockSource clock = &TrialClockNanoseconds);

    int32_t GameNumber = 0;        // the deal ResetEngine(true) derives
    Deck EngineDeck{};             // equals the player's DeckOrder for GameNumber
    MoveLogEntries EngineMoves{};  // moves 1..MoveCount of the trial
    SearchOrderEntries SearchOrder{};

    // One trial as a search runs it: reseed the generator from the clock,
    // ShuffleSearchOrder, place the sixteen cards in that order (card k of
    // the deal on square SearchOrder[k]). The total, or nothing when
    // `running` was found clear before a placement. The same library calls
    // in the same order as PlaceEngineCard makes, but on tallies of its own:
    // neither EngineTrial's fields nor EngineMoves are read or written, so no
    // reset is needed between trials. PlacedSolution gives the arrangement.
    std::optional<int16_t> PlayTrial(const std::atomic<bool>& running);
    // Places the next card of the deal on `square` (which must be empty in
    // this trial). After the sixteenth card the starter joins every hand and
    // the return value is the arrangement's total: the eight hands with their
    // right jacks, and 2 when the starter is a jack. Before that it is 0.
    int16_t PlaceEngineCard(GridPosition square);
    // One complete hand's points with its right jack (not the jack starter's 2).
    int16_t ScoreEngineHand(HandKind kind, int16_t index);
    // ShuffleSearchOrderTwice with this engine's generator.
    void ShuffleSearchOrder() { ShuffleSearchOrderTwice(SearchOrder, random_); }
    // Empties the board, the tallies, the hands and the starter; with redeal
    // also derives EngineDeck from GameNumber. The next trial starts at card 0.
    void ResetEngine(bool redeal);
    // SearchOrder = 0, 1, ..., 15.
    void ResetSearchOrder();
    // Entry k (1..16): the square of the k-th card of the trial just played
    // or being placed; 0 for a card not placed since ResetEngine.
    Solution PlacedSolution() const;

    Random& Generator() { return random_; }

  private:
    // PlaceEngineCard without the starter: records the card and counts it.
    void PlaceAndCount(GridPosition square);
    // ScoreEngineHand for a row (true) or a column.
    int16_t CountHand(bool row, int16_t index);
    void CountCard(IncrementCountFunction increment, char* rowTally, char* columnTally,
                   gridwell::Rank rank, SuitCode suit);
    // The first k (0..15) with EngineDeck[k] == card; 16 when there is none.
    int DeckIndexOf(CardCode card) const;
    int16_t CompleteTrial();

    TallyxFunctions functions_;
    LookupTables tables_;
    SearchOrderEntries placed_{};  // by the card's place in the deal
    Random random_;
};

}  // namespace gridwell
