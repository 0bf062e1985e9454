// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's search, the best-arrangement finder and the fair computer
// as the game model asks for them. The search exists only once its scoring library is loaded;
// until then (and without it) the computer plays nothing.
#pragma once

#include "model/game_services.h"
#include "ui/thinking/computer_search_qt.h"
#include "ui/thinking/deal_worker_qt.h"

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

// A worker on each deal as the model asks for its answers.
template <class Worker>
class DealAnswersService final : public DealAnswers<typename Worker::AnswerType> {
  public:
    using Answer = typename Worker::AnswerType;

    // `worker` must outlive this object.
    explicit DealAnswersService(DealWorkerQt<Worker>& worker) : worker_(worker) {}

    void Request(int32_t gameNumber, const Deck& deck) override {
        worker_.Request(gameNumber, deck);
    }
    std::optional<Answer> ResultFor(int32_t gameNumber) const override {
        return worker_.ResultFor(gameNumber);
    }
    void FinishNow(int32_t gameNumber, const Deck& deck) override {
        worker_.FinishNow(gameNumber, deck);
    }

  private:
    DealWorkerQt<Worker>& worker_;
};

using BestPossibleService = DealAnswersService<BestArrangementWorker>;
using FairOpponentService = DealAnswersService<FairOpponentWorker>;

}  // namespace gridwell
