// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/game_history.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "game/game_number.h"

namespace gridwell {

namespace {

// Turns the list of recent games into comma-separated text and menu captions, and back. All
// reading goes through HistoryNumberFromText, which answers 0 for text that holds no usable
// number, and 0 also stands for an empty place in the list. The functions share no state: lists
// are passed in and new ones returned.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

size_t SkipDigits(std::string_view text, size_t i) {
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i;
}

// The length of the unsigned decimal number at the start of `text`, 0 if none.
size_t LeadingNumberLength(std::string_view text) {
    size_t end = SkipDigits(text, 0);
    bool digits = end > 0;
    // Digits on one side of the point are enough: "5." and ".5" are numbers, a lone "." is not.
    if (end < text.size() && text[end] == '.') {
        const size_t fractionEnd = SkipDigits(text, end + 1);
        digits = digits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!digits) {
        return 0;
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        const size_t exponentEnd = SkipDigits(text, exponent);
        // An exponent without digits is left out, so "12e+" has length 2 and "12e+3" has length 5.
        if (exponentEnd > exponent) {
            end = exponentEnd;
        }
    }
    return end;
}

}  // namespace

int32_t HistoryNumberFromText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    bool negative = false;
    // The sign is taken off here because from_chars does not accept a plus and LeadingNumberLength
    // knows no signs. Text after the number is ignored: " +12abc" gives 12.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const size_t length = LeadingNumberLength(text);
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + length, value, std::chars_format::general);
    if (length == 0 || error != std::errc() || end != text.data() + length) {
        return 0;
    }
    // nearbyint rounds half to even in the default rounding mode.
    const double rounded = std::nearbyint(negative ? -value : value);
    // The range is tested after rounding and before the cast, which would be undefined for a value
    // that does not fit: 2147483647.5 rounds up to 2147483648 and gives 0.
    if (!(rounded >= std::numeric_limits<int32_t>::min() &&
          rounded <= std::numeric_limits<int32_t>::max())) {
        return 0;
    }
    return static_cast<int32_t>(rounded);
}

GameHistoryList GameHistoryFromText(std::string_view text) {
    GameHistoryList history{};
    // Text of fewer than two characters gives an empty list, even a single digit.
    if (text.size() < 2) {
        return history;
    }
    for (int entry = 0; entry < kHistoryLength; ++entry) {
        const size_t comma = text.find(',');
        // Without a comma the count is npos, which takes the rest of the text. A rejected entry
        // keeps its place as 0, so the ones after it do not move up.
        const int32_t number = HistoryNumberFromText(text.substr(0, comma));
        // A number the game never deals was put in by hand; the menu must not
        // offer it.
        history[entry] = IsDealtGameNumber(number) ? number : 0;
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    return history;
}

std::string GameHistoryText(const GameHistoryList& history) {
    std::string text;
    for (int entry = 0; entry < kHistoryLength; ++entry) {
        if (entry > 0) {
            text += ',';
        }
        text += std::to_string(history[entry]);
    }
    return text;
}

// Moves a game to the front: {5, 8, 3, ...} with 3 becomes {3, 5, 8, ...} and the rest stays. A
// game not in the list pushes every entry down and the last one drops out.
GameHistoryList WithGameInFront(const GameHistoryList& history, int32_t gameNumber) {
    int match = -1;  // the last index holding gameNumber
    for (int i = 0; i < kHistoryLength; ++i) {
        if (history[i] == gameNumber) {
            match = i;
        }
    }
    const int shifted = match >= 0 ? match : kHistoryLength - 1;
    GameHistoryList result = history;
    result[0] = gameNumber;
    for (int i = 1; i <= shifted; ++i) {
        // Reading from history, not result, lets the loop run upwards without copying an entry it
        // has just overwritten.
        result[i] = history[i - 1];
    }
    return result;
}

// The & makes the position the item's access key in a Windows menu: position 1 and game 345 give
// "&1 Game #345".
std::string GameHistoryCaption(int position, int32_t gameNumber) {
    return "&" + std::to_string(position) + " Game #" + std::to_string(gameNumber);
}

// Undoes GameHistoryCaption by reading the number after the first '#', which the position in front
// never contains.
int32_t GameNumberFromHistoryCaption(std::string_view caption) {
    const size_t hash = caption.find('#');
    if (hash == std::string_view::npos) {
        return 0;
    }
    return HistoryNumberFromText(caption.substr(hash + 1));
}

}  // namespace gridwell
