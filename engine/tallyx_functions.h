// SPDX-License-Identifier: GPL-3.0-or-later
// The scoring library's two functions as the computer's search calls them:
// bound by name from the loaded "Tallyx.dll" in the program, or stand-ins in
// tests. Every argument goes by address; tallies are 18 digit characters and
// a NUL.
#pragma once

#include <cstdint>

namespace gridwell {

using IncrementCountFunction = void (*)(char* tally, int16_t* value);
using GetPreNibsTotalFunction = int16_t (*)(int16_t* ranks, char* tally, int16_t* starterSuit);

struct TallyxFunctions {
    IncrementCountFunction IncrementCount = nullptr;
    GetPreNibsTotalFunction GetPreNibsTotal = nullptr;

    bool Complete() const { return IncrementCount != nullptr && GetPreNibsTotal != nullptr; }
};

}  // namespace gridwell
