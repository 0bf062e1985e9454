// SPDX-License-Identifier: GPL-3.0-or-later
// The Computer Strength and Show Computer Thinking commands, their messages,
// and the thinking window opening and closing with the main window.
#include "tests/ui/services/services_fixture.h"

namespace gridwell {
namespace {

constexpr const char* kBelowExpertNote =
    "The computer does its deepest thinking in the Expert strength level.\n"
    "There may not be much to watch at this lower strength level.";

class ShowThinkingAtStrength : public ServicesTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShowThinkingAtStrength, TurningItOnWarnsBelowExpertOnlyAndOpensTheWindow) {
    const int strength = GetParam();
    program_.Prefs.ComputerStrength = static_cast<int16_t>(strength);
    ASSERT_TRUE(Window().mnuOptionsShowComputerThinking->Checked());

    Window().mnuOptionsShowComputerThinking->Choose();  // off
    EXPECT_FALSE(Window().mnuOptionsShowComputerThinking->Checked());
    EXPECT_FALSE(program_.Thinking.Loaded());
    EXPECT_FALSE(program_.Thinking.ShowThinking);
    EXPECT_TRUE(messages_.empty());

    Window().mnuOptionsShowComputerThinking->Choose();  // on
    EXPECT_TRUE(Window().mnuOptionsShowComputerThinking->Checked());
    EXPECT_TRUE(program_.Thinking.Loaded());
    EXPECT_TRUE(program_.Thinking.Visible());
    EXPECT_TRUE(program_.Thinking.ShowThinking);
    if (strength == 3) {
        EXPECT_TRUE(messages_.empty());
    } else {
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].Text, kBelowExpertNote);
        EXPECT_EQ(messages_[0].Title, "Show Computer Thinking");
        EXPECT_EQ(messages_[0].Icon, QMessageBox::Information);
        EXPECT_EQ(messages_[0].Parent, &Window());
    }
}

INSTANTIATE_TEST_SUITE_P(Strengths, ShowThinkingAtStrength, ::testing::Values(0, 1, 2, 3));

struct StrengthChange {
    int16_t cardsPlaced;
    bool message;
};

void PrintTo(const StrengthChange& change, std::ostream* os) {
    *os << change.cardsPlaced << " cards placed";
}

class ChangeStrength : public ServicesTest, public ::testing::WithParamInterface<StrengthChange> {};

TEST_P(ChangeStrength, MovesTheCheckMarkAndWarnsUntilTheSixteenthCard) {
    program_.State.CardIndex = GetParam().cardsPlaced;
    Window().mnuComputerStrength[1]->Choose();
    EXPECT_EQ(program_.Prefs.ComputerStrength, 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Window().mnuComputerStrength[i]->Checked(), i == 1) << "item " << i;
    }
    if (GetParam().message) {
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].Text, "This change will take effect next game.");
        EXPECT_EQ(messages_[0].Title, "Change in Computer Strength");
        EXPECT_EQ(messages_[0].Icon, QMessageBox::Information);
        EXPECT_EQ(messages_[0].Parent, &Window());
    } else {
        EXPECT_TRUE(messages_.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(GameStages, ChangeStrength,
                         ::testing::Values(StrengthChange{0, true}, StrengthChange{7, true},
                                           StrengthChange{16, false}));

// Takes every activation away from the watched window, as a Wayland
// compositor may, and counts them.
class NoActivation final : public QObject {
  public:
    int eaten = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            ++eaten;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Regression: under Wayland the thinking window never appeared, since it
// waited for an activation of the main window that the compositor never sent.
TEST_F(ServicesTest, TheFirstShowingAloneOpensTheThinkingWindowActivatedOrNot) {
    NoActivation compositor;
    Window().installEventFilter(&compositor);
    Window().Show();
    win::LetWaitingEventsRun();
    EXPECT_TRUE(program_.Thinking.Loaded());
    EXPECT_TRUE(ThinkingWindowVisible());
    EXPECT_TRUE(program_.Thinking.ShowThinking);

    program_.Thinking.Close();
    EXPECT_FALSE(Window().mnuOptionsShowComputerThinking->Checked());
    Window().Hide();
    Window().Show();
    win::LetWaitingEventsRun();
    EXPECT_FALSE(program_.Thinking.Loaded()) << "the first showing only";
    Window().removeEventFilter(&compositor);
}

TEST_F(ServicesTest, TheThinkingWindowIsMinimisedAndRestoredWithTheMainWindow) {
    Window().Show();
    program_.Thinking.Open();
    Window().SetState(win::WindowState::Minimized);
    Window().OnMinimiseOrRestore();
    EXPECT_TRUE(program_.Thinking.Window()->isMinimized());
    Window().SetState(win::WindowState::Normal);
    Window().OnMinimiseOrRestore();
    EXPECT_FALSE(program_.Thinking.Window()->isMinimized());
}

// The window used to find "Show Computer Thinking" among the main window's
// menus by its name to take the check mark off; now it says it closed, and
// the main window listens.
TEST_F(ServicesTest, ClosingTheThinkingWindowTakesTheCheckMarkOffShowComputerThinking) {
    Window().OnActivateWindow();
    ASSERT_TRUE(Window().mnuOptionsShowComputerThinking->Checked());
    ThinkingWindow* thinking = program_.Thinking.Window();
    ASSERT_NE(thinking, nullptr);
    EXPECT_EQ(thinking->pos(), Window().pos() + QPoint(378, 50)) << "opened beside it";
    thinking->close();
    EXPECT_FALSE(Window().mnuOptionsShowComputerThinking->Checked());
    EXPECT_FALSE(program_.Thinking.ShowThinking);
    Window().mnuOptionsShowComputerThinking->Choose();
    EXPECT_TRUE(program_.Thinking.Visible()) << "and the item opens it again";
}

}  // namespace
}  // namespace gridwell
