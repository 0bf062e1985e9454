// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology is told of the board: each square by its place
// and what lies there, the card in hand (or the starter once turned, with
// both totals), the score boxes by their hand and points. Setting a changed
// name announces it.
#pragma once

#include <string>

#include "game/cards.h"

namespace gridwell {

class frmQuadix;

// "Row 2, column 3, empty" or "Row 2, column 3, seven of hearts".
std::string SquareName(GridPosition position, bool open, CardCode card);
// "Row 2: 8 points" from a score box's Tag (" 8"); `row` false for a column.
std::string ScoreBoxName(bool row, int index, const std::string& tag);

// Names every square and the card in hand from the game as it stands; while
// the score boxes show, names them too.
void NameBoard(frmQuadix& window);

}  // namespace gridwell
