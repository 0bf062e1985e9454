// SPDX-License-Identifier: GPL-3.0-or-later
// The designed main window, with the message boxes it raises recorded and
// answered.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/window/dialogs.h"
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

    std::vector<win::MessageBoxRequest> messages_;
    win::ScopedMessageBoxHandler answer_{[this](const win::MessageBoxRequest& request) {
        messages_.push_back(request);
        return win::MsgBoxResult::Ok;
    }};
};

}  // namespace gridwell
