// SPDX-License-Identifier: GPL-3.0-or-later
// The three cheats: the starter preview, the next-card preview and the
// window of the cards still to come.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <string>

#include "tests/ui/cheats/cheats_fixture.h"
#include "ui/cheats/remaining_cards_window.h"

namespace gridwell {
namespace {

class Cheats : public CheatsWindow {
  protected:
    // The Cards Remaining window on the screen, or null.
    RemainingCardsWindow* Peek() {
        for (auto* peek : Window().findChildren<RemainingCardsWindow*>()) {
            if (peek->isVisible()) {
                return peek;
            }
        }
        return nullptr;
    }

    // What it shows of `area` of its client area.
    QImage PeekScreen(const QRect& area) {
        return Peek()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Runs what a closed window left for the event loop: it deletes itself.
    static void LetClosedWindowsGo() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool PreviewChecked() { return Window().Menus().PreviewNextCard->isChecked(); }
    bool StarterChecked() { return Window().Menus().ShowStarterCard->isChecked(); }
};

TEST(PeekFan, StartsCentredWithHalvesRoundedToEven) {
    EXPECT_EQ(PeekFanLeft(328, 0), 8);
    EXPECT_EQ(PeekFanLeft(328, 15), 83);
    EXPECT_EQ(PeekFanLeft(327, 0), 8) << "7.5 rounds to 8";
    EXPECT_EQ(PeekFanLeft(325, 0), 6) << "6.5 rounds to 6";
}

struct RemainingCase {
    const char* name;
    int placed;
};

class RemainingCards : public Cheats, public ::testing::WithParamInterface<RemainingCase> {};

// The fan from the card in hand to the sixteenth card, each 10 pixels right
// of the last, the last one whole; the starter 10 pixels after it with its
// label above.
TEST_P(RemainingCards, ShowTheCardsStillToComeAndTheStarter) {
    Open();
    Place(GetParam().placed);
    Window().OnShowRemainingCards();
    QCoreApplication::processEvents();
    RemainingCardsWindow* peek = Peek();
    ASSERT_NE(peek, nullptr);
    EXPECT_TRUE(told_.Asked.empty());
    EXPECT_EQ(peek->windowTitle().toStdString(), "Cards Remaining");
    EXPECT_EQ(peek->pos(), Window().pos() + QPoint(10, 267));
    EXPECT_EQ(peek->size(), QSize(328, 175));

    const int n = State().CardIndex;
    const int left = PeekFanLeft(peek->width(), n);
    for (int i = n; i < kSquares - 1; ++i) {
        const int x = left + 10 * (i - n);
        EXPECT_EQ(PeekScreen({x, kPeekCardTop, 10, kCardHeight}),
                  Card(State().DeckOrder[i]).copy(0, 0, 10, kCardHeight))
            << "fan card " << i;
    }
    const int last = left + 10 * (kSquares - 1 - n);
    EXPECT_EQ(PeekScreen({last, kPeekCardTop, kCardWidth, kCardHeight}),
              Card(State().DeckOrder[kSquares - 1]));
    const int starter = last + 10 + kCardWidth;
    EXPECT_EQ(PeekScreen({starter, kPeekCardTop, kCardWidth, kCardHeight}),
              Card(State().DeckOrder[kSquares]));
    auto* label = peek->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x(), starter);
    EXPECT_EQ(label->text().toStdString(), "Starter Card");

