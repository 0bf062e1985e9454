// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/board_names.h"

#include "ui/frm_quadix.h"

namespace gridwell {
namespace {

// Puts the board into words and sets them as the accessible names of the window's controls.
// NameBoard() reads the game state and the score boxes' tags afresh at each call, so it has to run
// again after either changes.
std::string Points(const std::string& tag) {
    const std::size_t digits = tag.find_first_not_of(' ');
    // Drops the padding: " 8" becomes "8", and an empty or blank tag reads as "0".
    const std::string number = digits == std::string::npos ? "0" : tag.substr(digits);
    return number + (number == "1" ? " point" : " points");
}

}  // namespace

std::string SquareName(GridPosition position, bool open, CardCode card) {
    return "Row " + std::to_string(RowOf(position)) + ", column " +
           std::to_string(ColumnOf(position)) + ", " + (open ? "empty" : CardName(card));
}

std::string ScoreBoxName(bool row, int index, const std::string& tag) {
    return std::string(row ? "Row " : "Column ") + std::to_string(index + 1) + ": " + Points(tag);
}

void NameBoard(frmQuadix& window) {
    const GameState& state = window.Game();
    bool boardFull = true;
    for (GridPosition p = 0; p < kSquares; ++p) {
        const bool open = window.IsSquareOpen(p);
        // One open square is enough to make this false for good.
        boardFull = boardFull && !open;
        window.cmdGrid(p).SetAccessibleName(SquareName(p, open, state.Board[p]));
    }
    const std::string handCard = CardName(state.Board[kHandSquare]);
    if (!boardFull) {
        window.imgDrag->SetAccessibleName("Card to place: " + handCard);
    } else {
        window.imgDrag->SetAccessibleName("Starter: " + handCard);
    }
    // The first row box stands for all the score boxes, rows and columns alike.
    if (window.RowBox(0).Visible()) {
        for (int i = 0; i < kHands; ++i) {
            window.RowBox(i).SetAccessibleName(ScoreBoxName(true, i, window.RowBox(i).Tag));
            window.ColumnBox(i).SetAccessibleName(ScoreBoxName(false, i, window.ColumnBox(i).Tag));
        }
    }
}

}  // namespace gridwell
