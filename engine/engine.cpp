// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine.h"

#include <algorithm>
#include <cassert>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#define GRIDWELL_SSE2 1
#endif

namespace gridwell {

// Emptying a trial is then a plain copy.
static_assert(std::is_trivially_copyable_v<EngineTrial>);

namespace {

constexpr gridwell::Rank kJack = 11;
constexpr int16_t kJackStarterPoints = 2;

}  // namespace

Engine::Engine(TallyxFunctions functions, Random::ClockSource clock)
    : functions_(functions), tables_(BuildLookupTables()), random_(clock) {
    ResetSearchOrder();
}

// Always inlined, with CountCard: in PlayTrial's loop the compiler then keeps
// what the loop needs in registers across the library calls (about a
// twentieth of a trial).
[[gnu::always_inline]] inline void Engine::PlaceAndCount(GridPosition square) {
    // Everything is recorded before the library is called, so nothing has to
    // be read back from this object afterwards.
    const int16_t cardIndex = EngineCardIndex;
    const CardCode card = EngineDeck[cardIndex];
    const SquareInfo where = tables_.squareTable[square];
    const CardInfo what = tables_.cardTable[card];
    const HandCard handCard{what.rank, SuitGlyphOf(what.suitCode)};

    EngineBoard[square] = card;
    const int16_t rowSlot = ++RowCardCount[where.row];
    RowHandCards[where.row][rowSlot] = handCard;
    const int16_t columnSlot = ++ColumnCardCount[where.column];
    ColumnHandCards[where.column][columnSlot] = handCard;
    const int16_t move = ++MoveCount;
    placed_[cardIndex] = square;
    EngineMoves[move] = {where.row, where.column, square, card, what.rank, what.suitCode};
    EngineCardIndex = static_cast<int16_t>(cardIndex + 1);

    CountCard(functions_.IncrementCount, RowTally[where.row].Data(),
              ColumnTally[where.column].Data(), what.rank, what.suitCode);
}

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
    int total = starter.rank == kJack ? kJackStarterPoints : 0;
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

int16_t Engine::PlaceEngineCard(GridPosition square) {
    assert(square >= 0 && square < kSquares && EngineCardIndex < kSquares);
    PlaceAndCount(square);
    return EngineCardIndex == kSquares ? CompleteTrial() : 0;
}

int16_t Engine::ScoreEngineHand(HandKind kind, int16_t index) {
    return CountHand(kind == HandKind::Row, index);
}

// Always inlined into CompleteTrial, like the placements into PlayTrial.
[[gnu::always_inline]] inline int16_t Engine::CountHand(bool row, int16_t index) {
    const HandCardSlots& cards = row ? RowHandCards[index] : ColumnHandCards[index];
    std::array<int16_t, kHandSlots> ranks = {cards[1].Rank, cards[2].Rank, cards[3].Rank,
                                             cards[4].Rank, cards[5].Rank};
    // The library may write into what it is given; the hand's own tally is
    // never exposed to that.
    HandTally tally = row ? RowTally[index] : ColumnTally[index];
    int16_t starterSuit = StarterSuit;
    int16_t points = functions_.GetPreNibsTotal(ranks.data(), tally.Data(), &starterSuit);
    // Nobs squares are 0 when the jack is not on the board: no hand has index 0.
    return static_cast<int16_t>(points + (index == (row ? NobsRow : NobsColumn) ? 1 : 0));
}

int16_t Engine::CompleteTrial() {
    const CardCode starter = EngineDeck[kSquares];
    EngineBoard[kHandSquare] = starter;
    StarterRank = tables_.cardTable[starter].rank;
    StarterSuit = tables_.cardTable[starter].suitCode;
    const HandCard starterCard{StarterRank, SuitGlyphOf(StarterSuit)};
    for (int16_t i = 1; i <= kHands; ++i) {
        RowHandCards[i][kHandSlots] = starterCard;
        ColumnHandCards[i][kHandSlots] = starterCard;
        CountCard(functions_.IncrementCount, RowTally[i].Data(), ColumnTally[i].Data(), StarterRank,
                  StarterSuit);
    }

    // Found through the deal, not the board: where the jack lies changes from
    // trial to trial, but its place in the deck does not, so this loop's
    // branches are the same every trial.
    const CardCode jack = NobsJackOf(StarterSuit);
    for (int k = 0; k < kSquares; ++k) {
        if (EngineDeck[k] == jack) {
            NobsRow = EngineMoves[k + 1].Row;
            NobsColumn = EngineMoves[k + 1].Column;
        }
    }

    int total = 0;
    for (int16_t i = 1; i <= kHands; ++i) {
        total += CountHand(true, i);
        total += CountHand(false, i);
    }
    if (StarterRank == kJack) {
        total += kJackStarterPoints;
    }
    return static_cast<int16_t>(total);
}

void Engine::ResetEngine(bool redeal) {
    static const EngineTrial kFresh{};
    static_cast<EngineTrial&>(*this) = kFresh;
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
