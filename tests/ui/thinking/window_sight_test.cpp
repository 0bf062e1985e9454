// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the player can see a window, as the computer's search is told it.
#include "ui/thinking/window_sight.h"

#include <gtest/gtest.h>

#include <QTest>

#include <vector>

#include <QWidget>

#include "tests/support/application.h"

namespace gridwell {
namespace {

TEST(WindowSight, ReportsEachChangeFromTheFirstShowingOn) {
    QWidget window;
    std::vector<bool> told;
    WindowSight sight(window, [&](bool seen) { told.push_back(seen); });

    window.setWindowState(Qt::WindowMinimized);
    window.setWindowState(Qt::WindowNoState);
    // The system's answers to both, a Show among them while the window stays
    // hidden.
    QCoreApplication::processEvents();
    EXPECT_TRUE(told.empty()) << "a window not yet shown hides nothing";
    EXPECT_TRUE(sight.Seen());

    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(told.empty()) << "seen already: nothing to tell";
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(sight.Seen());
    window.hide();  // minimised and hidden: still one change
    QCoreApplication::processEvents();
    window.show();
    window.setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sight.Seen(); }, 20000));
    window.hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(told, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace gridwell
