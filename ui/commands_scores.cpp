// The High Scores window, opened from the Options menu; the end of a game
// opens it the same way once a total has earned a place.
#include "ui/frm_quadix.h"

namespace gridwell {

void frmQuadix::OnHighScores() {
    OpenHighScores();
}

}  // namespace gridwell
