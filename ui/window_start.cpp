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
#include "platform/window/events.h"
#include "ui/board/board_names.h"
#include "ui/services/frm_splash.h"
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
    program.Search = std::make_unique<ComputerSearchQt>(program.Tallyx.Functions);
    std::string reason;
    if (!program.Deckpix.Load(program.AppFolder, &reason)) {
        throw StartUpFailure(LibraryLoadFailureMessage(kDeckpixFileName), reason);
    }
    program.Deckpix.ckCardInit();
}

void DressScoreBoxes(frmQuadix& window) {
    for (int i = 0; i < kHands; ++i) {
        window.pctRow(i).SetPicture(window.pctRowPicture->Picture());
        window.pctCol(i).SetPicture(window.pctColPicture->Picture());
    }
    window.pctScoreHelp->SetPicture(window.pctSmallButtonPicture->Picture());
    window.lblGameHelp->SetBackStyle(win::BackStyle::Transparent);
    window.lblGameHelp->SetVisible(true);
}

void HideScoreBoxes(frmQuadix& window) {
    for (int i = 0; i < kHands; ++i) {
        window.pctRow(i).SetVisible(false);
        window.pctCol(i).SetVisible(false);
    }
    window.pctScoreHelp->SetVisible(false);
}

void RunStartUp(frmQuadix& window, const StartUpOptions& options) {
    Program& program = window.Owner();
    GameState& state = program.State;
    if (win::Form* splash = win::FindForm(kSplashWindowName)) {
        splash->Unload();
    }
    LoadLibraries(program);
    window.SetHelpFile();
    window.FirstActivationDone = false;
    // The search built its own lookup tables when it was made. The window
    // keeps its designed client size; the frame is the system's.
    DressScoreBoxes(window);
    state.GameNumberChosen = options.GameNumber != 0;
    state.ChosenGameNumber = options.GameNumber;
    state.ResetGame(true);
    HideScoreBoxes(window);
    window.mnuUndo->SetEnabled(false);
    window.LoadPreferences();

    window.Show();
    window.BuildGrid();
    // The keyboard starts on the first square, as every later game does.
    state.Board[kHandSquare] = state.DeckOrder[state.CardIndex];
    NameBoard(window);
    window.FocusSquare(FirstOpenSquare(window.OpenSquaresNow()));
    window.DrawCardInHand();
    window.SetDefaultButton(window.cmdDefault);
    if (options.GameNumber == 0) {
        window.StartWithPlayerData(UserDataFolder());
    }
    window.UpdateTitle();
    window.AddGameToHistory();
    win::LetWaitingEventsRun();
    window.StartSearch();
}

void ShowStartUpFailure(const char* description) {
    // The main window is not shown yet: the box stands on its own.
    TellPlayer(nullptr, QMessageBox::Warning, kStartUpFailureTitle, description);
}

}  // namespace

std::string TitleFor(int32_t gameNumber) {
    return std::string(kProductName) + " - [Game #" + std::to_string(gameNumber) + "]";
}

bool LoadMainWindow(frmQuadix& window, const StartUpOptions& options) {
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
