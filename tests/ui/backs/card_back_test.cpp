// SPDX-License-Identifier: GPL-3.0-or-later
// Options > Card Back: the sixteen backs shown, a choice by mouse or keys
// drawn on the deck at once, and the choice kept across a restart.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include "tests/support/temp_folder.h"
#include "tests/ui/cheats/cheats_fixture.h"
#include "ui/backs/card_back_dialog.h"

namespace gridwell {
namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

// The sixteen backs' buttons, in order.
QList<QAbstractButton*> Backs(CardBackDialog& window) {
    // Index i stands for back kFirstCardBack + i; the tests below turn positions into back numbers
    // this way.
    return window.findChildren<QAbstractButton*>();
}

// Opens the card back window from a test and builds the deck picture to compare with. The window
// holds up its caller until it closes, so each test passes its steps to RunCardBack as a function
// and checks the deck and options afterwards.
class CardBackWindow : public CheatsWindow {
  protected:
    // Runs the command; `whileOpen` gets the window (and should close it).
    // Returns whether the window opened.
    bool RunCardBack(const std::function<void(CardBackDialog&)>& whileOpen) {
        bool opened = false;
        // Queued before the command below, which blocks while the window is open; the timer then
        // fires inside the window's own event loop. The captured locals stay alive because this
        // method is still waiting.
        QTimer::singleShot(0, [&] {
            auto* window = Window().findChild<CardBackDialog*>();
            // Leaving here keeps `opened` false, so the caller's EXPECT_TRUE reports that no
            // window came up.
            if (window == nullptr || !window->isVisible()) {
                return;
            }
            opened = true;
            whileOpen(*window);
            if (window->isVisible()) {
                window->reject();  // a test that forgot must not hang
            }
        });
        Window().OnCardBack();
        return opened;
    }

    std::string IniPath() const { return folder_.File("config") + "/gridwell/quadix.ini"; }
    QImage Deck() { return Screen(kDeckRect); }
    // The deck as three backs `back` make it.
    QImage DeckOf(int back) const {
        QImage deck = Table(kDeckRect);
        QPainter painter(&deck);
        // Draws at offsets 0, 2 and 4, each back covering most of the one before, so the top one
        // lies whole at (4, 4) and the others show as thin edges.
        for (int step = 0; step <= 4; step += 2) {
            painter.drawImage(step, step, Card(back, kBackMode));
        }
        return deck;
    }
};

TEST_F(CardBackWindow, ShowsEverySixteenBacksAtTheirSizeWithTheOneInUseFocused) {
    Open();
    EXPECT_TRUE(RunCardBack([&](CardBackDialog& window) {
        EXPECT_EQ(window.windowTitle().toStdString(), "Card Back");
        const QList<QAbstractButton*> backs = Backs(window);
        ASSERT_EQ(backs.size(), 16);
        // One picture of the whole window, so a button's geometry gives its place in it. The fixed
        // format matters because images of different formats compare unequal.
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int i = 0; i < 16; ++i) {
            // The back in the middle of its button, 4 pixels in from each edge.
            const QPoint at = backs[i]->geometry().topLeft() + QPoint(4, 4);
            EXPECT_EQ(shown.copy(QRect(at, QSize(kCardWidth, kCardHeight))),
                      Card(kFirstCardBack + i, kBackMode))
                << i;
            EXPECT_TRUE(backs[i]->isVisible()) << i;
        }
        // The default back is 64 and the first 53, so the focus belongs on index 11, which a
        // player hears as number 12.
        EXPECT_EQ(window.focusWidget(), backs[kDefaultCardBack - kFirstCardBack]);
        EXPECT_EQ(backs[kDefaultCardBack - kFirstCardBack]->accessibleName().toStdString(),
                  "Card back 12 of 16, in use");
        EXPECT_EQ(backs[0]->accessibleName().toStdString(), "Card back 1 of 16");
        window.reject();
    }));
}

