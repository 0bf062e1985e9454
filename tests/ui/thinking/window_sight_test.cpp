// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the player can see a window, as the computer's search is told it.
#include "ui/thinking/window_sight.h"

#include <gtest/gtest.h>

#include <QTest>

#include <vector>

#include "platform/window/events.h"
#include "platform/window/form.h"
#include "tests/support/application.h"

namespace gridwell {
namespace {

TEST(WindowSight, ReportsEachChangeFromTheFirstShowingOn) {
    win::FormDesign design;
    design.Name = "frmWatched";
    win::Form window(design);
    std::vector<bool> told;
    WindowSight sight(window, [&](bool seen) { told.push_back(seen); });

    window.SetState(win::WindowState::Minimized);
    window.SetState(win::WindowState::Normal);
    EXPECT_TRUE(told.empty()) << "a window not yet shown hides nothing";
    EXPECT_TRUE(sight.Seen());

    window.Show();
    win::LetWaitingEventsRun();
    EXPECT_TRUE(told.empty()) << "seen already: nothing to tell";
    window.SetState(win::WindowState::Minimized);
    EXPECT_FALSE(sight.Seen());
    window.Hide();  // minimised and hidden: still one change
    win::LetWaitingEventsRun();
    window.Show();
    window.SetState(win::WindowState::Normal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sight.Seen(); }, 20000));
    window.Hide();
    win::LetWaitingEventsRun();
    EXPECT_EQ(told, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace gridwell
