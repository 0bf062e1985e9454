// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hand_tally.h"

#include <algorithm>
#include <cassert>

namespace gridwell {

// Keeps the counts of a hand as digit characters, starting from all zeros and a closing NUL.
HandTally::HandTally() {
    digits_.fill('0');
    digits_[kLength] = '\0';
}

// The delegated constructor has already set the NUL, and the copy of at most 18 characters cannot
// reach it.
HandTally::HandTally(std::string_view digits) : HandTally() {
    assert(digits.size() == kLength &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }));
    std::copy_n(digits.begin(), std::min<size_t>(digits.size(), kLength), digits_.begin());
}

void HandTally::AddToCount(int position, int delta) {
    assert(position >= 1 && position <= kLength && (delta == 1 || delta == -1));
    assert(Count(position) + delta >= 0 && Count(position) + delta <= 9);
    // Position 5 is digits_[4]; a '2' there with delta 1 becomes '3'.
    digits_[position - 1] = static_cast<char>('0' + Count(position) + delta);
}

}  // namespace gridwell
