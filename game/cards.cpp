#include "game/cards.h"

namespace gridwell {

std::string RankLabel(Rank rank) {
    switch (rank) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            if (rank >= 2 && rank <= 10) {
                return std::to_string(rank);
            }
            return {};
    }
}

LookupTables BuildLookupTables() {
    LookupTables tables;
    for (GridPosition p = 0; p < kSquares; ++p) {
        tables.squareTable[p] = {ColumnOf(p), RowOf(p)};
    }
    for (CardCode c = 0; c < kCardsInDeck; ++c) {
        tables.cardTable[c] = {RankOf(c), SuitCodeOf(c)};
    }
    return tables;
}

}  // namespace gridwell
