// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's small dialogs open over the window that opens them.
#pragma once

#include <QPoint>
#include <QWidget>

namespace gridwell {

// Moves `window` (its size fixed) so that its frame's top-left corner lies
// half its size up and left of the centre of `owner`'s frame: where the game
// has always put the windows it centres on their owner, wherever the window
// system would centre them.
inline void PlaceCentredOn(QWidget& window, const QWidget& owner) {
    window.move(owner.frameGeometry().center() - QPoint(window.width() / 2, window.height() / 2));
}

}  // namespace gridwell
