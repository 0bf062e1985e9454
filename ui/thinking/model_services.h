// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's search and the best-arrangement finder as the game model
// asks for them. The search exists only once its scoring library is loaded;
// until then (and without it) the computer plays nothing.
#pragma once

#include "model/game_services.h"
#include "ui/thinking/best_arrangement_qt.h"
#include "ui/thinking/computer_search_qt.h"

namespace gridwell {

class SearchOpponent final : public ComputerOpponent {
  public:
    // `search` may be null; it must outlive this object or be detached first.
    void Attach(ComputerSearchQt* search) { search_ = search; }
    ComputerSearchQt* Search() const { return search_; }

    void StartSearch(int32_t gameNumber, int16_t strength) override;
    void StopSearch() override;
    std::optional<ComputerBest> BestSoFar() const override;

  private:
    ComputerSearchQt* search_ = nullptr;
};

class BestPossibleService final : public BestPossibleFinder {
  public:
    // `finder` must outlive this object.
    explicit BestPossibleService(BestArrangementQt& finder) : finder_(finder) {}

    void Request(int32_t gameNumber, const Deck& deck) override {
        finder_.Request(gameNumber, deck);
    }
    std::optional<BestResult> ResultFor(int32_t gameNumber) const override {
        return finder_.ResultFor(gameNumber);
    }
    void FinishNow(int32_t gameNumber, const Deck& deck) override {
        finder_.FinishNow(gameNumber, deck);
    }

  private:
    BestArrangementQt& finder_;
};

}  // namespace gridwell
