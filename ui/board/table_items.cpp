// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/table_items.h"

#include <algorithm>

#include "ui/board/table_layout.h"

namespace gridwell {

// Answers, from the game and the open breakdown, where each table item lies, whether it is there,
// whether the keyboard may rest on it and which one is under a point. AllTableItems fixes one
// order; ItemAt and NextFocusItem both walk it, filtering with ItemShown and ItemTakesFocus. No
// game state is kept here, so callers pass the game and breakdown each time. A rectangle is given
// whether or not its item is shown, so visibility has to be tested separately.
QRect ItemRect(const TableItem& item) {
    switch (item.Kind) {
        case TableItemKind::Square:
            return SquareRect(static_cast<GridPosition>(item.Index));
        case TableItemKind::CardInHand:
            return kHandCardGrip;
        case TableItemKind::Deck:
            return kDeckRect;
        case TableItemKind::RowScore:
            return RowBoxRect(item.Index);
        case TableItemKind::ColumnScore:
            return ColumnBoxRect(item.Index);
        case TableItemKind::ScoreHelp:
            return kScoreHelpRect;
        case TableItemKind::Result:
            return ResultButtonRect(item.Index);
        case TableItemKind::GameHelp:
            return kGameHelpRect;
        case TableItemKind::ClickForScore:
            return kClickForScoreRect;
        case TableItemKind::Breakdown:
            return kBreakdownRect;
    }
    return {};
}

// Goes by the phase of the game alone, except that the breakdown also needs a value. A square
// counts as shown even when filled, which is why ItemTakesFocus and ItemAt ask IsSquareFilled
// themselves.
bool ItemShown(const GameModel& game, const std::optional<BreakdownShown>& breakdown,
               const TableItem& item) {
    const bool over = game.IsFinished();
    switch (item.Kind) {
        case TableItemKind::Square:
        case TableItemKind::CardInHand:
        case TableItemKind::Deck:
            return true;
        case TableItemKind::GameHelp:
            return !over;
        case TableItemKind::RowScore:
        case TableItemKind::ColumnScore:
        case TableItemKind::ScoreHelp:
        case TableItemKind::Result:
        case TableItemKind::ClickForScore:
            return over;
        case TableItemKind::Breakdown:
            return over && breakdown.has_value();
    }
    return false;
}

bool ItemTakesFocus(const GameModel& game, const std::optional<BreakdownShown>& breakdown,
                    const TableItem& item) {
    if (!ItemShown(game, breakdown, item)) {
        return false;
    }
    switch (item.Kind) {
        case TableItemKind::Square:
            return !game.IsSquareFilled(static_cast<GridPosition>(item.Index));
        case TableItemKind::Result:
            // A result still unknown has its button on the table, but the keyboard passes over it.
            return game.Result(static_cast<ResultKind>(item.Index)).has_value();
        case TableItemKind::RowScore:
        case TableItemKind::ColumnScore:
        case TableItemKind::ScoreHelp:
        case TableItemKind::Breakdown:
            return true;
        case TableItemKind::CardInHand:
        case TableItemKind::Deck:
        case TableItemKind::GameHelp:
        case TableItemKind::ClickForScore:
            return false;
    }
    return false;
}

// Built once, on the first call, and handed out by reference. A new kind must be added here as
// well, or neither the focus walk nor the hit test will meet it.
const std::vector<TableItem>& AllTableItems() {
    static const std::vector<TableItem> items = [] {
        std::vector<TableItem> all;
        for (int p = 0; p < kSquares; ++p) {
            all.push_back({TableItemKind::Square, p});
        }
        all.push_back({TableItemKind::CardInHand, 0});
        all.push_back({TableItemKind::Deck, 0});
        all.push_back({TableItemKind::GameHelp, 0});
        all.push_back({TableItemKind::ClickForScore, 0});
        for (int i = 0; i < kResultKinds; ++i) {
            all.push_back({TableItemKind::Result, i});
        }
        for (int i = 0; i < kHands; ++i) {
            all.push_back({TableItemKind::RowScore, i});
        }
        for (int i = 0; i < kHands; ++i) {
            all.push_back({TableItemKind::ColumnScore, i});
        }
        all.push_back({TableItemKind::ScoreHelp, 0});
        all.push_back({TableItemKind::Breakdown, 0});
        return all;
    }();
    return items;
}

std::optional<TableItem> ItemAt(const GameModel& game,
                                const std::optional<BreakdownShown>& breakdown, QPoint point) {
    // Topmost first: the note lies over the hint beside the grid, the
    // result buttons over the place of the card in hand.
    static const TableItemKind kStacking[] = {
        TableItemKind::Breakdown,  TableItemKind::Result,      TableItemKind::Square,
        TableItemKind::RowScore,   TableItemKind::ColumnScore, TableItemKind::ScoreHelp,
        TableItemKind::CardInHand,
    };
    // The outer loop over kinds sets the priority; list order decides only within a kind. At (400,
    // 350) after the game the first result button answers before the card is tried; during play
    // that button is not shown, so the card in hand answers. Neighbouring row boxes share a pixel
    // line (box 0 ends at y 104, where box 1 starts), and there the lower index wins.
    for (const TableItemKind kind : kStacking) {
        for (const TableItem& item : AllTableItems()) {
            if (item.Kind != kind || !ItemShown(game, breakdown, item) ||
                !ItemRect(item).contains(point)) {
                continue;
            }
            // A filled square is the table itself; so is the card once the
            // game is over.
            if ((kind == TableItemKind::Square &&
                 game.IsSquareFilled(static_cast<GridPosition>(item.Index))) ||
                (kind == TableItemKind::CardInHand && game.IsFinished())) {
                continue;
            }
            return item;
        }
    }
    return std::nullopt;
}

// Walks at most one full circle. Without `from`, starting at -1 or at count makes the first step
// land on the first or the last item.
std::optional<TableItem> NextFocusItem(const GameModel& game,
                                       const std::optional<BreakdownShown>& breakdown,
                                       const std::optional<TableItem>& from, bool forward) {
    const std::vector<TableItem>& items = AllTableItems();
    const int count = static_cast<int>(items.size());
    int start = forward ? -1 : count;
    if (from) {
        start = static_cast<int>(std::find(items.begin(), items.end(), *from) - items.begin());
    }
    for (int step = 1; step <= count; ++step) {
        // C++ keeps the sign in %, so going back from index 0 gives -1; adding count and reducing
        // again turns that into the last index. The final step, equal to count, comes back to
        // `from`.
        const int at = ((start + (forward ? step : -step)) % count + count) % count;
        if (ItemTakesFocus(game, breakdown, items[at])) {
            return items[at];
        }
    }
    return std::nullopt;
}

}  // namespace gridwell
