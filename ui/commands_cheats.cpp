// The move list and the three cheats.
#include "ui/frm_quadix.h"

namespace gridwell {

void frmQuadix::OnMoveList() {}
void frmQuadix::OnShowStarterCard() {}
void frmQuadix::OnPreviewNextCard() {}
void frmQuadix::OnShowRemainingCards() {}

}  // namespace gridwell
