// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's results as the rest of the program reads them, kept on the
// user-interface thread and written only there.
//
// Reports come from search workers; a report is taken in only while its
// search is the open one. Closing a search (stopped, superseded, or after its
// last report) freezes the results until the next search opens, so the score
// shown at the end of a game is always the total of the arrangement laid out.
#pragma once

#include <cstdint>

#include "engine/search_report.h"
#include "game/deal.h"
#include "game/game_state.h"

namespace gridwell {

struct SearchDelivery {
    bool Applied = false;      // a report of the open search was taken in
    bool BestChanged = false;  // ComputerSolution and ComputerBestScore were replaced (ties too)
    bool SearchEnded = false;  // it was the search's last report
};

class SearchResults {
  public:
    // Opens a search: ComputerBestScore becomes 0, HasSolution false and
    // EngineDeck that search's deal; ComputerSolution keeps the previous
    // arrangement until the first trial of the new search is reported.
    void BeginSearch(uint64_t searchId, const Deck& engineDeck);
    // Raises TrialsRun to `trialsRun` while the search is open.
    void CountTrials(int64_t trialsRun);
    // Accepts nothing more until the next BeginSearch.
    void CloseSearch() { openSearchId_ = 0; }
    // Takes the report in when it belongs to the open search.
    SearchDelivery Accept(const SearchReport& report);

    // True once the search these results belong to has reported a complete
    // trial: only then is ComputerSolution an arrangement of EngineDeck. Before
    // that it is the previous search's, or all 0 (no arrangement at all).
    bool HasSolution() const { return hasSolution_; }
    const Solution& ComputerSolution() const { return computerSolution_; }
    int16_t ComputerBestScore() const { return computerBestScore_; }
    // The deal the search that these results belong to was searching.
    const Deck& EngineDeck() const { return engineDeck_; }
    // Complete trials of that search, as last reported (after a stop, all it
    // had run), and the one (from 1) that gave ComputerSolution.
    int64_t TrialsRun() const { return trialsRun_; }
    int64_t BestTrial() const { return bestTrial_; }

  private:
    Solution computerSolution_{};
    bool hasSolution_ = false;
    int16_t computerBestScore_ = 0;
    Deck engineDeck_{};
    int64_t trialsRun_ = 0;
    int64_t bestTrial_ = 0;
    int64_t bestsTaken_ = 0;
    uint64_t openSearchId_ = 0;
};

}  // namespace gridwell
