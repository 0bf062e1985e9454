// SPDX-License-Identifier: GPL-3.0-or-later
// How a search reorders the squares before each trial.
#pragma once

#include <array>

#include "game/cards.h"
#include "game/random.h"

namespace gridwell {

// The order in which a trial fills the squares: a permutation of 0..15.
using SearchOrderEntries = std::array<GridPosition, kSquares>;

// Two passes of exchanging entry j (0..15) with entry random.DrawSquare().
// Not a uniform shuffle; it grows out of the previous order. Draws 32 values.
void ShuffleSearchOrderTwice(SearchOrderEntries& order, Random& random);

}  // namespace gridwell
