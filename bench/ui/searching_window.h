// SPDX-License-Identifier: GPL-3.0-or-later
// The main window started as the program starts it on game 482, searching at
// Expert (no preferences file: the default strength), for the window
// benchmarks. One per process, made on first use and left to the process's
// end on purpose: the search's threads outlive every benchmark.
#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

#include "ui/frm_quadix.h"
#include "ui/program.h"
#include "ui/window_start.h"

namespace gridwell {

struct SearchingWindow {
    QTemporaryDir config;
    Program program;
    frmQuadix* window = nullptr;
};

// Aborts when the window does not load or its search does not start, since
// every figure measured without them would mislead.
inline SearchingWindow& Searching() {
    static SearchingWindow* searching = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "window_bench";
        static char* argv[] = {name, nullptr};
        if (QApplication::instance() == nullptr) {
            new QApplication(argc, argv);
        }
        auto* s = new SearchingWindow;
        qputenv("XDG_CONFIG_HOME", s->config.path().toLocal8Bit());
        s->program.AppFolder = AsAppFolder(GRIDWELL_BIN_DIR);
        s->program.EndProgram = [] {};
        s->window = new frmQuadix(s->program);
        if (!LoadMainWindow(*s->window, {482}) || !s->program.Search->SearchRunning()) {
            std::abort();
        }
        return s;
    }();
    return *searching;
}

}  // namespace gridwell
