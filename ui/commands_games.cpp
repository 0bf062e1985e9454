// Starting games and leaving the program: the Game menu and the window's
// own life (its first activation, minimising, closing).
#include "ui/frm_quadix.h"

namespace gridwell {

// Starting games.
void frmQuadix::OnNewGame() {}
void frmQuadix::OnSelectGame() {}
void frmQuadix::OnReplay() {}
void frmQuadix::OnGameHistory(int /*index*/) {}

// Leaving the program: the same sequence as closing the window.
void frmQuadix::OnExit() {}

void frmQuadix::OnUnloadWindow() {
    WindowUnloading = true;
}

}  // namespace gridwell
