// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a dealt game, with a few cards placed through the
// window's own command, for the move list, the card backs and the cheats;
// every message box it raises is answered and kept.
#pragma once

#include <QAccessible>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <string>

#include "tests/support/application.h"
#include "tests/support/message_boxes.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/board/table_accessible.h"

namespace gridwell {

class CheatsWindow : public MainWindowTest {
  protected:
    // Places the next `count` cards on the next open squares in grid order.
    void Place(int count) {
        for (int p = 0; p < kSquares && count > 0; ++p) {
            if (!Game().IsSquareFilled(static_cast<GridPosition>(p))) {
                Window().Place(static_cast<GridPosition>(p));
                --count;
            }
        }
        QCoreApplication::processEvents();
    }

    // What a screen reader hears of square `p` of the table.
    std::string SquareSpoken(int p) {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&Table());
        QAccessibleInterface* square =
            table->child(AccessibleChildOf(Table(), {TableItemKind::Square, p}));
        return square == nullptr ? std::string() : square->text(QAccessible::Name).toStdString();
    }

    // The corner of `card` that the next-card preview shows.
    QImage Corner(int card) const { return Card(card).copy(0, 0, kCornerSize, kCornerSize); }

    // The deck's top back with the preview's corner of `next` on it.
    QImage BackWithCorner(int back, int next) const {
        QImage expected = Card(back, kBackMode);
        QPainter(&expected).drawImage(0, 0, Corner(next));
        return expected;
    }

    // Every message box answered (OK) and kept.
    testing_support::MessageBoxAnswers told_;
};

}  // namespace gridwell
