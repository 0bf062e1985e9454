// SPDX-License-Identifier: GPL-3.0-or-later
// The designed main window, with the message boxes it raises recorded and
// answered.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/message_boxes.h"
#include "tests/ui/designed_window.h"

namespace gridwell {

// The message boxes it raises are recorded and answered.
class ServicesTest : public DesignedWindowTest {
  protected:
    void TearDown() override {
        CloseHelp(program_);
        program_.Thinking.Close();
        DesignedWindowTest::TearDown();
    }

    std::vector<MessageBoxRequest> messages_;
    ScopedMessageBoxAnswer answer_{[this](const MessageBoxRequest& request) {
        messages_.push_back(request);
        return QMessageBox::Ok;
    }};
};

}  // namespace gridwell
