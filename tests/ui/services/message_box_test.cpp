// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes: the real box as it is asked for, its keys, and the
// answer a test installs in the player's place.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

#include "tests/support/application.h"
#include "tests/support/message_boxes.h"
#include "tests/support/modal_answer.h"

namespace gridwell {
namespace {

using testing_support::ModalAnswer;

TEST(MessageBoxAnswer, AnswersInThePlayersPlaceAndItsScopeRestoresThePrevious) {
    QWidget owner;
    std::vector<MessageBoxRequest> outer;
    // Copies each request into outer, since the reference is only good for the call. Answering No,
    // where the inner scope answers Yes, lets the returned value show which of the two was asked.
    ScopedMessageBoxAnswer first([&](const MessageBoxRequest& request) {
        outer.push_back(request);
        return QMessageBox::No;
    });
    {
        // The block ends inner's life before the next question is put, so that question has to
        // reach the first answer again.
        testing_support::MessageBoxAnswers inner;
        inner.Answer = QMessageBox::Yes;
        EXPECT_EQ(ShowMessageBox({&owner, QMessageBox::Question, "Confirm", "Clear High Scores?",
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes}),
                  QMessageBox::Yes);
        ASSERT_EQ(inner.Asked.size(), 1u);
        EXPECT_EQ(inner.Asked[0].Parent, &owner);
        EXPECT_EQ(inner.Asked[0].Icon, QMessageBox::Question);
        EXPECT_EQ(inner.Asked[0].Title, "Confirm");
        EXPECT_EQ(inner.Asked[0].Text, "Clear High Scores?");
        EXPECT_EQ(inner.Asked[0].Buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(inner.Asked[0].DefaultButton, QMessageBox::Yes);
    }
    // False comes from the outer No. The single entry in outer then also shows that the earlier
    // question, answered by inner, never got through to it.
    EXPECT_FALSE(ConfirmDestructive(&owner, "Confirm", "Clear High Scores?"))
        << "the outer answer is back";
    ASSERT_EQ(outer.size(), 1u);
    // ConfirmDestructive is given no buttons here: it offers Yes and No by itself and makes No the
    // default, unlike the direct call above, which asked for Yes.
    EXPECT_EQ(outer[0].DefaultButton, QMessageBox::No);
    EXPECT_EQ(outer[0].Buttons, QMessageBox::Yes | QMessageBox::No);
    TellPlayer(&owner, QMessageBox::Warning, "Move List", "No moves have been made yet.");
    ASSERT_EQ(outer.size(), 2u);
    EXPECT_EQ(outer[1].Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(outer[1].DefaultButton, QMessageBox::Ok);
}

// With no answer installed the real box runs over its parent, as asked, and
// its keys answer as its buttons.
struct RealBoxCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    Qt::Key key;
    QMessageBox::StandardButton answer;
};

class RealMessageBox : public ::testing::TestWithParam<RealBoxCase> {};

TEST_P(RealMessageBox, ShowsWhatWasAskedAndAnswersItsKeys) {
    const RealBoxCase& c = GetParam();
    QWidget owner;
    owner.show();
    // Set up before ShowMessageBox, which does not return until the box is answered. A failed
    // ASSERT_NE leaves only this lambda, not the test.
    ModalAnswer press([&](QWidget& shown) {
        auto* box = qobject_cast<QMessageBox*>(&shown);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), &owner);
        EXPECT_EQ(box->windowTitle(), "Gridwell - Statistics");
        EXPECT_EQ(box->text(), "Clear all the statistics? This cannot be undone.");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->standardButtons(), c.buttons);
        // defaultButton() gives a QPushButton and button() a QAbstractButton; the cast lets the
        // two pointers be compared as one type.
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()),
                  box->button(c.defaultButton));
        // Comes last, because the key answers the box and ends its showing.
        QTest::keyClick(box, c.key);
    });
    EXPECT_EQ(ShowMessageBox({&owner, QMessageBox::Question, "Gridwell - Statistics",
                              "Clear all the statistics? This cannot be undone.", c.buttons,
                              c.defaultButton}),
              c.answer);
    // The checks in the lambda count only if it ran.
    EXPECT_TRUE(press.Shown());
}

// EscapeAnswersNo has Yes as its default, so its No can come only from Escape. With a single
// button, Qt lets Escape press that one, hence Ok in the last case.
INSTANTIATE_TEST_SUITE_P(
    Keys, RealMessageBox,
    ::testing::Values(RealBoxCase{"EnterPressesTheDefaultNo", QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No, Qt::Key_Return, QMessageBox::No},
                      RealBoxCase{"EnterPressesTheDefaultYes", QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::Yes, Qt::Key_Return, QMessageBox::Yes},
                      RealBoxCase{"EscapeAnswersNo", QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::Yes, Qt::Key_Escape, QMessageBox::No},
                      RealBoxCase{"EscapeAnswersTheOnlyButton", QMessageBox::Ok, QMessageBox::Ok,
                                  Qt::Key_Escape, QMessageBox::Ok}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gridwell
