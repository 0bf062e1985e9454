// SPDX-License-Identifier: GPL-3.0-or-later
// The High Scores window, opened from the Options menu; the end of a game
// opens it the same way once a total has earned a place. And the result
// buttons that switch a finished game between the two arrangements.
#include <optional>
#include <string>

#include "ui/board/board_painting.h"
#include "ui/frm_quadix.h"

namespace gridwell {
namespace {

constexpr const char* kNoComputerResult = "Computer: no result";
constexpr const char* kFindingBestResult = "Best Possible: finding";

}  // namespace

void frmQuadix::OnHighScores() {
    OpenHighScores();
}

// Called once the game's search is stopped, so its results are closed and
// stay as they are until the next game: the caption and the button agree
// with what a press would lay out.
void frmQuadix::CaptionComputerResult() {
    win::OptionButton& computers = optShowSolution(1);
    if (program_.HasComputerSolution()) {
        computers.SetCaption("Computer Score = " + std::to_string(program_.ComputerBestScore()));
        computers.SetEnabled(true);
    } else {
        computers.SetCaption(kNoComputerResult);
        computers.SetEnabled(false);
    }
}

// Runs at the end of a game and whenever an answer comes in: the answer for
// another deal is not this game's, and the button keeps saying so.
void frmQuadix::CaptionBestResult() {
    win::OptionButton& best = optShowSolution(2);
    const std::optional<BestResult> result =
        program_.BestPossible.ResultFor(program_.State.GameNumber);
    if (result) {
        bestSolution_ = result->Arrangement;
        best.SetCaption("Best Possible = " + std::to_string(result->Total));
        best.SetEnabled(true);
    } else {
        best.SetCaption(kFindingBestResult);
        best.SetEnabled(false);
    }
}

void frmQuadix::OnResultButtonMouseUp(int index) {
    // Without a trial of this deal the computer's arrangement is all square
    // 0: laying it out would pile sixteen cards into one row and one column.
    if (index == 1 && !program_.HasComputerSolution()) {
        return;
    }
    if (index == 2 && !optShowSolution(2).Enabled()) {
        return;
    }
    ShowSolutionMouseUp(*this, index);
}

}  // namespace gridwell
