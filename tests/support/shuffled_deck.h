// SPDX-License-Identifier: GPL-3.0-or-later
// Decks that are none of the game's deals, for the fair player's tests: the
// fair player must not be tuned or checked on the deals players get.
#pragma once

#include <algorithm>
#include <cstdint>

#include "game/deal.h"
#include "game/random.h"

namespace gridwell::testing_support {

inline Deck ShuffledDeck(int64_t seed) {
    Deck deck{};
    for (int i = 0; i < kCardsInDeck; ++i) {
        deck[i] = static_cast<CardCode>(i);
    }
    Random random;
    random.Reseed(seed);
    for (int i = kCardsInDeck - 1; i > 0; --i) {
        std::swap(deck[i], deck[std::min(static_cast<int>(random.Draw() * (i + 1)), i)]);
    }
    return deck;
}

}  // namespace gridwell::testing_support
