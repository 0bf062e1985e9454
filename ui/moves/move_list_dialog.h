// SPDX-License-Identifier: GPL-3.0-or-later
// The move list of Options > Move List: a small modal tool window, "Moves",
// with one line per card placed so far; choosing a line goes back to just
// after that move.
//
// Line k reads "k.  " (two spaces up to 9, one from 10 on, so the ranks line
// up), then the card's rank label and its suit sign, the rank and sign red
// for diamonds and hearts and black otherwise; the number is always black.
// The lines are the items of a list, stacked from the top; the current one
// (the last line when the window opens) shows inverted while the list has
// its window's focus. Up and Down move between the lines; a click on a line,
// or Enter or Space on the current one, chooses it and closes the window;
// Escape and the close box close it without a choice.
#pragma once

#include <QColor>
#include <QCursor>
#include <QDialog>
#include <QImage>

#include <cstdint>
#include <string>

#include "game/game_state.h"

class QListWidget;

namespace gridwell {

inline constexpr int kMoveLineHeight = 17;
inline constexpr int kMoveLineWidth = 60;
inline constexpr int kMoveLineTextLeft = 4;

// "7.  " or "12. ": the number of line k as it is printed.
std::string MoveNumberText(int k);
// Red (255, 0, 0) for the diamond and heart signs, black for the club and
// spade signs.
QColor MoveLineInk(SuitGlyph glyph);
// Line k, for `move`, as the list draws it when it is not the current line:
// kMoveLineWidth by kMoveLineHeight pixels on the list's light yellow.
QImage MoveLinePicture(int k, const MoveRecord& move);

class MoveListDialog final : public QDialog {
    Q_OBJECT

  public:
    // The lines 1..MoveCount of `state`'s MoveLog, centred on `owner`; over
    // the lines the pointer is `linePointer`.
    MoveListDialog(const GameState& state, QWidget& owner, const QCursor& linePointer);
    ~MoveListDialog() override;

    // The line chosen, 0 while none was.
    int Choice() const { return choice_; }

  private:
    class Lines;
    class LineDelegate;

    void Choose(int k);

    Lines* lines_;
    int choice_ = 0;
};

// Shows the move list of `state` modally over `owner` and returns the line
// chosen, or 0 when the window was closed without a choice.
int16_t ShowMoveList(const GameState& state, QWidget& owner, const QCursor& linePointer);

}  // namespace gridwell
