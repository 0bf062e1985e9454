// SPDX-License-Identifier: GPL-3.0-or-later
// Options > Card Back: the sixteen backs shown, a choice by mouse or keys
// drawn on the deck at once, and the choice kept across a restart.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include "tests/ui/cheats/cheats_fixture.h"
#include "ui/backs/frm_card_back.h"
#include "ui/board/board_painting.h"

namespace gridwell {
namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

class CardBackWindow : public CheatsWindow {
  protected:
    // Runs the command; `whileOpen` gets the window (and should close it).
    // Returns whether the window opened.
    bool RunCardBack(const std::function<void(frmCardBack&)>& whileOpen) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* window = dynamic_cast<frmCardBack*>(win::FindForm(kCardBackFormName));
            if (window == nullptr) {
                return;
            }
            opened = true;
            whileOpen(*window);
            if (window->Loaded()) {
                window->Unload();  // a test that forgot must not hang
            }
        });
        Window().OnCardBack();
        return opened;
    }

    std::string IniPath() const { return folder_.File("config") + "/gridwell/quadix.ini"; }
    QImage Deck() const { return Screen({kDeckLeft, kDeckTop, kDeckWidth, kDeckHeight}); }
    // The deck as three backs `back` make it.
    QImage DeckOf(int back) const {
        QImage deck = Table({kDeckLeft, kDeckTop, kDeckWidth, kDeckHeight});
        QPainter painter(&deck);
        for (int step = 0; step <= 4; step += 2) {
            painter.drawImage(step, step, Card(back, kBackMode));
        }
        return deck;
    }
};

TEST_F(CardBackWindow, ShowsEverySixteenBacksAtTheirSizeWithTheOneInUseFocused) {
    Open();
    EXPECT_TRUE(RunCardBack([&](frmCardBack& window) {
        ASSERT_EQ(window.cmdBack.Count(), 16);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(window.cmdBack(i).Picture(), Card(kFirstCardBack + i, kBackMode)) << i;
            EXPECT_TRUE(window.cmdBack(i).Visible()) << i;
        }
        EXPECT_EQ(window.focusWidget(), &window.cmdBack(kDeckBack - kFirstCardBack));
        EXPECT_EQ(window.cmdBack(kDeckBack - kFirstCardBack).AccessibleName(),
                  "Card back 12 of 16, in use");
        EXPECT_EQ(window.cmdBack(0).AccessibleName(), "Card back 1 of 16");
        window.Unload();
    }));
}

struct ChoiceCase {
    const char* name;
    std::function<void(frmCardBack&)> act;
    int16_t back;  // the deck's back afterwards
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

void Keys(frmCardBack& window, std::initializer_list<Qt::Key> keys) {
    for (const Qt::Key key : keys) {
        QTest::keyClick(window.focusWidget(), key);
    }
}

class CardBackChoice : public CardBackWindow, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(CardBackChoice, IsDrawnOnTheDeckAtOnceAndKept) {
    Open();
    Place(3);
    ASSERT_EQ(Deck(), DeckOf(kDeckBack));
    EXPECT_TRUE(RunCardBack(GetParam().act));
    EXPECT_EQ(win::FindForm(kCardBackFormName), nullptr) << "the window closed";
    EXPECT_EQ(program_.Prefs.CardBack, GetParam().back);
    EXPECT_EQ(Deck(), DeckOf(GetParam().back)) << "without a repaint of the window";
    Window().Client().Refresh();
    EXPECT_EQ(Deck(), DeckOf(GetParam().back)) << "and with one";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CardBackChoice,
    ::testing::Values(ChoiceCase{"ClickOnTheFirst",
                                 [](frmCardBack& w) {
                                     QTest::mouseClick(&w.cmdBack(0), Qt::LeftButton, {},
                                                       QPoint(30, 40));
                                 },
                                 53},
                      ChoiceCase{"ClickOnTheLast",
                                 [](frmCardBack& w) {
                                     QTest::mouseClick(&w.cmdBack(15), Qt::LeftButton, {},
                                                       QPoint(30, 40));
                                 },
                                 68},
                      ChoiceCase{"RightThenEnter",
                                 [](frmCardBack& w) {
                                     Keys(w, {Qt::Key_Right, Qt::Key_Return});
                                 },
                                 65},
                      ChoiceCase{"UpLeftThenSpace",
                                 [](frmCardBack& w) {
                                     Keys(w, {Qt::Key_Up, Qt::Key_Left, Qt::Key_Space});
                                 },
                                 55},
                      ChoiceCase{"DownStopsAtTheEdge",
                                 [](frmCardBack& w) {
                                     Keys(w, {Qt::Key_Down, Qt::Key_Return});
                                 },
                                 64},
                      ChoiceCase{"EscapeChoosesNothing",
                                 [](frmCardBack& w) {
                                     Keys(w, {Qt::Key_Left, Qt::Key_Escape});
                                 },
                                 64}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardBackWindow, TheNextCardCornerStaysOnTheNewBack) {
    Open();
    Place(2);
    Window().mnuCheatsPreviewNextCard->SetChecked(true);
    EXPECT_TRUE(RunCardBack([](frmCardBack& w) { w.cmdBack(2).click(); }));
    QImage expected = Card(55, kBackMode);
    const QImage next = Card(State().DeckOrder[State().CardIndex + 1]);
    QPainter(&expected).drawImage(0, 0, next.copy(0, 0, kCornerSize, kCornerSize));
    EXPECT_EQ(Screen({kStarterX, kStarterY, kCardWidth, kCardHeight}), expected);
}

TEST_F(CardBackWindow, TheChoiceSurvivesARestartAndTheOtherLinesStayByteForByte) {
    WriteFile(IniPath(),
              "; mine\r\n[Preferences]\r\nSounds=0\r\nCard Back=57\r\n"
              "Computer Strength=0\r\n[Window]\r\nLeft=3\r\n");
    Open();
    EXPECT_EQ(Deck(), DeckOf(57)) << "start-up reads the back";
    EXPECT_TRUE(RunCardBack([](frmCardBack& w) { w.cmdBack(7).click(); }));
    // Written as it is chosen: a crash a moment later keeps it.
    EXPECT_EQ(ReadFile(IniPath()),
              "; mine\r\n[Preferences]\r\nSounds=0\r\nCard Back=60\r\n"
              "Computer Strength=0\r\nHistory=482,0,0,0,0\r\n[Window]\r\nLeft=3\r\n");
}

}  // namespace
}  // namespace gridwell
