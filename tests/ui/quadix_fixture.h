// The main window on a known deal, offscreen, with the real card library and
// the pictures from the program folder; and the pictures to compare with.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/deal.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/window/events.h"
#include "ui/frm_quadix.h"
#include "ui/program.h"
#include "ui/window_start.h"

namespace gridwell {

inline std::string ProgramFolder() {
    const char* folder = std::getenv("GRIDWELL_BIN_DIR");
    return AsAppFolder(folder ? folder : ".");
}

// The first game number from `first` whose starter satisfies `wanted`.
template <typename Wanted>
int32_t FindGame(int32_t first, Wanted&& wanted) {
    Random random;
    for (int32_t game = first;; ++game) {
        if (wanted(DeckFromGameNumber(game, random)[kSquares])) {
            return game;
        }
    }
}

class QuadixWindow : public ::testing::Test {
  protected:
    static constexpr int32_t kGame = 482;

    void SetUp() override {
        program_.AppFolder = ProgramFolder();
        std::string error;
        ASSERT_TRUE(program_.Deckpix.Load(program_.AppFolder, &error)) << error;
        program_.Deckpix.ckCardInit();
        window_ = std::make_unique<frmQuadix>(program_);
    }

    void TearDown() override {
        window_.reset();
        program_.Deckpix.ckCardTerm();
        program_.Deckpix.Release();
    }

    void Open(int32_t game = kGame) { OpenWithDealtGame(*window_, game); }

    GameState& State() { return program_.State; }
    frmQuadix& Window() { return *window_; }

    QImage Screen(const QRect& area) const { return gdi::SurfaceImage(window_->hDC()).copy(area); }

    // A card as the library draws it, through a memory device context.
    QImage Card(int card, int mode = kFaceMode, QSize size = {kCardWidth, kCardHeight}) const {
        const uint32_t dc = gdiCreateCompatibleDC(0);
        const uint32_t bitmap = gdiCreateCompatibleBitmap(dc, size.width(), size.height());
        const uint32_t previous = gdiSelectObject(dc, bitmap);
        program_.Deckpix.ckCardDraw(dc, 0, 0, card, mode, kTableColour);
        QImage image = gdi::SurfaceImage(dc).copy();
        gdiSelectObject(dc, previous);
        gdiDeleteObject(bitmap);
        gdiDeleteDC(dc);
        return image;
    }

    // The table as it is without anything drawn on it.
    QImage Table(const QRect& area) const {
        QImage table(area.size(), QImage::Format_RGB32);
        table.fill(win::ToQColor(kTableBackColour));
        QPainter painter(&table);
        painter.drawImage(-area.topLeft(), window_->Client().Picture());
        return table;
    }

    // Lays the deal out on the board as the arrangement `solution`, with
    // every square's button hidden, as a finished game shows it.
    void LayOutFullBoard(const Solution& solution) {
        State().ResetGame(false);
        for (int k = 1; k <= kMoves; ++k) {
            State().PlaceCardFromSolution(solution[k]);
        }
        for (int p = 0; p < kSquares; ++p) {
            Window().cmdGrid(p).SetVisible(false);
        }
        win::LetWaitingEventsRun();
    }

    static Solution InDealingOrder() {
        Solution solution{};
        for (int k = 1; k <= kMoves; ++k) {
            solution[k] = static_cast<GridPosition>(k - 1);
        }
        return solution;
    }

    Program program_;
    std::unique_ptr<frmQuadix> window_;
};

}  // namespace gridwell
