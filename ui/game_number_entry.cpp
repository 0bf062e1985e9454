// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_number_entry.h"

#include <string>

#include "game/deal.h"

namespace gridwell {
namespace {

constexpr size_t kTooLongLength = 7;

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

struct DecimalText {
    bool Negative = false;
    std::string_view Whole;     // at least one digit
    std::string_view Fraction;  // digits after the point, possibly none
};

// Blanks around, a sign, digits, then a point with digits; false otherwise.
bool ParseDecimal(std::string_view text, DecimalText& out) {
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        return false;
    }
    text = text.substr(begin, text.find_last_not_of(' ') - begin + 1);
    if (text.front() == '+' || text.front() == '-') {
        out.Negative = text.front() == '-';
        text.remove_prefix(1);
    }
    size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits])) {
        ++digits;
    }
    if (digits == 0) {
        return false;
    }
    out.Whole = text.substr(0, digits);
    text.remove_prefix(digits);
    if (text.empty()) {
        return true;
    }
    if (text.front() != '.' || text.size() == 1) {
        return false;
    }
    out.Fraction = text.substr(1);
    for (char ch : out.Fraction) {
        if (!IsDigit(ch)) {
            return false;
        }
    }
    return true;
}

// The value in ten-thousandths. Only called on texts of at most six
// characters, whose fraction has at most four digits: exact, and no overflow.
int64_t TenThousandths(const DecimalText& number) {
    int64_t value = 0;
    for (char ch : number.Whole) {
        value = value * 10 + (ch - '0');
    }
    std::string fraction(number.Fraction);
    fraction.resize(4, '0');
    for (char ch : fraction) {
        value = value * 10 + (ch - '0');
    }
    return number.Negative ? -value : value;
}

// Rounds ten-thousandths to a whole number, ties to the even one.
int64_t RoundHalfToEven(int64_t tenThousandths) {
    const bool negative = tenThousandths < 0;
    const int64_t magnitude = negative ? -tenThousandths : tenThousandths;
    int64_t whole = magnitude / 10000;
    const int64_t rest = magnitude % 10000;
    if (rest > 5000 || (rest == 5000 && whole % 2 == 1)) {
        ++whole;
    }
    return negative ? -whole : whole;
}

}  // namespace

GameNumberEntry ReadGameNumberEntry(std::string_view text) {
    if (text.empty()) {
        return {GameNumberVerdict::Empty, 0};
    }
    DecimalText number;
    if (!ParseDecimal(text, number)) {
        return {GameNumberVerdict::NotANumber, 0};
    }
    if (text.size() >= kTooLongLength) {
        return {GameNumberVerdict::TooLong, 0};
    }
    const int64_t value = TenThousandths(number);
    if (value < 10000 || value > int64_t{kHighestGameNumber} * 10000) {
        return {GameNumberVerdict::OutOfRange, 0};
    }
    return {GameNumberVerdict::Accepted, static_cast<int32_t>(RoundHalfToEven(value))};
}

const char* GameNumberEntryMessage(GameNumberVerdict verdict) {
    switch (verdict) {
        case GameNumberVerdict::NotANumber:
            return kNotANumberMessage;
        case GameNumberVerdict::TooLong:
            return kTooLargeMessage;
        case GameNumberVerdict::OutOfRange:
            return kOutOfRangeMessage;
        case GameNumberVerdict::Empty:
        case GameNumberVerdict::Accepted:
            break;
    }
    return "";
}

}  // namespace gridwell
