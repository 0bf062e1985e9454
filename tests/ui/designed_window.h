// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as designed, offscreen and not shown, of a program whose
// folder is the real program folder, with the real card library.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/application.h"
#include "tests/support/program_folder.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"
#include "ui/frm_quadix.h"
#include "ui/program.h"

namespace gridwell {

class DesignedWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        program_.AppFolder = testing_support::ProgramFolder();
        std::string error;
        ASSERT_TRUE(program_.Deckpix.Load(program_.AppFolder, &error)) << error;
        program_.Deckpix.ckCardInit();
        window_ = std::make_unique<frmQuadix>(program_);
    }

    void TearDown() override {
        window_.reset();  // with any window it still owns
        program_.Deckpix.ckCardTerm();
        program_.Deckpix.Release();
    }

    frmQuadix& Window() { return *window_; }

    // A setting changed by a menu command is written at once: into a folder
    // of the test's own, never the player's.
    testing_support::TempFolder settings_;
    testing_support::ScopedEnvironment configHome_{"XDG_CONFIG_HOME", settings_.File("config")};
    Program program_;
    std::unique_ptr<frmQuadix> window_;
};

}  // namespace gridwell
