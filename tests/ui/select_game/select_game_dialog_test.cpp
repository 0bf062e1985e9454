// SPDX-License-Identifier: GPL-3.0-or-later
// Select Game's box, answered from the keyboard as a player would: what it
// asks and where, what OK, Enter, Escape and Cancel give, and a refused
// number corrected in the same box. What each typed text means is
// game_number_entry_test's.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

#include "tests/support/application.h"
#include "tests/support/message_boxes.h"
#include "tests/support/modal_answer.h"
#include "ui/game_number_entry.h"
#include "ui/select_game/select_game_dialog.h"

namespace gridwell {
namespace {

using testing_support::MessageBoxAnswers;
using testing_support::ModalAnswer;

// Each test drives the modal Select Game box from inside its own blocking call and checks the
// number that AskGameNumber gives back. Ask sets up the answer first and then makes the call; the
// test's callback types into the box and closes it, which lets the call return. Message boxes
// raised on the way are gathered in told_, so a silent outcome can be told from a refusal. The two
// parameterised suites build on this fixture: one covers the ways to end the box, the other a
// refused number corrected in place.
class SelectGame : public ::testing::Test {
  protected:
    void SetUp() override {
        main_.setGeometry(200, 150, 641, 474);
        main_.show();
    }

    // Runs Select Game over the main window; `answer` gets the box once it
    // shows.
    std::optional<int32_t> Ask(const std::function<void(SelectGameDialog&, QLineEdit&)>& answer) {
        // This must exist before AskGameNumber is called, because that call returns only once the
        // box is answered. A failed ASSERT in here leaves just this lambda, not Ask.
        ModalAnswer modal([&](QWidget& shown) {
            auto* dialog = dynamic_cast<SelectGameDialog*>(&shown);
            ASSERT_NE(dialog, nullptr);
            auto* box = dialog->findChild<QLineEdit*>();
            ASSERT_NE(box, nullptr);
            answer(*dialog, *box);
        });
        const std::optional<int32_t> game = AskGameNumber(&main_);
        // Without this check, a box that never appeared would give no game and pass for a
        // cancelled one.
        EXPECT_TRUE(modal.Shown());
        return game;
    }

    // Types `text` over whatever the box holds.
    static void TypeOver(QLineEdit& box, const char* text) {
        // Clearing is a step of its own because keyClicks sends nothing for an empty text: with
        // the selection alone, the default "1" would stay in the box.
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, text);
    }

    QWidget main_;
    // Googletest makes a new fixture for each test, so Asked starts empty and its size counts this
    // test's messages only.
    MessageBoxAnswers told_;
};

TEST_F(SelectGame, AsksWithTheGamesPromptTitleAndDefaultBelowTheMainWindow) {
    Ask([&](SelectGameDialog& dialog, QLineEdit& box) {
        EXPECT_EQ(dialog.windowTitle(), "Enter Game Number");
        EXPECT_EQ(dialog.labelText(), "Enter a number between 1 and 500,000");
        EXPECT_EQ(box.text(), "1");
        EXPECT_EQ(dialog.parentWidget(), &main_);
        // Measured from pos(), which includes the window frame, and not from the geometry given in
        // SetUp.
        EXPECT_EQ(dialog.pos(), main_.pos() + QPoint(10, 100));
        dialog.reject();
    });
    EXPECT_TRUE(told_.Asked.empty());
}

// Escape and Cancel as its Cancel, whatever was typed; Enter and OK deal
// what was typed, nothing when the box is empty.
struct KeysCase {
    const char* name;
    const char* typed;
    // The key or button that ends the box, run after the typing.
    std::function<void(SelectGameDialog&, QLineEdit&)> end;
    // No value means that nothing is dealt.
    std::optional<int32_t> game;
};

void PrintTo(const KeysCase& c, std::ostream* out) {
    *out << c.name;
}

// Returns void because ASSERT_NE can only be used in a function that returns nothing.
void PressButton(SelectGameDialog& dialog, QDialogButtonBox::StandardButton which) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    buttons->button(which)->click();
}

