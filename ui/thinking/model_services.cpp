// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/thinking/model_services.h"

namespace gridwell {

// Passes the game model's requests on to the attached search; with none attached, starting and
// stopping do nothing and there is no best to report.
void SearchOpponent::StartSearch(int32_t gameNumber, int16_t strength) {
    if (search_ != nullptr) {
        search_->StartComputerSearch(gameNumber, strength);
    }
}

void SearchOpponent::StopSearch() {
    if (search_ != nullptr) {
        search_->StopComputerSearch();
    }
}

std::optional<ComputerBest> SearchOpponent::BestSoFar() const {
    // The null test must come first, since Results() is reached through the pointer.
    if (search_ == nullptr || !search_->Results().HasSolution()) {
        return std::nullopt;
    }
    const SearchResults& results = search_->Results();
    return ComputerBest{results.ComputerSolution(), results.ComputerBestScore(),
                        results.EngineDeck()};
}

}  // namespace gridwell
