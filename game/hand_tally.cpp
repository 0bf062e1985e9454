#include "game/hand_tally.h"

#include <algorithm>

namespace gridwell {

HandTally::HandTally() {
    digits_.fill('0');
    digits_[kLength] = '\0';
}

HandTally::HandTally(std::string_view digits) : HandTally() {
    std::copy_n(digits.begin(), std::min<size_t>(digits.size(), kLength), digits_.begin());
}

void HandTally::AddToCount(int position, int delta) {
    digits_[position - 1] = static_cast<char>('0' + Count(position) + delta);
}

}  // namespace gridwell
