// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of one high-score record, as the tests expect to find them on disk.
#pragma once

#include <cstdint>
#include <string>

#include "storage/high_score_record.h"

namespace gridwell::testing_support {

// One record's 24 bytes; `name` is padded with blanks (or given whole).
inline std::string Record(int16_t place, std::string name, int16_t score) {
    name.resize(kPlayerNameLength, ' ');
    std::string bytes;
    bytes += static_cast<char>(place & 0xFF);
    bytes += static_cast<char>((place >> 8) & 0xFF);
    bytes += name;
    bytes += static_cast<char>(score & 0xFF);
    bytes += static_cast<char>((score >> 8) & 0xFF);
    return bytes;
}

}  // namespace gridwell::testing_support