    QPointer<RemainingCardsWindow> closed = peek;
    QTest::mouseClick(peek->findChild<QPushButton*>(), Qt::LeftButton);
    LetClosedWindowsGo();
    EXPECT_EQ(Peek(), nullptr) << "OK closes it";
    EXPECT_TRUE(closed.isNull()) << "and it is gone";
}

INSTANTIATE_TEST_SUITE_P(Cases, RemainingCards,
                         ::testing::Values(RemainingCase{"BeforeTheFirstPlacement", 0},
                                           RemainingCase{"WithTheSixteenthCardInHand", 15}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cheats, RemainingCardsAfterTheGameAreRefused) {
    Open();
    Place(kSquares);
    told_.Asked.clear();  // whatever the end of the game said
    Window().OnShowRemainingCards();
    QCoreApplication::processEvents();
    EXPECT_EQ(Window().findChild<RemainingCardsWindow*>(), nullptr);
    ASSERT_EQ(told_.Asked.size(), 1u);
    EXPECT_EQ(told_.Asked[0].Text, "All the cards have been played.");
    EXPECT_EQ(told_.Asked[0].Title, "Show Remaining Cards");
    EXPECT_EQ(told_.Asked[0].Icon, QMessageBox::Warning);
    EXPECT_EQ(told_.Asked[0].Parent, &Window());
}

TEST_F(Cheats, AClickOnTheMainWindowClosesTheRemainingCards) {
    Open();
    Place(2);
    Window().OnShowRemainingCards();
    QCoreApplication::processEvents();
    ASSERT_NE(Peek(), nullptr);
    Window().activateWindow();
    Click(QPoint(450, 100));
    LetClosedWindowsGo();
    EXPECT_EQ(Window().findChild<RemainingCardsWindow*>(), nullptr);
    EXPECT_EQ(State().CardIndex, 2) << "the click itself changes nothing";
}

struct ClosingKey {
    const char* name;
    Qt::Key key;
};

class RemainingCardsKeys : public Cheats, public ::testing::WithParamInterface<ClosingKey> {};

// OK has the keyboard; Enter presses it and Escape does what it does.
TEST_P(RemainingCardsKeys, CloseTheWindow) {
    Open();
    Window().OnShowRemainingCards();
    QCoreApplication::processEvents();
    RemainingCardsWindow* peek = Peek();
    ASSERT_NE(peek, nullptr);
    EXPECT_EQ(peek->focusWidget(), peek->findChild<QPushButton*>());
    QTest::keyClick(peek->focusWidget(), GetParam().key);
    LetClosedWindowsGo();
    EXPECT_EQ(Window().findChild<RemainingCardsWindow*>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, RemainingCardsKeys,
                         ::testing::Values(ClosingKey{"Enter", Qt::Key_Return},
                                           ClosingKey{"Escape", Qt::Key_Escape}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cheats, OpeningTheRemainingCardsAgainClosesTheOneOpen) {
    Open();
    Window().OnShowRemainingCards();
    QCoreApplication::processEvents();
    QPointer<RemainingCardsWindow> first = Peek();
    ASSERT_FALSE(first.isNull());
    Window().OnShowRemainingCards();
    LetClosedWindowsGo();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(Window().findChildren<RemainingCardsWindow*>().size(), 1);
    EXPECT_NE(Peek(), nullptr);
}

// Regression: opening the window closed every window of the main window's
// that was a dialog, the High Scores window waiting for the player included.
TEST_F(Cheats, OpeningTheRemainingCardsLeavesTheMainWindowsOtherWindowsOpen) {
    Open();
    Window().OnHighScores();
    QPointer<QDialog> kept;
    for (auto* dialog : Window().findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        if (dialog->isVisible()) {
            kept = dialog;
        }
    }
    ASSERT_FALSE(kept.isNull()) << "the High Scores window opened";
    Window().OnShowRemainingCards();
    LetClosedWindowsGo();
    ASSERT_FALSE(kept.isNull());
    EXPECT_TRUE(kept->isVisible());
    EXPECT_NE(Peek(), nullptr);
}

TEST_F(Cheats, PreviewWithTheSixteenthCardInHandShowsTheStartersCornerAndOffCoversIt) {
    Open();
    Place(15);
    Window().OnPreviewNextCard();
    EXPECT_TRUE(PreviewChecked());
    EXPECT_EQ(Screen({kStarterX, kStarterY, kCornerSize, kCornerSize}),
              Corner(State().DeckOrder[kSquares]));

    Window().OnPreviewNextCard();
    EXPECT_FALSE(PreviewChecked());
    EXPECT_EQ(Screen({kStarterX, kStarterY, kCardWidth, kPreviewCardHeight}),
              Card(kDefaultCardBack, kBackMode).copy(0, 0, kCardWidth, kPreviewCardHeight));
    EXPECT_TRUE(told_.Asked.empty());
}

TEST_F(Cheats, PreviewTurnedOnAfterTheGameSaysSoStaysOnAndShowsFromTheNextGamesFirstCard) {
    Open();
    Place(kSquares);
    told_.Asked.clear();
    Window().OnPreviewNextCard();
    ASSERT_EQ(told_.Asked.size(), 1u);
    EXPECT_EQ(told_.Asked[0].Text,
              "The game is over. This feature will take effect at the start of the next game.");
    EXPECT_EQ(told_.Asked[0].Title, "Preview Next Card");
    EXPECT_EQ(told_.Asked[0].Icon, QMessageBox::Information);
    EXPECT_EQ(told_.Asked[0].Parent, &Window());
    EXPECT_TRUE(PreviewChecked());
    // The starter on the deck is left alone.
    EXPECT_EQ(Screen({kStarterX, kStarterY, kCardWidth, kCardHeight}),
              Card(State().DeckOrder[kSquares]));

    Window().StartGame(GameKind::Replay);
    QCoreApplication::processEvents();
    EXPECT_EQ(Screen({kStarterX, kStarterY, kCornerSize, kCornerSize}),
              Corner(State().DeckOrder[1]));
}

// Regression: after every placement the deck's corner still showed the card
// now in hand, because the repaint of the uncovered square put back
// everything outside it, the preview the board painting drew included.
TEST_F(Cheats, PreviewsShowTheCardAfterTheCardInHandAfterPlacementsUndoAndANewGame) {
    Open();
    Window().Menus().PreviewNextCard->trigger();
    Window().Menus().ShowStarterCard->trigger();
    ASSERT_TRUE(PreviewChecked());
    ASSERT_TRUE(StarterChecked());
    const auto expectPreviews = [&](const std::string& after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(Screen({kStarterX, kStarterY, kCornerSize, kCornerSize}),
                  Corner(State().DeckOrder[State().CardIndex + 1]));
        EXPECT_EQ(Screen(kStarterPreview), StarterPreview(State().DeckOrder[kSquares]));
    };
    expectPreviews("start-up");
    for (int placed = 1; placed <= 3; ++placed) {
        Place(1);
        expectPreviews("placement " + std::to_string(placed));
    }
    Window().UndoLastMove();
    QCoreApplication::processEvents();
    expectPreviews("undo");
    Place(kSquares - 1 - State().CardIndex);
    ASSERT_EQ(State().CardIndex, kSquares - 1);
    expectPreviews("the sixteenth card in hand: the starter's corner");
    // A new deal whose starter differs, so the starter preview must change.
    const CardCode starter = State().DeckOrder[kSquares];
    Window().StartGame(GameKind::SelectGame,
                       FindGame(kGame + 1, [&](CardCode next) { return next != starter; }));
    QCoreApplication::processEvents();
    expectPreviews("new game");
    Place(1);
    expectPreviews("the new game's first placement");
    EXPECT_TRUE(told_.Asked.empty());
}

// Regression: turning the preview off after the game drew a plain back over
// the turned starter.
TEST_F(Cheats, PreviewTurnedOffAfterTheGameKeepsTheStarterOnTheDeck) {
    Open();
    Place(3);
    Window().OnPreviewNextCard();
    Place(kSquares - 3);
    Window().OnPreviewNextCard();
    EXPECT_FALSE(PreviewChecked());
    EXPECT_EQ(Screen({kStarterX, kStarterY, kCardWidth, kCardHeight}),
              Card(State().DeckOrder[kSquares]));
}

// Turning the starter preview off puts the table back at (576, 300)-(626, 366)
// and changes nothing else.
TEST_F(Cheats, StarterPreviewOffRestoresExactlyItsRectangle) {
    Open();
    Place(4);
    const QRect table(0, 0, kTableWidth, kTableHeight);
    const QImage before = Screen(table);
    Window().OnShowStarterCard();
    EXPECT_TRUE(StarterChecked());
    EXPECT_TRUE(Game().Options().ShowStarterCard);
    EXPECT_EQ(Screen(kStarterPreview), StarterPreview(State().DeckOrder[kSquares]));

    QImage expected = Screen(table);
    QPainter(&expected).drawImage(kStarterPreview.topLeft(), Table(kStarterPreview));
    Window().OnShowStarterCard();
    EXPECT_FALSE(StarterChecked());
    EXPECT_FALSE(Game().Options().ShowStarterCard);
    EXPECT_EQ(Screen(table), expected);
    EXPECT_EQ(Screen(table), before);
}

}  // namespace
}  // namespace gridwell
