// SPDX-License-Identifier: GPL-3.0-or-later
// One QApplication for a whole test program: windows need it, and these
// tests run on the offscreen platform.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

namespace gridwell {

class ApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "window_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

  private:
    QApplication* app_ = nullptr;
};

// Registered once for the whole test program, whichever files include this.
inline ::testing::Environment* const kApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace gridwell
