#include "engine/engine.h"

#include <type_traits>
#include <utility>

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

std::optional<int16_t> Engine::PlayTrial(const std::atomic<bool>& running) {
    random_.ReseedFromClock();
    ShuffleSearchOrder();
    int16_t total = 0;
    for (GridPosition square : SearchOrder) {
        if (!running.load(std::memory_order_relaxed)) {
            return std::nullopt;
        }
        total = PlaceEngineCard(square);
    }
    return total;
}

void Engine::CountCard(HandTally& rowTally, HandTally& columnTally, gridwell::Rank rank,
                       SuitCode suit) {
    // Each call gets a variable of its own: the library is handed its address.
    int16_t value = rank;
    functions_.IncrementCount(rowTally.Data(), &value);
    value = rank;
    functions_.IncrementCount(columnTally.Data(), &value);
    value = suit;
    functions_.IncrementCount(rowTally.Data(), &value);
    value = suit;
    functions_.IncrementCount(columnTally.Data(), &value);
}

int16_t Engine::PlaceEngineCard(GridPosition square) {
    const CardCode card = EngineDeck[EngineCardIndex];
    EngineBoard[square] = card;
    const SquareInfo where = tables_.squareTable[square];
    const CardInfo what = tables_.cardTable[card];
    const HandCard handCard{what.rank, SuitGlyphOf(what.suitCode)};

    RowCardCount[where.row] += 1;
    RowHandCards[where.row][RowCardCount[where.row]] = handCard;
    ColumnCardCount[where.column] += 1;
    ColumnHandCards[where.column][ColumnCardCount[where.column]] = handCard;

    MoveCount += 1;
    EngineMoves[MoveCount] = {where.row, where.column, square, card, what.rank, what.suitCode};
    CountCard(RowTally[where.row], ColumnTally[where.column], what.rank, what.suitCode);

    EngineCardIndex += 1;
    if (EngineCardIndex != kSquares) {
        return 0;
    }
    return CompleteTrial();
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
        CountCard(RowTally[i], ColumnTally[i], StarterRank, StarterSuit);
    }

    const CardCode jack = NobsJackOf(StarterSuit);
    for (GridPosition p = 0; p < kSquares; ++p) {
        if (EngineBoard[p] == jack) {
            NobsColumn = tables_.squareTable[p].column;
            NobsRow = tables_.squareTable[p].row;
        }
    }

    int total = 0;
    for (int16_t i = 1; i <= kHands; ++i) {
        total += ScoreEngineHand(HandKind::Row, i);
        total += ScoreEngineHand(HandKind::Column, i);
    }
    if (StarterRank == kJack) {
        total += kJackStarterPoints;
    }
    return static_cast<int16_t>(total);
}

int16_t Engine::ScoreEngineHand(HandKind kind, int16_t index) {
    const bool row = kind == HandKind::Row;
    const HandCardSlots& cards = row ? RowHandCards[index] : ColumnHandCards[index];
    std::array<int16_t, kHandSlots> ranks = {cards[1].Rank, cards[2].Rank, cards[3].Rank,
                                             cards[4].Rank, cards[5].Rank};
    // The library may write into what it is given; the hand's own tally is
    // never exposed to that.
    HandTally tally = row ? RowTally[index] : ColumnTally[index];
    int16_t starterSuit = StarterSuit;
    int16_t points = functions_.GetPreNibsTotal(ranks.data(), tally.Data(), &starterSuit);
    if (NobsRow != 0 && index == (row ? NobsRow : NobsColumn)) {
        points = static_cast<int16_t>(points + 1);
    }
    return points;
}

void Engine::ShuffleSearchOrder() {
    for (int pass = 0; pass < 2; ++pass) {
        for (int j = 0; j < kSquares; ++j) {
            const auto r = static_cast<int>(random_.Draw() * 16.0f);
            std::swap(SearchOrder[j], SearchOrder[r]);
        }
    }
}

void Engine::ResetEngine(bool redeal) {
    static const EngineTrial kFresh{};
    static_cast<EngineTrial&>(*this) = kFresh;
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
    for (int k = 1; k <= kMoves; ++k) {
        solution[k] = EngineMoves[k].Position;
    }
    return solution;
}

}  // namespace gridwell
