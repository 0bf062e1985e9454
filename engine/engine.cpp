// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#define GRIDWELL_SSE2 1
#endif

namespace gridwell {

Engine::Engine(TallyxFunctions functions, Random::ClockSource clock)
    : functions_(functions), tables_(BuildLookupTables()), random_(clock) {
    ResetSearchOrder();
}

// Always inlined: in the trial's loop the compiler then keeps what the loop
// needs in registers across the library calls (about a twentieth of a trial).
[[gnu::always_inline]] inline void Engine::CountCard(IncrementCountFunction increment,
                                                     char* rowTally, char* columnTally,
                                                     gridwell::Rank rank, SuitCode suit) {
    // The library is handed the address of a variable set afresh before each
    // call, never of the engine's own fields.
    int16_t value = rank;
    increment(rowTally, &value);
    value = rank;
    increment(columnTally, &value);
    value = suit;
    increment(rowTally, &value);
    value = suit;
    increment(columnTally, &value);
}

std::optional<int16_t> Engine::PlayTrial(const std::atomic<bool>& running) {
    random_.ReseedFromClock();
    ShuffleSearchOrder();
    return PlaySearchOrder(running);
}

std::optional<int16_t> Engine::PlaySearchOrder(const std::atomic<bool>& running) {
    placed_ = SearchOrder;

    // Hands 0..3 are rows 1..4, 4..7 columns 1..4. Only what the library is
    // given is kept: a trial nobody shows needs no board, glyphs or moves.
    constexpr int kTrialHands = 2 * kHands;
    static const std::array<HandTally, kTrialHands> kFreshTallies{};
    std::array<HandTally, kTrialHands> tallies = kFreshTallies;
    std::array<std::array<int16_t, kHandSlots>, kTrialHands> ranks;
    // Where each hand's next rank goes: one pointer per hand is fewer
    // steps than a count and an index.
    std::array<int16_t*, kTrialHands> nextRank;
    for (int i = 0; i < kTrialHands; ++i) {
        nextRank[i] = ranks[i].data();
    }

    const CardInfo starter = tables_.cardTable[EngineDeck[kSquares]];
    // The library is read once: through the tallies it could reach this
    // object, so a member would be read again after every call.
    const IncrementCountFunction increment = functions_.IncrementCount;
    // Each card's bookkeeping sits right before its four calls, so the
    // processor does it while it waits on the calls; worked out in a pass of
    // its own before the first call, it came on top of them (400 ns a trial
    // against 330). Unrolled, every card's entries are at fixed places.
#pragma GCC unroll 16
    for (int k = 0; k < kSquares; ++k) {
        if (!running.load(std::memory_order_relaxed)) {
            return std::nullopt;
        }
        const CardInfo what = tables_.cardTable[EngineDeck[k]];
        // Squares go row by row from the top left; worked out, not looked
        // up, the hands need no widening of a table's entries.
        const auto square = static_cast<unsigned>(SearchOrder[k]);
        const unsigned row = square / kHands;
        const unsigned column = kHands + square % kHands;
        *nextRank[row]++ = what.rank;
        *nextRank[column]++ = what.rank;
        CountCard(increment, tallies[row].Data(), tallies[column].Data(), what.rank, what.suitCode);
    }

    for (int i = 0; i < kHands; ++i) {
        ranks[i][kHandSlots - 1] = starter.rank;
        ranks[i + kHands][kHandSlots - 1] = starter.rank;
        CountCard(increment, tallies[i].Data(), tallies[i + kHands].Data(), starter.rank,
                  starter.suitCode);
    }

    // The right jack's place in the deal is the same in every trial; only
    // its square changes, so it is looked up once here instead of being
    // compared card by card in the loop above.
    const int jackIndex = DeckIndexOf(NobsJackOf(starter.suitCode));
    const SquareInfo nobs =
        jackIndex < kSquares ? tables_.squareTable[SearchOrder[jackIndex]] : SquareInfo{};

    // Each hand's ranks and tally go to the library once and are not read
    // again, so it gets them without a copy.
    const GetPreNibsTotalFunction handTotal = functions_.GetPreNibsTotal;
    int total = starter.rank == kJack ? kHeelsPoints : 0;
    for (int i = 0; i < kHands; ++i) {
        int16_t starterSuit = starter.suitCode;
        total += handTotal(ranks[i].data(), tallies[i].Data(), &starterSuit);
        total += i + 1 == nobs.row ? 1 : 0;
        starterSuit = starter.suitCode;
        total += handTotal(ranks[i + kHands].data(), tallies[i + kHands].Data(), &starterSuit);
        total += i + 1 == nobs.column ? 1 : 0;
    }
    return static_cast<int16_t>(total);
}

int Engine::DeckIndexOf(CardCode card) const {
#ifdef GRIDWELL_SSE2
    // Sixteen compares at once; a loop would cost as much as the card's
    // place in the deal.
    static_assert(sizeof(CardCode) == 2);
    const __m128i wanted = _mm_set1_epi16(card);
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(EngineDeck.data()));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(EngineDeck.data() + 8));
    const __m128i equal =
        _mm_packs_epi16(_mm_cmpeq_epi16(low, wanted), _mm_cmpeq_epi16(high, wanted));
    const auto found = static_cast<unsigned>(_mm_movemask_epi8(equal));
    return found == 0 ? kSquares : __builtin_ctz(found);
#else
    int k = 0;
    while (k < kSquares && EngineDeck[k] != card) {
        ++k;
    }
    return k;
#endif
}

void Engine::ResetEngine(bool redeal) {
    placed_.fill(0);
    if (redeal) {
        EngineDeck = DeckFromGameNumber(GameNumber, random_);
    }
}

void Engine::ResetSearchOrder() {
    for (GridPosition p = 0; p < kSquares; ++p) {
        SearchOrder[p] = p;
    }
}

Solution Engine::PlacedSolution() const {
    Solution solution{};
    std::copy(placed_.begin(), placed_.end(), solution.begin() + 1);
    return solution;
}

}  // namespace gridwell
