// SPDX-License-Identifier: GPL-3.0-or-later
// The things on the table a player can point at, press or reach with the
// keyboard, and which of them are there at a given moment of the game. The
// table draws them, hit-tests the mouse against them, walks the keyboard's
// focus over them and names them to a screen reader from this one list.
#pragma once

#include <QRect>

#include <optional>
#include <vector>

#include "model/game_model.h"

namespace gridwell {

enum class TableItemKind {
    Square,         // index 0..15
    CardInHand,     // the card to place; the starter once the game is over
    Deck,           //
    RowScore,       // index 0..3
    ColumnScore,    // index 0..3
    ScoreHelp,      // the "?" box
    Result,         // index: a ResultKind
    GameHelp,       // the hint below the grid while playing
    ClickForScore,  // the hint beside it after the game
    Breakdown,      // the count of one hand, while shown
};

struct TableItem {
    TableItemKind Kind = TableItemKind::Square;
    int Index = 0;
    bool operator==(const TableItem&) const = default;
};

// What the table shows besides the game: the interface's own state.
struct BreakdownShown {
    HandKind Kind = HandKind::Row;
    int Index = 0;  // 0..3
};

// Where the item lies on the table.
QRect ItemRect(const TableItem& item);

// Whether the item is on the table now: an open square's button only while
// it is open (a filled square still lies there, with its card), the score
// boxes and results only once the game is over, and so on.
bool ItemShown(const GameModel& game, const std::optional<BreakdownShown>& breakdown,
               const TableItem& item);

// Whether the keyboard can rest on it now: open squares while playing; after
// the game the known results, the score boxes and "?"; the breakdown while
// shown.
bool ItemTakesFocus(const GameModel& game, const std::optional<BreakdownShown>& breakdown,
                    const TableItem& item);

// Every item, in the order a screen reader lists them and Tab walks them:
// the squares, the card in hand and the deck, the hints, the results, the
// row boxes, the column boxes, "?", the breakdown.
const std::vector<TableItem>& AllTableItems();

// The topmost item shown at `point` that a click can reach, if any.
std::optional<TableItem> ItemAt(const GameModel& game,
                                const std::optional<BreakdownShown>& breakdown, QPoint point);

// The next (or previous) item after `from` that takes the focus, going round;
// `from` itself when no other does.
std::optional<TableItem> NextFocusItem(const GameModel& game,
                                       const std::optional<BreakdownShown>& breakdown,
                                       const std::optional<TableItem>& from, bool forward);

}  // namespace gridwell
