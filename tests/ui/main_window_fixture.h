// SPDX-License-Identifier: GPL-3.0-or-later
// The main window started on a known deal, offscreen, with the real
// libraries and pictures in a program folder of the test's own, and the
// preferences in a configuration folder of its own; and the pictures to
// compare with.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTest>

#include <memory>
#include <string>

#include "deckpix/card_picture.h"
#include "game/deal.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "tests/support/application.h"
#include "tests/support/program_folder.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"
#include "ui/board/table_layout.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/window_start.h"

namespace gridwell {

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

// The first child of `parent` that is a `Window`, or null. By dynamic_cast:
// findChild's qobject_cast takes any QDialog for a dialog class that has no
// meta-object of its own.
template <typename Window>
Window* FindChildWindow(const QObject& parent) {
    for (QObject* child : parent.findChildren<QObject*>()) {
        if (auto* window = dynamic_cast<Window*>(child)) {
            return window;
        }
    }
    return nullptr;
}

// A program folder for one test: every file of the real one, linked, except
// `missing`, and nothing a run leaves behind (the high-score table).
inline std::string MirrorProgramFolder(const std::string& into, const QString& missing = {}) {
    QDir bin(QString::fromStdString(testing_support::ProgramFolder()));
    const QString folder = QString::fromStdString(into);
    QDir().mkpath(folder);
    for (const QFileInfo& file : bin.entryInfoList(QDir::Files)) {
        if (file.fileName() != missing && file.fileName() != "quadix.dat") {
            QFile::link(file.absoluteFilePath(), folder + "/" + file.fileName());
        }
    }
    return AsAppFolder(into);
}

// The preferences file of a test: its own configuration folder, with the
// computer at Beginner (a search of six trials) and the sounds off, unless
// the test writes another.
class ScopedConfigFolder {
  public:
    explicit ScopedConfigFolder(const std::string& folder, const char* preferences =
                                                               "[Preferences]\nSounds=0\n"
                                                               "Computer Strength=0\n")
        : environment_("XDG_CONFIG_HOME", folder) {
        const QString path = QString::fromStdString(folder);
        QDir().mkpath(path + "/gridwell");
        QFile file(path + "/gridwell/quadix.ini");
        if (file.open(QIODevice::WriteOnly)) {
            file.write(preferences);
        }
    }

  private:
    testing_support::ScopedEnvironment environment_;
};

class MainWindowTest : public ::testing::Test {
  protected:
    static constexpr int32_t kGame = 482;

    void SetUp() override {
        program_.AppFolder = MirrorProgramFolder(folder_.File("bin"));
        program_.EndProgram = [this] { ++programEnds_; };
        window_ = std::make_unique<MainWindow>(program_);
    }

    void TearDown() override {
        // Shutdown: the search joined, the libraries released.
        window_->Shutdown();
        window_.reset();
    }

    // Start-up on game `game`, without the splash window.
    void Open(int32_t game = kGame) {
        ASSERT_TRUE(LoadMainWindow(*window_, {game})) << "start-up failed";
        // The offscreen platform activates every window it shows, the
        // thinking window too; a desktop leaves the main window active.
        window_->activateWindow();
        QCoreApplication::processEvents();
    }

    MainWindow& Window() { return *window_; }
    GameModel& Game() { return program_.Game; }
    const GameState& State() { return program_.Game.State(); }
    TableView& Table() { return window_->Table(); }

    // What the table shows now, in the design's pixels.
    QImage Screen(const QRect& area) {
        return Table().grab().toImage().convertToFormat(QImage::Format_RGB32).copy(area);
    }

    // A card as the library draws it.
    QImage Card(int card, int mode = kFaceMode, QSize size = {kCardWidth, kCardHeight}) const {
        return CardPicture(program_.Deckpix, card, mode, size);
    }

    // The table as it is without anything drawn on it.
    QImage Table(const QRect& area) const {
        QImage table(area.size(), QImage::Format_RGB32);
        table.fill(kTableQColor);
        QPainter painter(&table);
        painter.drawImage(-area.topLeft(),
                          QImage(QString::fromStdString(program_.AppFolder + "background.png")));
        return table;
    }

    // The starter preview of `card` as it should look: the card's top 94
    // rows stretched to 50 x 66 by the drawing layer.
    QImage StarterPreview(int card) const {
        const uint32_t dc = gdiCreateCompatibleDC(0);
        const uint32_t from = gdi::CreateBitmapFromImage(Card(card, kFaceMode, {71, 94}));
        const uint32_t previous = gdiSelectObject(dc, from);
        const uint32_t target = gdiCreateCompatibleDC(0);
        const uint32_t small = gdiCreateCompatibleBitmap(target, 50, 66);
        const uint32_t stock = gdiSelectObject(target, small);
        gdiStretchBlt(target, 0, 0, 50, 66, dc, 0, 0, 71, 94);
        QImage preview = gdi::SurfaceImage(target).copy();
        gdiSelectObject(target, stock);
        gdiSelectObject(dc, previous);
        gdiDeleteObject(small);
        gdiDeleteObject(from);
        gdiDeleteDC(target);
        gdiDeleteDC(dc);
        return preview;
    }

    // Places the deal's cards on the squares in reading order (a finished
    // game when all sixteen are given).
    void PlaceInReadingOrder(int cards = kSquares) {
        for (int p = 0; p < cards; ++p) {
            Window().Place(static_cast<GridPosition>(p));
        }
    }

    // Clicks, keys and the pointer on the table, in its pixels.
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(&Table(), button, Qt::NoModifier, at);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&Table(), static_cast<Qt::Key>(key), modifiers);
    }

    testing_support::TempFolder folder_;
    ScopedConfigFolder config_{folder_.File("config")};
    Program program_;
    std::unique_ptr<MainWindow> window_;
    int programEnds_ = 0;
};

}  // namespace gridwell
