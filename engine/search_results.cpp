// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search_results.h"

namespace gridwell {

// Keeps the results of one open search at a time, matched by id, with 0 meaning that none is open.
// BeginSearch resets the counters, and reports then replace the arrangement only when their count
// of bests has grown.
void SearchResults::BeginSearch(uint64_t searchId, const Deck& engineDeck) {
    openSearchId_ = searchId;
    computerBestScore_ = 0;
    hasSolution_ = false;
    engineDeck_ = engineDeck;
    trialsRun_ = 0;
    bestTrial_ = 0;
    bestsTaken_ = 0;
}

void SearchResults::CountTrials(int64_t trialsRun) {
    if (openSearchId_ != 0 && trialsRun > trialsRun_) {
        trialsRun_ = trialsRun;
    }
}

SearchDelivery SearchResults::Accept(const SearchReport& report) {
    SearchDelivery delivery;
    if (openSearchId_ == 0 || report.SearchId != openSearchId_) {
        return delivery;
    }
    delivery.Applied = true;
    trialsRun_ = report.TrialsRun;
    // A report can repeat a best already taken, as a last report may; BestsFound is then unchanged
    // and only the trial count moves.
    if (report.HasSolution && report.BestsFound > bestsTaken_) {
        computerSolution_ = report.ComputerSolution;
        hasSolution_ = true;
        computerBestScore_ = report.ComputerBestScore;
        bestTrial_ = report.BestTrial;
        bestsTaken_ = report.BestsFound;
        delivery.BestChanged = true;
    }
    if (report.Ended) {
        delivery.SearchEnded = true;
        CloseSearch();
    }
    return delivery;
}

}  // namespace gridwell
