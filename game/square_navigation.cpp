// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/square_navigation.h"

#include <cassert>

namespace gridwell {
namespace {

// Finds the open square a key press leads to, reading only the given map of open squares and
// keeping no state. Directional steps work on row and column, while the other searches run through
// square numbers in reading order.
constexpr int kGridSide = 4;

}  // namespace

GridPosition FirstOpenSquare(const OpenSquares& open) {
    for (GridPosition p = 0; p < kSquares; ++p) {
        if (open[p]) {
            return p;
        }
    }
    return kNoSquare;
}

GridPosition StepToOpenSquare(const OpenSquares& open, GridPosition from, SquareStep step) {
    assert(from >= 0 && from < kSquares);
    int dRow = 0;
    int dColumn = 0;
    switch (step) {
        case SquareStep::Left:
            dColumn = -1;
            break;
        case SquareStep::Right:
            dColumn = 1;
            break;
        case SquareStep::Up:
            dRow = -1;
            break;
        case SquareStep::Down:
            dRow = 1;
            break;
    }
    int row = from / kGridSide + dRow;
    int column = from % kGridSide + dColumn;
    // Testing row and column apart stops a step at the edge: Right from square 3 gives column 4
    // and ends, where adding 1 would reach square 4 in the next row.
    while (row >= 0 && row < kGridSide && column >= 0 && column < kGridSide) {
        const auto p = static_cast<GridPosition>(row * kGridSide + column);
        if (open[p]) {
            return p;
        }
        row += dRow;
        column += dColumn;
    }
    return from;
}

GridPosition NextOpenSquareAfter(const OpenSquares& open, GridPosition from) {
    assert(from >= 0 && from < kSquares);
    // The last round, i = 16, comes back to `from`, so it is returned when it is the only open
    // square.
    for (int i = 1; i <= kSquares; ++i) {
        const auto p = static_cast<GridPosition>((from + i) % kSquares);
        if (open[p]) {
            return p;
        }
    }
    return kNoSquare;
}

}  // namespace gridwell
