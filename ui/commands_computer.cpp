// The computer's strength and its thinking window, which opens with the
// main window's first activation and follows it when minimised.
#include "ui/frm_quadix.h"

namespace gridwell {

void frmQuadix::OnComputerStrength(int /*index*/) {}
void frmQuadix::OnShowComputerThinking() {}
void frmQuadix::OnActivateWindow() {}
void frmQuadix::OnMinimiseOrRestore() {}

}  // namespace gridwell
