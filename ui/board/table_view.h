// SPDX-License-Identifier: GPL-3.0-or-later
// The table: one widget that shows the game model and takes the player's
// pointer and keys on it. It paints everything itself (table_painter.h) and
// keeps only the interface's state: which item has the keyboard, what a
// button is held down on, the card being dragged, the hand whose count the
// note shows.
//
// What the player asks for goes out as signals; the window acts on the
// model and, where the keyboard must follow, says so (FocusItem). The
// table's items are offered to assistive technology as children of its
// accessible interface (table_accessible.h), the item with the keyboard as
// the focused one.
#pragma once

#include <QCursor>
#include <QHelpEvent>
#include <QWidget>

#include <optional>

#include "model/game_model.h"
#include "scoring/breakdown.h"
#include "ui/board/breakdown_panel.h"
#include "ui/board/card_pictures.h"
#include "ui/board/table_items.h"
#include "ui/board/table_painter.h"

namespace gridwell {

class TableView final : public QWidget {
    Q_OBJECT

  public:
    // `game` and `deckpix` must outlive the view.
    TableView(const GameModel& game, const DeckpixBinding& deckpix, TablePictures pictures,
              QCursor pointer, QWidget* parent = nullptr);

    const GameModel& Game() const { return game_; }

    // ---- The keyboard ----

    std::optional<TableItem> FocusedItem() const { return focus_; }
    // Puts the keyboard on `item` (nothing for none); the screen reader hears
    // of it. `note` is said with it once (see FocusNote).
    void FocusItem(const std::optional<TableItem>& item, std::string note = {});
    void FocusSquare(GridPosition position, std::string note = {});
    // FocusSquare for news about the square (a hint) that a screen reader
    // must say even when the keyboard is there already: it says nothing of a
    // focus that lands where it is, so the keyboard steps to another open
    // square first and comes back a moment later.
    void FocusSquareAnew(GridPosition position, std::string note);
    // After a card went to `placed`: the next open square in reading order,
    // after the last one the player's result.
    void FocusAfterPlacement(GridPosition placed, std::string note = {});
    // What the item with the keyboard says besides its own name, until the
    // keyboard moves: what just happened there.
    const std::string& FocusNote() const { return focusNote_; }

    // What a click or Enter on the item does, if it takes the keyboard now
    // (assistive technology's press comes here).
    void Press(const TableItem& item);

    // ---- The breakdown note ----

    // The hand whose count the note shows, while it shows: the one clicked,
    // or the one pointed at since (pointing counts a hand for its tooltip
    // into the same lines).
    std::optional<BreakdownShown> Breakdown() const { return breakdown_; }
    const BreakdownBuffer& BreakdownLines() const { return breakdownLines_; }
    // Shows the count of a hand of the finished game on the note.
    void ShowBreakdown(HandKind kind, int index);
    void HideBreakdown();

    // ---- Drawing ----

    // The game changed: draw it again, and drop what no longer fits it (the
    // note while nobody plays; a hold or a drag).
    void GameChanged(Changes changes);
    // The current look, for the accessible interface and for tests.
    TableLook Look() const;
    // Whether the card in hand is being dragged, and where its frame is.
    std::optional<QRect> DragOutline() const { return dragOutline_; }

    QSize sizeHint() const override;

  signals:
    void SquareChosen(GridPosition position);
    void ResultChosen(ResultKind kind);
    void ScoreBoxChosen(HandKind kind, int index);
    void ScoreHelpChosen();
    // The right button, anywhere on the table.
    void UndoAsked();

  protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Activate(const TableItem& item);
    void CountHand(HandKind kind, int index, BreakdownUse use);
    void ShowToolTip(QHelpEvent* event);
    void UpdatePointer(QPoint at);
    void TellFocus();

    const GameModel& game_;
    TablePictures pictures_;
    CardPictures cards_;
    QCursor pointer_;
    std::optional<TableItem> focus_;
    std::string focusNote_;
    std::optional<TableItem> pressed_;
    std::optional<BreakdownShown> breakdown_;
    BreakdownBuffer breakdownLines_;
    // The card in hand follows the pointer: where it was taken, and its frame.
    std::optional<QPoint> dragGrab_;
    std::optional<QRect> dragOutline_;
};

}  // namespace gridwell
