// SPDX-License-Identifier: GPL-3.0-or-later
// Starting games and leaving the program: the Game menu and the window's
// own end.
#include "engine/tallyx_library.h"
#include "platform/dynlib/dynamic_library.h"
#include "storage/game_history.h"
#include "ui/frm_quadix.h"
#include "ui/select_game/select_game_dialog.h"
#include "ui/window_start.h"

namespace gridwell {

void frmQuadix::OnNewGame() {
    StartGame(GameKind::NewGame);
}

void frmQuadix::OnSelectGame() {
    if (const std::optional<int32_t> game = AskGameNumber(this)) {
        StartGame(GameKind::SelectGame, *game);
    }
}

void frmQuadix::OnReplay() {
    StartGame(GameKind::Replay);
}

void frmQuadix::OnGameHistory(int index) {
    StartGame(GameKind::HistoryEntry,
              GameNumberFromHistoryCaption(mnuGameHistory[index]->Caption()));
}

void frmQuadix::UpdateTitle() {
    if (win::Form* main = win::FindForm("frmQuadix")) {
        main->SetCaption(TitleFor(program_.State.ChosenGameNumber));
    }
}

// Exit closes the window, which runs the same sequence as the close box.
void frmQuadix::OnExit() {
    Unload();
}

void frmQuadix::OnUnloadWindow() {
    if (WindowUnloading) {
        return;
    }
    WindowUnloading = true;
    SavePlayerData();
    program_.Deckpix.ckCardTerm();
    // The search's workers call into "Tallyx.dll": every one of them must have
    // ended before the library goes. At the lowest priority, on a machine
    // whose cores other programs keep busy, they may take most of a second
    // to come round to ending; the windows go first, so that the player does
    // not watch the wait.
    HideThinkingWindow();
    hide();
    if (program_.Search) {
        program_.Search->StopComputerSearch();
        program_.Search->Shutdown();
    }
    CloseThinkingWindow();
    ReleaseTallyx(program_.Tallyx);
    program_.Deckpix.Release();
    SavePreferences();
    CloseHelpViewer();
    if (program_.EndProgram) {
        program_.EndProgram();
    }
}

}  // namespace gridwell
