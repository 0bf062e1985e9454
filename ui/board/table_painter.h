// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the whole table from the game and the table's own state: the felt,
// the cards on the grid, the deck with the card in hand or the starter, the
// previews of the cheats, the open squares, the score boxes, the hints, the
// result buttons and the breakdown note, and the frame of what has the
// keyboard. Everything is in the design's pixels through one painter, back
// to front, so the painter's transform is all a larger table needs.
#pragma once

#include <QImage>
#include <QPainter>

#include <optional>

#include "model/game_model.h"
#include "scoring/breakdown.h"
#include "ui/board/card_pictures.h"
#include "ui/board/table_items.h"

namespace gridwell {

// The pictures the table is made of, besides the cards.
struct TablePictures {
    QImage Background;
    QImage EmptyPlace;
    QImage RowBox;
    QImage ColumnBox;
    QImage HelpBox;
    QImage Pin;
};

// What the table shows that is not the game's: the interface's state.
struct TableLook {
    // The item the keyboard is on, and whether its frame shows (the table
    // holds its window's focus).
    std::optional<TableItem> Focus;
    bool FocusShown = false;
    // The item a mouse button is held down on.
    std::optional<TableItem> Pressed;
    // The hand counted on the note, with the lines it shows.
    std::optional<BreakdownShown> Breakdown;
    const BreakdownBuffer* BreakdownLines = nullptr;
    // The frame that follows the pointer while the card in hand is dragged.
    std::optional<QRect> DragOutline;
};

void PaintTable(QPainter& painter, const GameModel& game, const TableLook& look,
                const TablePictures& pictures, CardPictures& cards);

}  // namespace gridwell
