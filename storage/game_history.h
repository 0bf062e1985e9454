// SPDX-License-Identifier: GPL-3.0-or-later
// The five most recent game numbers and their items in the Game menu.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gridwell {

inline constexpr int kHistoryLength = 5;

// GameHistory: entry 1 (the most recent game) at index 0; 0 marks an empty
// entry.
using GameHistoryList = std::array<int32_t, kHistoryLength>;

// A number as the history has always read it: leading blanks skipped, the
// longest leading decimal number taken (sign, digits, a decimal point, an
// exponent), rounded to the nearest whole number with ties going to the even
// one. A field that does not begin with a number, or whose number does not fit
// 32 bits, gives 0.
int32_t HistoryNumberFromText(std::string_view text);

// The "History" value: fields split at ",", fields 1..5 become entries 1..5.
// A text shorter than two characters counts as empty; fields after the fifth
// are ignored; missing fields give 0, and so does a field whose number the
// game never deals (see IsDealtGameNumber): only a hand edit puts one there.
GameHistoryList GameHistoryFromText(std::string_view text);

// Entries 1..5 in plain decimal, joined by ",".
std::string GameHistoryText(const GameHistoryList& history);

// `history` with `gameNumber` in front. When the number is already listed its
// last occurrence is removed, the entries before it move down one and those
// after it stay; otherwise everything moves down and entry 5 drops out.
GameHistoryList WithGameInFront(const GameHistoryList& history, int32_t gameNumber);

// The caption of the history item at `position` (1..5): "&" position
// " Game #" number, e.g. "&1 Game #482" (the 1 is the item's access key).
std::string GameHistoryCaption(int position, int32_t gameNumber);

// The game number a history item's caption names: the number after its first
// "#", or 0 when there is none. The item's Click handler reads it back this
// way, so the caption is the only place the number is kept.
int32_t GameNumberFromHistoryCaption(std::string_view caption);

}  // namespace gridwell
