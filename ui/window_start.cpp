// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_start.h"

#include <QLoggingCategory>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/tallyx_library.h"
#include "platform/dynlib/dynamic_library.h"
#include "platform/profile/user_folders.h"
#include "ui/board/table_names.h"
#include "ui/program.h"
#include "ui/services/message_box.h"

namespace gridwell {
namespace {

// Why a library of the program folder did not load, as the system's loader
// put it: the message box names only the file, so the reason goes to standard
// error for the player or packager who needs it.
Q_LOGGING_CATEGORY(lcLoading, "gridwell.loading")

class StartUpFailure : public std::runtime_error {
  public:
    // `detail`: the system's reason behind the failure, if it has one.
    explicit StartUpFailure(const std::string& description, std::string detail = {})
        : std::runtime_error(description), detail_(std::move(detail)) {}
    const std::string& Detail() const { return detail_; }

  private:
    std::string detail_;
};

void LoadLibraries(Program& program) {
    program.Tallyx = LoadTallyx(program.AppFolder);
    if (!program.Tallyx.Ok()) {
        throw StartUpFailure(program.Tallyx.Error, program.Tallyx.Detail);
    }
    program.AttachSearch(std::make_unique<ComputerSearchQt>(program.Tallyx.Functions));
    std::string reason;
    if (!program.Deckpix.Load(program.AppFolder, &reason)) {
        throw StartUpFailure(LibraryLoadFailureMessage(kDeckpixFileName), reason);
    }
    program.Deckpix.ckCardInit();
}

void RunStartUp(MainWindow& window, const StartUpOptions& options) {
    Program& program = window.Owner();
    LoadLibraries(program);
    program.HelpFilePath = program.AppFolder + kHelpFileName;
    if (options.GameNumber == 0) {
        program.Record.OpenDataFolder(UserDataFolder());
    }
    program.Game.StartUp(options.GameNumber);
    window.show();
    window.Table().setFocus();
    GameModel& game = program.Game;
    // A game picked up where it was left goes on after its last card.
    if (game.MovesMade() > 0) {
        const GridPosition last = game.State().MoveLog[game.MovesMade()].Position;
        window.Table().FocusAfterPlacement(last, CardToPlaceText(game));
    } else {
        window.Table().FocusSquare(FirstOpenSquare(game.OpenSquaresNow()), CardToPlaceText(game));
    }
}

void ShowStartUpFailure(const char* description) {
    // The main window is not shown yet: the box stands on its own.
    TellPlayer(nullptr, QMessageBox::Warning, kStartUpFailureTitle, description);
}

}  // namespace

bool LoadMainWindow(MainWindow& window, const StartUpOptions& options) {
    try {
        RunStartUp(window, options);
        return true;
    } catch (const StartUpFailure& failure) {
        if (!failure.Detail().empty()) {
            qCWarning(lcLoading, "%s: %s", failure.what(), failure.Detail().c_str());
        }
        ShowStartUpFailure(failure.what());
    } catch (const std::exception& failure) {
        ShowStartUpFailure(failure.what());
    }
    return false;
}

}  // namespace gridwell
