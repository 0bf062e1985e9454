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
    EXPECT_TRUE(ThinkingWindowVisible());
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

TEST_F(ServicesTest, TheFirstActivationAloneOpensTheThinkingWindow) {
    Window().OnActivateWindow();
    EXPECT_TRUE(program_.Thinking.Loaded());
    EXPECT_TRUE(program_.Thinking.ShowThinking);
    program_.Thinking.Close();
    EXPECT_FALSE(Window().mnuOptionsShowComputerThinking->Checked());
    Window().OnActivateWindow();
    EXPECT_FALSE(program_.Thinking.Loaded());
}

TEST_F(ServicesTest, TheThinkingWindowIsMinimisedAndRestoredWithTheMainWindow) {
    Window().Show();
    program_.Thinking.Open();
    Window().SetState(win::WindowState::Minimized);
    Window().OnMinimiseOrRestore();
    EXPECT_EQ(program_.Thinking.Window()->State(), win::WindowState::Minimized);
    Window().SetState(win::WindowState::Normal);
    Window().OnMinimiseOrRestore();
    EXPECT_EQ(program_.Thinking.Window()->State(), win::WindowState::Normal);
}

}  // namespace
}  // namespace gridwell