// What a screen reader finds: a dialog of sixteen buttons, each named.
TEST_F(CardBackWindow, IsADialogOfNamedButtons) {
    Open();
    EXPECT_TRUE(RunCardBack([&](CardBackDialog& window) {
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->role(), QAccessible::Dialog);
        EXPECT_EQ(dialog->text(QAccessible::Name).toStdString(), "Card Back");
        // Exactly sixteen children, so nothing but the backs is announced inside the dialog.
        ASSERT_EQ(dialog->childCount(), 16);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(dialog->child(i)->role(), QAccessible::Button) << i;
            // Searching backwards from position 0 can match only at the very start, so the result
            // is 0 when the name begins this way. The back in use passes too, with its extra words
            // at the end.
            EXPECT_EQ(dialog->child(i)
                          ->text(QAccessible::Name)
                          .toStdString()
                          .rfind("Card back " + std::to_string(i + 1) + " of 16", 0),
                      0u)
                << i;
        }
        window.reject();
    }));
}

// The back with the keyboard shows a white frame inside its button's edge,
// and only that one: Tab and the arrow keys move it.
TEST_F(CardBackWindow, OnlyTheBackWithTheKeyboardShowsAWhiteFrame) {
    Open();
    EXPECT_TRUE(RunCardBack([&](CardBackDialog& window) {
        const QList<QAbstractButton*> backs = Backs(window);
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Tab, Qt::Key_Up}) {
            // The focus is asked for afresh each time, since the key before has moved it.
            QTest::keyClick(window.focusWidget(), key);
            const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (int i = 0; i < 16; ++i) {
                const QPoint corner = backs[i]->geometry().topLeft();
                const bool framed = backs[i] == window.focusWidget();
                // These points lie in the 4-pixel margin outside the card picture, so a back's own
                // white cannot be taken for the frame. Comparing with `framed` checks both that
                // the focused back has it and that the other fifteen do not.
                for (const QPoint ring : {QPoint(1, 1), QPoint(2, 2), QPoint(40, 1)}) {
                    EXPECT_EQ(shown.pixelColor(corner + ring) == QColor(255, 255, 255), framed)
                        << "back " << i << " after key " << key;
                }
            }
        }
        window.reject();
    }));
}

// One way of answering the window. The name also becomes the last part of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct ChoiceCase {
    const char* name;
    std::function<void(CardBackDialog&)> act;
    int16_t back;  // the deck's back afterwards
};

// GoogleTest finds this by its name and argument type; without it a failure would print the struct
// as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

// Sends each key to whichever back has the focus by then, as arrows move it. A key that closes the
// window has to come last.
void Keys(CardBackDialog& window, std::initializer_list<Qt::Key> keys) {
    for (const Qt::Key key : keys) {
        QTest::keyClick(window.focusWidget(), key);
    }
}

class CardBackChoice : public CardBackWindow, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(CardBackChoice, IsDrawnOnTheDeckAtOnceAndKept) {
    Open();
    Place(3);
    // Fixes the starting point, so that a changed deck below can only come from the choice.
    ASSERT_EQ(Deck(), DeckOf(kDefaultCardBack));
    EXPECT_TRUE(RunCardBack(GetParam().act));
    // Finding no child means the window was destroyed and not merely hidden.
    EXPECT_EQ(Window().findChild<CardBackDialog*>(), nullptr) << "the window closed";
    EXPECT_EQ(Game().Options().CardBack, GetParam().back);
    EXPECT_EQ(Deck(), DeckOf(GetParam().back));
    EXPECT_TRUE(told_.Asked.empty());
}

