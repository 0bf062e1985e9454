// Sounds, help and the About box.
#include "ui/frm_quadix.h"

namespace gridwell {

void frmQuadix::OnSounds() {}
void frmQuadix::OnHelpContents() {}
void frmQuadix::OnHowToPlay() {}
void frmQuadix::OnCribbageScoringRules() {}
void frmQuadix::OnAbout() {}

}  // namespace gridwell
