// SPDX-License-Identifier: GPL-3.0-or-later
// Takes pictures of the move list and the cheats, for looking at:
//   xvfb-run -a cheats_screenshots <folder> [game]
// writes cheats-movelist.png (the list of twelve moves over the main window),
// cheats-remaining.png (the cards still to come over the main window),
// cheats-previews.png (the main window with both previews on) and
// cheats-cardback.png (the Card Back window, the back in use with the focus).
// Not a test: it asserts nothing, it shows.
#include <QApplication>
#include <QTimer>

#include <cstdlib>

#include "tests/support/program_folder.h"
#include "tests/support/screenshots.h"
#include "ui/backs/card_back_dialog.h"
#include "ui/main_window.h"
#include "ui/moves/move_list_dialog.h"
#include "ui/program.h"
#include "ui/window_start.h"

namespace gridwell {
namespace {

// The screen around the main window, so that windows over it show too.
bool SaveAround(QWidget& window, const QString& path) {
    shots::Settle(400);
    return shots::SaveAround(window, 10, path);
}

}  // namespace
}  // namespace gridwell

int main(int argc, char** argv) {
    using namespace gridwell;
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    const int32_t game = argc > 2 ? std::atoi(argv[2]) : 2024;

    Program program;
    program.AppFolder = testing_support::ProgramFolder();
    program.EndProgram = [] {};
    MainWindow window(program);
    if (!LoadMainWindow(window, {game})) {
        return 1;
    }
    shots::Settle(500);
    for (int p = 0; p < 12; ++p) {
        window.Place(static_cast<GridPosition>(p));
    }

    bool saved = true;
    QTimer::singleShot(0, [&] {
        shots::Settle(300);
        saved = SaveAround(window, folder + "/cheats-movelist.png") && saved;
        if (auto* list = window.findChild<MoveListDialog*>()) {
            list->reject();
        }
    });
    window.OnMoveList();

    window.OnShowRemainingCards();
    saved = SaveAround(window, folder + "/cheats-remaining.png") && saved;
    window.activateWindow();
    shots::Settle(300);

    window.OnShowStarterCard();
    window.OnPreviewNextCard();
    saved = SaveAround(window, folder + "/cheats-previews.png") && saved;

    QTimer::singleShot(0, [&] {
        if (auto* backs = window.findChild<CardBackDialog*>()) {
            saved = SaveAround(*backs, folder + "/cheats-cardback.png") && saved;
            backs->reject();
        }
    });
    window.OnCardBack();
    window.Shutdown();
    return saved ? 0 : 1;
}
