// SPDX-License-Identifier: GPL-3.0-or-later
// The main window before start-up (not shown, no game dealt, the options as
// a new player has them) with the card library loaded for the thinking
// window; the message boxes it raises are recorded and answered.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <string>
#include <vector>

#include "tests/support/message_boxes.h"
#include "tests/ui/main_window_fixture.h"

namespace gridwell {

class ServicesTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        std::string error;
        ASSERT_TRUE(program_.Deckpix.Load(program_.AppFolder, &error)) << error;
        program_.Deckpix.ckCardInit();
    }

    void TearDown() override {
        CloseHelp(program_);
        program_.Thinking.Close();
        MainWindowTest::TearDown();
    }

    // Shows the main window, as start-up does, and lets what follows run.
    void ShowWindow() {
        Window().show();
        QCoreApplication::processEvents();
    }

    bool ThinkingChecked() { return Window().Menus().ShowComputerThinking->isChecked(); }

    std::vector<MessageBoxRequest> messages_;
    ScopedMessageBoxAnswer answer_{[this](const MessageBoxRequest& request) {
        messages_.push_back(request);
        return QMessageBox::Ok;
    }};
};

}  // namespace gridwell
