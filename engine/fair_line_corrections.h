// SPDX-License-Identifier: GPL-3.0-or-later
// What a row or column is worth to the fair player beyond its exact
// expectation. The expectation counts a line's open squares as filled at
// random from the unseen cards, but the player chooses where each card goes,
// so a line that can still be helped is worth more than that (three of a
// suit draw that suit) and a line the next cards are unlikely to suit less.
// How much more or less was learned from the player's own games: for each
// line state, the mean of what the line finally scored minus its
// expectation at that point.
//
// A line's state is the ranks placed in it (in any order), whether two or
// more placed cards share one suit and no other, and how many squares of
// the whole board are open: the more cards still to come, the more choice.
// A full line, and any line once at most one square is open, has nothing
// left to choose and no correction.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/cards.h"

namespace gridwell {

class LineCorrections {
  public:
    // Sets of 0..3 ranks, with repeats: 1 + 13 + 91 + 455.
    static constexpr int kRankSets = 560;
    static constexpr int kFlushStates = 2;
    // Open squares on the board after the placement, 0..15.
    static constexpr int kOpenCounts = 16;
    static constexpr int kKeys = kRankSets * kFlushStates * kOpenCounts;

    // The key of a line holding `placed` (0..4 cards) with `openSquares`
    // open on the whole board; -1 when the line has no correction.
    static int KeyOf(std::span<const CardCode> placed, int openSquares);

    // In points; 0 for key -1.
    double At(int key) const { return key < 0 ? 0.0 : values_[key]; }
    void Set(int key, double points) { values_[key] = static_cast<float>(points); }

    // The corrections the game plays with, learned by the training tool.
    static const LineCorrections& Learned();
    // None: the plain exact expectation.
    static const LineCorrections& None();

  private:
    std::array<float, kKeys> values_{};
};

}  // namespace gridwell
