// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a dealt game, with a few cards placed through the game
// flow, for the move list and the cheats.
#pragma once

#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "tests/support/application.h"
#include "tests/support/message_boxes.h"
#include "tests/ui/quadix_fixture.h"

namespace gridwell {

class CheatsWindow : public QuadixWindow {
  protected:
    // Places the next `count` cards on the next open squares in grid order.
    void Place(int count) {
        for (int p = 0; p < kSquares && count > 0; ++p) {
            if (Window().cmdGrid(p).Visible()) {
                Window().PlaceNextCard(static_cast<GridPosition>(p));
                --count;
            }
        }
        win::LetWaitingEventsRun();
    }

    // Every message box answered and kept.
    std::vector<MessageBoxRequest> told_;
    ScopedMessageBoxAnswer messages_{[this](const MessageBoxRequest& request) {
        told_.push_back(request);
        return QMessageBox::Ok;
    }};
};

}  // namespace gridwell
