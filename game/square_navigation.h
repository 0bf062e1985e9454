// SPDX-License-Identifier: GPL-3.0-or-later
// Moving a keyboard cursor over the open squares of the grid: the squares a
// key leads to, whatever window shows them.
#pragma once

#include <array>

#include "game/cards.h"

namespace gridwell {

// Which squares are open (no card on them), by GridPosition.
using OpenSquares = std::array<bool, kSquares>;

inline constexpr GridPosition kNoSquare = -1;

enum class SquareStep { Left, Right, Up, Down };

// The first open square in reading order, or kNoSquare on a full board.
GridPosition FirstOpenSquare(const OpenSquares& open);

// The nearest open square from `from` (0..15) in the direction of `step`,
// along its row or column and skipping filled squares; `from` itself when
// the grid's edge comes first.
GridPosition StepToOpenSquare(const OpenSquares& open, GridPosition from, SquareStep step);

// The first open square after `from` (0..15) in reading order, going round
// to the top left after the last square; kNoSquare on a full board.
GridPosition NextOpenSquareAfter(const OpenSquares& open, GridPosition from);

}  // namespace gridwell
