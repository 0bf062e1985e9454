// SPDX-License-Identifier: GPL-3.0-or-later
// The Computer Strength and Show Computer Thinking commands, their messages,
// and the thinking window opening and closing with the main window.
#include <QCoreApplication>
#include <QTest>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/fair_opponent.h"
#include "game/cards.h"
#include "tests/support/message_boxes.h"
#include "tests/ui/services/services_fixture.h"

namespace gridwell {
namespace {

constexpr const char* kBelowExpertNote =
    "The computer does its deepest thinking in the Expert strength level.\n"
    "There may not be much to watch at this lower strength level.";

class ShowThinkingAtStrength : public ServicesTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShowThinkingAtStrength, TurningItOnWarnsBelowExpertOnlyAndOpensTheWindow) {
    const int strength = GetParam();
    Game().SetComputerStrength(static_cast<int16_t>(strength));
    ASSERT_TRUE(ThinkingChecked());

    Window().Menus().ShowComputerThinking->trigger();  // off
    EXPECT_FALSE(ThinkingChecked());
    EXPECT_FALSE(Game().Options().ShowComputerThinking);
    EXPECT_FALSE(program_.Thinking.Loaded());
    EXPECT_FALSE(program_.Thinking.ShowThinking);
    EXPECT_TRUE(messages_.empty());

    Window().Menus().ShowComputerThinking->trigger();  // on
    EXPECT_TRUE(ThinkingChecked());
    EXPECT_TRUE(Game().Options().ShowComputerThinking);
    EXPECT_TRUE(program_.Thinking.Loaded());
    EXPECT_TRUE(program_.Thinking.Visible());
    EXPECT_TRUE(program_.Thinking.ShowThinking);
    if (strength >= kExpert) {
        EXPECT_TRUE(messages_.empty());
    } else {
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].Text, kBelowExpertNote);
        EXPECT_EQ(messages_[0].Title, "Show Computer Thinking");
        EXPECT_EQ(messages_[0].Icon, QMessageBox::Information);
        EXPECT_EQ(messages_[0].Parent, &Window());
    }
}

INSTANTIATE_TEST_SUITE_P(Strengths, ShowThinkingAtStrength, ::testing::Values(0, 1, 2, 3, 4));

struct StrengthChange {
    int cardsPlaced;
    bool message;
};

void PrintTo(const StrengthChange& change, std::ostream* os) {
    *os << change.cardsPlaced << " cards placed";
}

// A game under way: the cards are placed through the window.
class ChangeStrength : public MainWindowTest, public ::testing::WithParamInterface<StrengthChange> {
  protected:
    testing_support::MessageBoxAnswers told_;
};

