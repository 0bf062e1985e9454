// The High Scores window, opened from the Options menu.
#include "ui/frm_quadix.h"

namespace gridwell {

void frmQuadix::OnHighScores() {}

}  // namespace gridwell