// The backs stand in two rows of eight, numbered 53 to 60 and 61 to 68. The keyboard cases start
// from the default, 64, which is index 11: second row, fourth place.
INSTANTIATE_TEST_SUITE_P(
    Ways, CardBackChoice,
    ::testing::Values(ChoiceCase{"ClickOnTheFirst",
                                 [](CardBackDialog& w) {
                                     QTest::mouseClick(Backs(w)[0], Qt::LeftButton, {},
                                                       QPoint(30, 40));
                                 },
                                 53},
                      ChoiceCase{"ClickOnTheLast",
                                 [](CardBackDialog& w) {
                                     QTest::mouseClick(Backs(w)[15], Qt::LeftButton, {},
                                                       QPoint(30, 40));
                                 },
                                 68},
                      ChoiceCase{"RightThenEnter",
                                 [](CardBackDialog& w) {
                                     // Index 11 moves to 12, and 53 + 12 = 65.
                                     Keys(w, {Qt::Key_Right, Qt::Key_Return});
                                 },
                                 65},
                      ChoiceCase{"UpLeftThenSpace",
                                 [](CardBackDialog& w) {
                                     // Up goes back eight, from index 11 to 3, and Left to 2,
                                     // giving 53 + 2 = 55. Space chooses just as Enter does.
                                     Keys(w, {Qt::Key_Up, Qt::Key_Left, Qt::Key_Space});
                                 },
                                 55},
                      ChoiceCase{"DownStopsAtTheEdge",
                                 [](CardBackDialog& w) {
                                     // Index 11 is already in the bottom row, so Down leaves the
                                     // focus there and Enter chooses 64 again.
                                     Keys(w, {Qt::Key_Down, Qt::Key_Return});
                                 },
                                 64},
                      ChoiceCase{"RightStopsAtTheEdge",
                                 [](CardBackDialog& w) {
                                     // Four steps reach index 15, the last; the fifth must neither
                                     // wrap round nor leave the backs, so Enter chooses 68.
                                     Keys(w, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                                              Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
                                 },
                                 68},
                      ChoiceCase{"EscapeChoosesNothing",
                                 [](CardBackDialog& w) {
                                     // Left moves the focus to index 10, but moving alone chooses
                                     // nothing, so Escape leaves 64 in use.
                                     Keys(w, {Qt::Key_Left, Qt::Key_Escape});
                                 },
                                 64}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardBackWindow, TheNextCardCornerStaysOnTheNewBack) {
    Open();
    Place(2);
    Window().Menus().PreviewNextCard->trigger();
    ASSERT_TRUE(Game().Options().PreviewNextCard);
    EXPECT_TRUE(RunCardBack([](CardBackDialog& w) { Backs(w)[2]->click(); }));
    // Index 2 is back 55. The corner must show the card after the current one, drawn over the new
    // back and not lost when the back changes.
    EXPECT_EQ(Screen({kStarterX, kStarterY, kCardWidth, kCardHeight}),
              BackWithCorner(55, State().DeckOrder[State().CardIndex + 1]));
}

TEST_F(CardBackWindow, TheChoiceSurvivesARestartAndTheOtherLinesStayByteForByte) {
    // Written before Open, because the back is read at start-up. The comment line, the CRLF ends
    // and the second section are there to show that saving keeps them.
    WriteFile(IniPath(),
              "; mine\r\n[Preferences]\r\nSounds=0\r\nCard Back=57\r\n"
              "Computer Strength=0\r\n[Window]\r\nLeft=3\r\n");
    Open();
    EXPECT_EQ(Deck(), DeckOf(57)) << "start-up reads the back";
    // Index 7 is back 53 + 7 = 60. In the file below only the Card Back line changes, and a
    // History line joins the end of its section.
    EXPECT_TRUE(RunCardBack([](CardBackDialog& w) { Backs(w)[7]->click(); }));
    // Written as it is chosen.
    EXPECT_EQ(ReadFile(IniPath()),
              "; mine\r\n[Preferences]\r\nSounds=0\r\nCard Back=60\r\n"
              "Computer Strength=0\r\nHistory=482,0,0,0,0\r\n[Window]\r\nLeft=3\r\n");
}

}  // namespace
}  // namespace gridwell
