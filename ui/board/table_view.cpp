// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/table_view.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include "ui/board/breakdown_panel.h"
#include "ui/board/table_accessible.h"
#include "ui/board/table_layout.h"
#include "ui/board/table_texts.h"

namespace gridwell {
namespace {

// Shift rules a press out; other modifiers, such as Ctrl, do not, and neither does the keypad's
// Enter.
bool IsPress(const QKeyEvent& event) {
    return !(event.modifiers() & Qt::ShiftModifier) &&
           (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
            event.key() == Qt::Key_Space);
}

// Nothing for a key that is no arrow, so callers can also use it as a plain test for arrows.
std::optional<SquareStep> StepOf(int key) {
    switch (key) {
        case Qt::Key_Left:
            return SquareStep::Left;
        case Qt::Key_Right:
            return SquareStep::Right;
        case Qt::Key_Up:
            return SquareStep::Up;
        case Qt::Key_Down:
            return SquareStep::Down;
        default:
            return std::nullopt;
    }
}

// Items a mouse button presses (and that then show the custom pointer).
bool IsPressable(const TableItem& item) {
    switch (item.Kind) {
        case TableItemKind::Square:
        case TableItemKind::Result:
        case TableItemKind::RowScore:
        case TableItemKind::ColumnScore:
        case TableItemKind::ScoreHelp:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The fixed size keeps the widget and the table's layout pixel for pixel alike: mouse positions go
// to ItemAt, and the painter to PaintTable, without any scaling.
TableView::TableView(const GameModel& game, const DeckpixBinding& deckpix, TablePictures pictures,
                     QCursor pointer, QWidget* parent)
    : QWidget(parent),
      game_(game),
      pictures_(std::move(pictures)),
      cards_(deckpix),
      pointer_(std::move(pointer)) {
    InstallTableAccessibility();
    setObjectName("table");
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is down, and neither the pointer's
    // shape nor the hand counted for a tooltip would follow a plain hover.
    setMouseTracking(true);
    // Qt then skips clearing the background, so PaintTable has to cover every pixel it is asked
    // for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kTableWidth, kTableHeight);
}

QSize TableView::sizeHint() const {
    return QSize(kTableWidth, kTableHeight);
}

// ---- The keyboard ----

void TableView::FocusItem(const std::optional<TableItem>& item, std::string note) {
    focus_ = item;
    focusNote_ = std::move(note);
    update();
    TellFocus();
}

// The searches for an open square can answer kNoSquare; the keyboard then stays where it is and
// the note is dropped.
void TableView::FocusSquare(GridPosition position, std::string note) {
    if (position != kNoSquare) {
        FocusItem(TableItem{TableItemKind::Square, position}, std::move(note));
    }
}

// The detour is taken only if the keyboard is on this square already, another open one exists, the
// table has the focus and assistive technology is listening. Otherwise a plain FocusSquare does.
void TableView::FocusSquareAnew(GridPosition position, std::string note) {
    const TableItem square{TableItemKind::Square, position};
    const GridPosition other = NextOpenSquareAfter(game_.OpenSquaresNow(), position);
    if (focus_ != square || other == kNoSquare || other == position || !hasFocus() ||
        !QAccessible::isActive()) {
        FocusSquare(position, std::move(note));
        return;
    }
    FocusSquare(other);
    // Long enough for the screen reader to take the step as a focus change.
    constexpr int kStepBackMilliseconds = 150;
    // In the meantime the player may have moved on or the square may have been filled, so the step
    // back happens only if neither is so. With the view as its context, the timer does nothing
    // once the view is gone.
    QTimer::singleShot(kStepBackMilliseconds, this, [this, square, other, note] {
        if (focus_ == TableItem{TableItemKind::Square, other} &&
            ItemTakesFocus(game_, breakdown_, square)) {
            FocusItem(square, note);
        }
    });
}

// If no square is open and the game is not finished either, the keyboard stays put.
void TableView::FocusAfterPlacement(GridPosition placed, std::string note) {
    const GridPosition next = NextOpenSquareAfter(game_.OpenSquaresNow(), placed);
    if (next != kNoSquare) {
        FocusSquare(next, std::move(note));
    } else if (game_.IsFinished()) {
        FocusItem(TableItem{TableItemKind::Result, static_cast<int>(ResultKind::Player)},
                  std::move(note));
    }
}

// The focus event names the item as a child of the table, since the items are no widgets and Qt's
// own focus event would speak only of the whole table. A negative child number means there is
// nothing to name.
void TableView::TellFocus() {
    if (!hasFocus() || !focus_ || !QAccessible::isActive()) {
        return;
    }
    const int child = AccessibleChildOf(*this, *focus_);
    if (child < 0) {
        return;
    }
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(child);
    QAccessible::updateAccessibility(&focused);
}

// Qt calls this for Tab and Shift+Tab. The keyboard walks the table's items first; when
// NextFocusItem has none left, QWidget moves the focus on to the next widget, so Tab cannot get
// stuck here.
bool TableView::focusNextPrevChild(bool next) {
    if (const std::optional<TableItem> item = NextFocusItem(game_, breakdown_, focus_, next)) {
        FocusItem(item);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void TableView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    TellFocus();
}

void TableView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void TableView::keyPressEvent(QKeyEvent* event) {
    // Tested before the focus and Shift, so Escape closes the note wherever the keyboard is. The
    // hand and the focus are read first because HideBreakdown clears both; from the note, the
    // keyboard goes back to the score box of the hand shown.
    if (event->key() == Qt::Key_Escape && breakdown_) {
        const BreakdownShown shown = *breakdown_;
        const bool onNote = focus_ && focus_->Kind == TableItemKind::Breakdown;
        HideBreakdown();
        if (onNote) {
            FocusItem(TableItem{
                shown.Kind == HandKind::Row ? TableItemKind::RowScore : TableItemKind::ColumnScore,
                shown.Index});
        }
        return;
    }
    if (!focus_ || (event->modifiers() & Qt::ShiftModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A copy, because FocusSquare changes focus_ while the item is still in use.
    const TableItem item = *focus_;
    if (item.Kind == TableItemKind::Square) {
        const auto position = static_cast<GridPosition>(item.Index);
        if (const std::optional<SquareStep> step = StepOf(event->key())) {
            FocusSquare(StepToOpenSquare(game_.OpenSquaresNow(), position, *step));
            return;
        }
        if (event->key() == Qt::Key_Home) {
            FocusSquare(FirstOpenSquare(game_.OpenSquaresNow()));
            return;
        }
    }
    // The key is used up even if the item cannot be pressed now, as with a square that was filled
    // while the keyboard stayed on it.
    if (IsPress(*event)) {
        if (ItemTakesFocus(game_, breakdown_, item)) {
            Activate(item);
        }
        return;
    }
    // A result button keeps the arrows: they would move to another result
    // without laying it out.
    if (item.Kind == TableItemKind::Result && StepOf(event->key())) {
        return;
    }
    QWidget::keyPressEvent(event);
}

void TableView::Press(const TableItem& item) {
    if (ItemTakesFocus(game_, breakdown_, item)) {
        Activate(item);
    }
}

// Makes no check of its own. Press and keyPressEvent ask ItemTakesFocus just before; the mouse
// asked when the button went down, and GameChanged drops that hold when the board changes.
void TableView::Activate(const TableItem& item) {
    switch (item.Kind) {
        case TableItemKind::Square:
            emit SquareChosen(static_cast<GridPosition>(item.Index));
            return;
        case TableItemKind::Result:
            emit ResultChosen(static_cast<ResultKind>(item.Index));
            return;
        case TableItemKind::RowScore:
            emit ScoreBoxChosen(HandKind::Row, item.Index);
            return;
        case TableItemKind::ColumnScore:
            emit ScoreBoxChosen(HandKind::Column, item.Index);
            return;
        case TableItemKind::ScoreHelp:
            emit ScoreHelpChosen();
            return;
        default:
            return;
    }
}

// ---- The breakdown note ----

void TableView::CountHand(HandKind kind, int index, BreakdownUse use) {
    PrepareBreakdown(breakdownLines_, BreakdownHeader(kind, index, use));
    for (std::string& line : BreakdownTextLines(game_.BreakdownOf(kind, index))) {
        breakdownLines_.WriteLine(std::move(line));
    }
}

void TableView::ShowBreakdown(HandKind kind, int index) {
    if (!game_.IsFinished()) {
        return;
    }
    CountHand(kind, index, BreakdownUse::Panel);
    breakdown_ = BreakdownShown{kind, index};
    update();
}

void TableView::HideBreakdown() {
    if (!breakdown_) {
        return;
    }
    breakdown_.reset();
    // The note can hold the keyboard itself; left there, the focus would name an item that is no
    // longer shown.
    if (focus_ && focus_->Kind == TableItemKind::Breakdown) {
        focus_.reset();
    }
    update();
}

// ---- The mouse ----

void TableView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        emit UndoAsked();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const std::optional<TableItem> item = ItemAt(game_, breakdown_, at);
    if (!item) {
        return;
    }
    if (item->Kind == TableItemKind::CardInHand) {
        // The grab is the pointer's offset within the card. Taken 5 right of and 8 below the
        // corner, it is (5, 8), and a pointer at (200, 100) then puts the frame's corner at (195,
        // 92).
        dragGrab_ = at - kHandCardGrip.topLeft();
        dragOutline_ = kHandCardGrip;
        update();
        return;
    }
    if (!IsPressable(*item) || !ItemTakesFocus(game_, breakdown_, *item)) {
        return;
    }
    pressed_ = item;
    // A press takes the keyboard, as a push button's does.
    FocusItem(item);
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (dragGrab_) {
        // dragGrab_ and dragOutline_ are set and cleared together, so the outline is there
        // whenever the grab is. Repainting the old and new frames as one area wipes the old one
        // without drawing the whole table.
        const QRect before = *dragOutline_;
        dragOutline_ = QRect(at - *dragGrab_, kHandCardGrip.size());
        update(before.united(*dragOutline_));
        return;
    }
    UpdatePointer(at);
    // Pointing at a box counts its hand for the tooltip, into the note's own
    // lines: the note shows that hand the next time it is painted.
    const std::optional<TableItem> item = ItemAt(game_, breakdown_, at);
    if (item &&
        (item->Kind == TableItemKind::RowScore || item->Kind == TableItemKind::ColumnScore)) {
        const HandKind kind =
            item->Kind == TableItemKind::RowScore ? HandKind::Row : HandKind::Column;
        CountHand(kind, item->Index, BreakdownUse::Tooltip);
        // Only a note already showing changes hands; pointing at a box never opens one.
        if (breakdown_) {
            breakdown_ = BreakdownShown{kind, item->Index};
        }
    }
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint at = event->position().toPoint();
    if (dragGrab_) {
        // The drag ends wherever the card is let go; only a square under the pointer turns it into
        // a move. Qt keeps sending the mouse here while the button is held, so the release can lie
        // outside the table.
        dragGrab_.reset();
        dragOutline_.reset();
        update();
        const std::optional<TableItem> target = ItemAt(game_, breakdown_, at);
        if (rect().contains(at) && target && target->Kind == TableItemKind::Square &&
            !game_.IsFinished()) {
            emit SquareChosen(static_cast<GridPosition>(target->Index));
        }
        return;
    }
    if (!pressed_) {
        return;
    }
    // As with a push button, the click counts only if the release is on the item that was pressed;
    // sliding off first cancels it. The hold is cleared before Activate, so slots of the signals
    // find no item still held down.
    const TableItem pressed = *pressed_;
    pressed_.reset();
    update();
    if (ItemAt(game_, breakdown_, at) == pressed) {
        Activate(pressed);
    }
}

void TableView::UpdatePointer(QPoint at) {
    const std::optional<TableItem> item = ItemAt(game_, breakdown_, at);
    if (item && IsPressable(*item)) {
        setCursor(pointer_);
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

// Tooltip requests stop here, since the text depends on the item under the pointer and QWidget
// knows only one text for the whole widget.
bool TableView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        ShowToolTip(static_cast<QHelpEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

void TableView::ShowToolTip(QHelpEvent* event) {
    const std::optional<TableItem> item = ItemAt(game_, breakdown_, event->pos());
    QString tip;
    if (item) {
        switch (item->Kind) {
            case TableItemKind::Square:
                tip = kSquareTip;
                break;
            case TableItemKind::ScoreHelp:
                tip = kScoreHelpTip;
                break;
            case TableItemKind::RowScore:
            case TableItemKind::ColumnScore:
                // The pointer's last move over the box counted its hand.
                tip = QString::fromStdString(BuildScoreTooltip(breakdownLines_));
                break;
            default:
                break;
        }
    }
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return;
    }
    // A tip with text implies an item, so the dereference holds. Given the item's rectangle, Qt
    // hides the tip once the pointer leaves it.
    QToolTip::showText(event->globalPos(), tip, this, ItemRect(*item));
}

// ---- Drawing ----

void TableView::GameChanged(Changes changes) {
    // The note goes first, because ItemTakesFocus below is given breakdown_ and has to judge the
    // focus by what still shows.
    if (changes.Has(Change::Board) && !game_.IsFinished()) {
        breakdown_.reset();
    }
    if (changes.Has(Change::Board)) {
        pressed_.reset();
        // A drag outlives other changes of the board and ends here only with the game, when no
        // card is left to place.
        if (game_.IsFinished()) {
            dragGrab_.reset();
            dragOutline_.reset();
        }
    }
    // A square keeps the keyboard even when it no longer takes it: the arrows and
    // FocusAfterPlacement can still move on from there, and a press on it does nothing.
    if (focus_ && !ItemTakesFocus(game_, breakdown_, *focus_) &&
        focus_->Kind != TableItemKind::Square) {
        focus_.reset();
    }
    update();
    NotifyTableChanged(*this);
}

// The look borrows breakdownLines_ by pointer, so it must not outlive the view, and its lines
// change with the next hand counted.
TableLook TableView::Look() const {
    TableLook look;
    look.Focus = focus_;
    // Unlike hasFocus(), a window's focusWidget() is remembered while the window is inactive, so
    // the frame stays drawn when the player switches to another window.
    look.FocusShown = window() != nullptr && window()->focusWidget() == this;
    look.Pressed = pressed_;
    look.Breakdown = breakdown_;
    look.BreakdownLines = &breakdownLines_;
    look.DragOutline = dragOutline_;
    return look;
}

void TableView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintTable(painter, game_, Look(), pictures_, cards_);
}

}  // namespace gridwell
