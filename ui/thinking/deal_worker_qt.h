// SPDX-License-Identifier: GPL-3.0-or-later
// A worker on the deal being played (engine/deal_worker.h) for the windows:
// the answers are worked out off the window's thread and handed over on this
// object's thread, where Ready runs.
#pragma once

#include <QObject>

#include <functional>
#include <optional>

#include "engine/best_arrangement_worker.h"
#include "engine/fair_opponent.h"

namespace gridwell {

template <class Worker>
class DealWorkerQt : public QObject {
  public:
    using Answer = typename Worker::AnswerType;

    explicit DealWorkerQt(QObject* parent = nullptr)
        : QObject(parent), worker_([this] {
              // Queued to this object, so nothing arrives once it is gone.
              QMetaObject::invokeMethod(
                  this,
                  [this] {
                      if (Ready) {
                          Ready();
                      }
                  },
                  Qt::QueuedConnection);
          }) {}

    // See DealWorker.
    void Request(int32_t gameNumber, const Deck& deck) { worker_.Request(gameNumber, deck); }
    std::optional<Answer> ResultFor(int32_t gameNumber) const {
        return worker_.ResultFor(gameNumber);
    }
    Answer FinishNow(int32_t gameNumber, const Deck& deck) {
        return worker_.FinishNow(gameNumber, deck);
    }

    // Runs on this object's thread after each answer the worker keeps.
    std::function<void()> Ready;

  private:
    Worker worker_;
};

// The best arrangement of each new game.
using BestArrangementQt = DealWorkerQt<BestArrangementWorker>;
// The fair computer's game of each new game.
using FairOpponentQt = DealWorkerQt<FairOpponentWorker>;

}  // namespace gridwell
