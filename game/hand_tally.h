// SPDX-License-Identifier: GPL-3.0-or-later
// A hand's cards counted as a row of 18 digit characters.
//
// Character k (1..13) is the number of cards of rank k, character 14 is always
// '0', characters 15..18 are the numbers of cards of suit code 15..18, so a
// suit code is directly its character position. No count passes 5, so each
// fits its one character. The outside scoring library reads the same digits,
// which is why they are kept as text (with a terminating NUL) and not as
// numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gridwell {

// Aligned to eight bytes so that the scoring library's word-wide reads and
// writes of a tally never straddle a cache line (the search makes eighty of
// them a trial).
class alignas(8) HandTally {
  public:
    static constexpr int kLength = 18;

    // A fresh tally: "000000000000000000".
    HandTally();
    // Precondition: exactly 18 decimal digits.
    explicit HandTally(std::string_view digits);

    // The count at character position 1..18.
    int16_t Count(int position) const { return static_cast<int16_t>(digits_[position - 1] - '0'); }
    // Adds delta (+1 or -1) to the count at position 1..18; the other
    // characters are unchanged. The caller keeps the count within 0..9.
    void AddToCount(int position, int delta);

    std::string Text() const { return std::string(digits_.data(), kLength); }
    // The 18 digits followed by a NUL, for the scoring library's interface.
    const char* Data() const { return digits_.data(); }
    char* Data() { return digits_.data(); }

    bool operator==(const HandTally&) const = default;

  private:
    std::array<char, kLength + 1> digits_;
};

}  // namespace gridwell