class SelectGameKeys : public SelectGame, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(SelectGameKeys, AnswerAsTheBoxsButtons) {
    EXPECT_EQ(Ask([&](SelectGameDialog& dialog, QLineEdit& box) {
                  TypeOver(box, GetParam().typed);
                  GetParam().end(dialog, box);
              }),
              GetParam().game);
    // An empty box is no mistake to be told about: it ends as quietly as Cancel.
    EXPECT_TRUE(told_.Asked.empty());
}

// "3.5" comes back as 4, so a fraction is rounded and not refused. Escape and Cancel have a valid
// 7 typed first, so a box that ignored them and took the text would return 7 and fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectGameKeys,
    ::testing::Values(
        KeysCase{"Enter", "7",
                 [](SelectGameDialog&, QLineEdit& box) { QTest::keyClick(&box, Qt::Key_Return); },
                 7},
        KeysCase{"Ok", "3.5",
                 [](SelectGameDialog& d, QLineEdit&) { PressButton(d, QDialogButtonBox::Ok); }, 4},
        KeysCase{"EnterOnAnEmptyBox", "",
                 [](SelectGameDialog&, QLineEdit& box) { QTest::keyClick(&box, Qt::Key_Return); },
                 std::nullopt},
        KeysCase{"Escape", "7",
                 [](SelectGameDialog&, QLineEdit& box) { QTest::keyClick(&box, Qt::Key_Escape); },
                 std::nullopt},
        KeysCase{"Cancel", "7",
                 [](SelectGameDialog& d, QLineEdit&) { PressButton(d, QDialogButtonBox::Cancel); },
                 std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused number used to close the box with the message: the player had
// to open Select Game again and type it all anew.
struct RefusedCase {
    const char* name;
    const char* typed;
    const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class SelectGameRefused : public SelectGame, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(SelectGameRefused, SaysWhyAndKeepsTheBoxWithTheTextSelectedForTheCorrection) {
    const RefusedCase& c = GetParam();
    const std::optional<int32_t> game = Ask([&](SelectGameDialog& dialog, QLineEdit& box) {
        TypeOver(box, c.typed);
        // The refusal happens within this key press, so the message is already in told_ on the
        // next line.
        QTest::keyClick(&box, Qt::Key_Return);
        ASSERT_EQ(told_.Asked.size(), 1u);
        EXPECT_EQ(told_.Asked[0].Text, c.message);
        EXPECT_EQ(told_.Asked[0].Title, "Invalid Game Number");
        EXPECT_EQ(told_.Asked[0].Icon, QMessageBox::Warning);
        EXPECT_EQ(told_.Asked[0].Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(told_.Asked[0].Parent, &dialog);
        ASSERT_TRUE(dialog.isVisible()) << "the box stays for the correction";
        EXPECT_EQ(box.text(), c.typed);
        EXPECT_EQ(box.selectedText(), c.typed);
        EXPECT_EQ(dialog.focusWidget(), &box);
        // Typed without TypeOver on purpose: only the selection left by the refusal makes "12"
        // replace the old text, where "abc" would otherwise be mixed with it.
        QTest::keyClicks(&box, "12");
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(game, 12);
    // Still one message: the corrected number was taken without another.
    EXPECT_EQ(told_.Asked.size(), 1u);
}

// Each text is refused for a different reason. 500001 is just one past the highest number that the
// prompt allows.
INSTANTIATE_TEST_SUITE_P(Cases, SelectGameRefused,
                         ::testing::Values(RefusedCase{"NotANumber", "abc", kNotANumberMessage},
                                           RefusedCase{"TooLong", "1234567", kTooLargeMessage},
                                           RefusedCase{"OutOfRange", "500001", kOutOfRangeMessage}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectGame, EscapeAfterARefusedNumberDealsNothing) {
    const std::optional<int32_t> game = Ask([&](SelectGameDialog&, QLineEdit& box) {
        TypeOver(box, "0");
        // 0 lies below the lowest number, 1, so this is refused and the box stays open to receive
        // the Escape.
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    EXPECT_EQ(game, std::nullopt);
    // The single message proves that the refusal came first and that Escape added none.
    EXPECT_EQ(told_.Asked.size(), 1u);
}

}  // namespace
}  // namespace gridwell
