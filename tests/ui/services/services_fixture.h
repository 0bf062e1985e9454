// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of a program whose folder is the real program folder,
// offscreen and not shown, with the real card library; the message boxes it
// raises are recorded and answered.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/window/dialogs.h"
#include "tests/support/application.h"
#include "tests/support/program_folder.h"
#include "ui/frm_quadix.h"
#include "ui/program.h"

namespace gridwell {

class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        program_.AppFolder = testing_support::ProgramFolder();
        std::string error;
        ASSERT_TRUE(program_.Deckpix.Load(program_.AppFolder, &error)) << error;
        program_.Deckpix.ckCardInit();
        window_ = std::make_unique<frmQuadix>(program_);
    }

    void TearDown() override {
        CloseHelp(program_);
        program_.Thinking.Close();
        window_.reset();
        program_.Deckpix.ckCardTerm();
        program_.Deckpix.Release();
    }

    frmQuadix& Window() { return *window_; }

    Program program_;
    std::unique_ptr<frmQuadix> window_;
    std::vector<win::MessageBoxRequest> messages_;
    win::ScopedMessageBoxHandler answer_{[this](const win::MessageBoxRequest& request) {
        messages_.push_back(request);
        return win::MsgBoxResult::Ok;
    }};
};

}  // namespace gridwell
