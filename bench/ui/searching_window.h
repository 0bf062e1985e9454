// SPDX-License-Identifier: GPL-3.0-or-later
// The main window started as the program starts it on game 482, searching at
// Expert (no preferences file: the default strength), for the window
// benchmarks. One per process, made on first use and left to the process's
// end on purpose: the search's threads outlive every benchmark.
#pragma once

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

#include "deckpix/card_picture.h"
#include "platform/gdi/surface.h"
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

// The next placement of a click benchmark: the open square the card in hand
// goes to, and what that square shows once it lies there.
struct NextPlacement {
    GridPosition square = 0;
    QRect place;
    QImage shows;
};

// Replays the game before its last card, which would end it and stop the
// search, then says where the card in hand goes next and how it looks there.
inline NextPlacement PrepareNextPlacement(SearchingWindow& game) {
    GameState& deal = game.program.State;
    if (deal.CardIndex >= kSquares - 1) {
        game.window->OnReplay();
        QCoreApplication::processEvents();
    }
    NextPlacement next;
    next.square = deal.CardIndex;
    next.place = QRect(game.window->SquareLeft[next.square], game.window->SquareTop[next.square],
                       kCardWidth, kCardHeight);
    next.shows = CardPicture(game.program.Deckpix, deal.DeckOrder[deal.CardIndex]);
    return next;
}

// Clicks the square and turns the event loop until the window's surface
// shows the card there; returns how many turns that took.
inline int64_t ClickUntilShown(SearchingWindow& game, const NextPlacement& next) {
    QTest::mouseClick(&game.window->cmdGrid(next.square), Qt::LeftButton);
    int64_t turns = 0;
    while (gdi::SurfaceImage(game.window->hDC()).copy(next.place) != next.shows) {
        QCoreApplication::processEvents();
        ++turns;
    }
    return turns;
}

}  // namespace gridwell
