// SPDX-License-Identifier: GPL-3.0-or-later
// What Select Game makes of the text the player typed into its input box.
#pragma once

#include <cstdint>
#include <string_view>

namespace gridwell {

inline constexpr const char* kSelectGamePrompt = "Enter a number between 1 and 500,000";
inline constexpr const char* kSelectGameTitle = "Enter Game Number";
inline constexpr const char* kSelectGameDefault = "1";
inline constexpr const char* kInvalidGameNumberTitle = "Invalid Game Number";
inline constexpr const char* kNotANumberMessage = "Huh? That doesn't look like a number to me.";
inline constexpr const char* kTooLargeMessage = "That number is a little large don't you think?";
inline constexpr const char* kOutOfRangeMessage = "That number is not between 1 and 500,000.";

enum class GameNumberVerdict {
    Empty,       // nothing typed, or the box was cancelled: nothing happens
    NotANumber,  // kNotANumberMessage
    TooLong,     // seven characters or more: kTooLargeMessage
    OutOfRange,  // kOutOfRangeMessage
    Accepted,    // GameNumber holds the game to deal
};

struct GameNumberEntry {
    GameNumberVerdict Verdict = GameNumberVerdict::Empty;
    int32_t GameNumber = 0;  // only when Accepted
};

// The checks in their order: empty; reads as a number (blanks around, an
// optional sign, digits, optionally a decimal point followed by digits;
// nothing else); shorter than seven characters, blanks included; between 1
// and 500,000 once rounded to four decimals. The game is the value rounded to
// the nearest whole number, a tie going to the even one (2.5 gives 2, 3.5
// gives 4).
GameNumberEntry ReadGameNumberEntry(std::string_view text);

// The message box text for a refused entry; empty for Empty and Accepted.
const char* GameNumberEntryMessage(GameNumberVerdict verdict);

}  // namespace gridwell
