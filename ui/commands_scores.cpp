// The High Scores window, opened from the Options menu; the end of a game
// opens it the same way once a total has earned a place.
#include "storage/window/frm_high_scores.h"
#include "ui/frm_quadix.h"

namespace gridwell {

void frmQuadix::OnHighScores() {
    OpenHighScoresWindow(program_.HighScores, program_.AppFolder, program_.State.ChosenGameNumber,
                         this);
}

}  // namespace gridwell