TEST_P(ChangeStrength, MovesTheCheckMarkAndWarnsUntilTheSixteenthCard) {
    Open();
    PlaceInReadingOrder(GetParam().cardsPlaced);
    QCoreApplication::processEvents();
    told_.Asked.clear();  // whatever the end of the game said
    Window().Menus().Strength[1]->trigger();
    EXPECT_EQ(Game().Options().ComputerStrength, 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Window().Menus().Strength[i]->isChecked(), i == 1) << "item " << i;
    }
    if (GetParam().message) {
        ASSERT_EQ(told_.Asked.size(), 1u);
        EXPECT_EQ(told_.Asked[0].Text, "This change will take effect next game.");
        EXPECT_EQ(told_.Asked[0].Title, "Change in Computer Strength");
        EXPECT_EQ(told_.Asked[0].Icon, QMessageBox::Information);
        EXPECT_EQ(told_.Asked[0].Parent, &Window());
    } else {
        EXPECT_TRUE(told_.Asked.empty());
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

// At Fair the computer plays the deal card by card beside the player: its
// thinking window shows no card the player has not placed, and its game is
// the Computer Score.
TEST_F(ServicesTest, AtFairTheThinkingWindowShowsNoCardThePlayerHasNotPlaced) {
    Game().SetComputerStrength(kFair);
    Open();
    ASSERT_TRUE(program_.Thinking.Visible());
    // Placed before the fair computer has played: its board shows when its
    // game comes.
    PlaceInReadingOrder(3);
    ThinkingWindow& thinking = *program_.Thinking.Window();
    const auto shown = [&] {
        return thinking.findChild<QWidget*>()->accessibleDescription().toStdString();
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return shown().find("empty, empty") != std::string::npos &&
                   shown().find(" of ") != std::string::npos;
        },
        120000));
    EXPECT_EQ(thinking.windowTitle().toStdString(), kThinkingTitle) << "no score before the end";
    const std::string board = shown();
    size_t empty = 0;
    for (size_t at = board.find("empty"); at != std::string::npos;
         at = board.find("empty", at + 1)) {
        ++empty;
    }
    EXPECT_EQ(empty, 13u) << board;
    for (int k = 4; k <= kMoves; ++k) {
        EXPECT_EQ(board.find(CardName(State().DeckOrder[k - 1])), std::string::npos)
            << "card " << k << " is not shown yet: " << board;
    }

    PlaceInReadingOrder(kSquares);
    QCoreApplication::processEvents();
    const std::optional<GameResult> computers = Game().Result(ResultKind::Computer);
    ASSERT_TRUE(computers);
    EXPECT_EQ(thinking.windowTitle().toStdString(),
              kThinkingCaptionPrefix + std::to_string(computers->Total));
    const std::optional<FairGame> played =
        PlayFairOpponent(kGame, State().DeckOrder, std::atomic<bool>(false));
    ASSERT_TRUE(played);
    EXPECT_EQ(computers->Total, played->Total) << "the game --fair-score gives";
    EXPECT_EQ(program_.Record.Player().Statistics().Figures().Recent.back().Strength, kFair);
}

// Regression: under Wayland the thinking window never appeared, since it
// waited for an activation of the main window that the compositor never sent.
TEST_F(ServicesTest, TheFirstShowingAloneOpensTheThinkingWindowActivatedOrNot) {
    NoActivation compositor;
    Window().installEventFilter(&compositor);
    ShowWindow();
    EXPECT_TRUE(program_.Thinking.Loaded());
    EXPECT_TRUE(program_.Thinking.Visible());
    EXPECT_TRUE(program_.Thinking.ShowThinking);

    program_.Thinking.Close();
    EXPECT_FALSE(ThinkingChecked());
    Window().hide();
    ShowWindow();
    EXPECT_FALSE(program_.Thinking.Loaded()) << "the first showing only";
    Window().removeEventFilter(&compositor);
}

TEST_F(ServicesTest, TheThinkingWindowIsMinimisedAndRestoredWithTheMainWindow) {
    ShowWindow();
    program_.Thinking.Open();
    Window().setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_TRUE(program_.Thinking.Window()->isMinimized());
    Window().setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_FALSE(program_.Thinking.Window()->isMinimized());
}

// The window used to find "Show Computer Thinking" among the main window's
// menus by its name to take the check mark off; now it says it closed, and
// the main window listens.
TEST_F(ServicesTest, ClosingTheThinkingWindowTakesTheCheckMarkOffShowComputerThinking) {
    ShowWindow();
    ASSERT_TRUE(ThinkingChecked());
    ThinkingWindow* thinking = program_.Thinking.Window();
    ASSERT_NE(thinking, nullptr);
    thinking->close();
    EXPECT_FALSE(ThinkingChecked());
    EXPECT_FALSE(Game().Options().ShowComputerThinking);
    EXPECT_FALSE(program_.Thinking.ShowThinking);
    Window().Menus().ShowComputerThinking->trigger();
    EXPECT_TRUE(program_.Thinking.Visible()) << "and the item opens it again";
    EXPECT_TRUE(ThinkingChecked());
    ASSERT_NE(program_.Thinking.Window(), nullptr);
    EXPECT_EQ(program_.Thinking.Window()->pos(), Window().pos() + QPoint(378, 50))
        << "beside the main window";
}

}  // namespace
}  // namespace gridwell
