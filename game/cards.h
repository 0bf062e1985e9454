// SPDX-License-Identifier: GPL-3.0-or-later
// Cards, squares and their small conversions.
//
// A card code is 0..51, (rank - 1) * 4 + suit index, with suits in the order
// clubs, diamonds, hearts, spades. A suit code is suit index + 15 because that
// is the character position at which a hand tally counts the suit; a suit
// glyph is suit code + 152, the suit's character in the Symbol font. These
// numbers cross into the scoring library and the card image library, so they
// are part of the game's contract, not an internal choice.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/gdi/symbol_font.h"

namespace gridwell {

using CardCode = int16_t;      // 0..51
using Rank = int16_t;          // 1..13
using SuitCode = int16_t;      // 15..18
using SuitGlyph = int16_t;     // 167..170
using GridPosition = int16_t;  // 0..15, row by row from the top left

inline constexpr int kCardsInDeck = 52;
inline constexpr int kSquares = 16;
inline constexpr SuitCode kClubs = 15;
inline constexpr SuitCode kDiamonds = 16;
inline constexpr SuitCode kHearts = 17;
inline constexpr SuitCode kSpades = 18;
inline constexpr Rank kJack = 11;
// A jack turned as the starter scores this for the dealer, once for the board.
inline constexpr int16_t kHeelsPoints = 2;

constexpr Rank RankOf(CardCode card) {
    return static_cast<Rank>(card / 4 + 1);
}
constexpr SuitCode SuitCodeOf(CardCode card) {
    return static_cast<SuitCode>(card % 4 + 15);
}
constexpr SuitGlyph SuitGlyphOf(SuitCode suit) {
    return static_cast<SuitGlyph>(gdi::kSymbolFirstSuit + (suit - kClubs));
}
// A byte of a breakdown line or a move that stands for a suit sign.
constexpr bool IsSuitGlyph(int character) {
    return gdi::IsSymbolSuitCharacter(character);
}
// Diamonds and hearts are drawn red, clubs and spades black.
constexpr bool IsRedSuitGlyph(int glyph) {
    return glyph == SuitGlyphOf(kDiamonds) || glyph == SuitGlyphOf(kHearts);
}
// The card code of the jack of a suit: the right jack when that suit is turned.
constexpr CardCode NobsJackOf(SuitCode suit) {
    return static_cast<CardCode>(suit + 25);
}
constexpr int16_t PipValue(Rank rank) {
    return rank <= 10 ? rank : 10;
}
constexpr int16_t RowOf(GridPosition p) {
    return static_cast<int16_t>(p / 4 + 1);
}
constexpr int16_t ColumnOf(GridPosition p) {
    return static_cast<int16_t>(p % 4 + 1);
}
constexpr CardCode CardOf(Rank rank, SuitCode suit) {
    return static_cast<CardCode>((rank - 1) * 4 + (suit - 15));
}

// "A", "2".."10", "J", "Q", "K"; empty for anything else.
std::string RankLabel(Rank rank);

// The card as it is said aloud: "seven of hearts", "ace of spades".
std::string CardName(CardCode card);

// True when bit `bit` of value is set (mouse-button masks: bit 1 is the right button).
constexpr bool BitIsSet(int32_t value, int bit) {
    return (value & (int32_t{1} << bit)) != 0;
}

struct SquareInfo {
    int16_t column = 0;
    int16_t row = 0;
};

struct CardInfo {
    Rank rank = 0;
    SuitCode suitCode = 0;
};

// Facts looked up instead of computed by the computer's search.
struct LookupTables {
    std::array<SquareInfo, kSquares> squareTable{};
    std::array<CardInfo, kCardsInDeck> cardTable{};
};

LookupTables BuildLookupTables();

}  // namespace gridwell
