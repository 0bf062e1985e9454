// SPDX-License-Identifier: GPL-3.0-or-later
// The best arrangement of each new game for the windows: the worker finds it
// off the window's thread and the answer is handed over on this object's
// thread, where Ready runs.
#pragma once

#include <QObject>

#include <functional>
#include <optional>

#include "engine/best_arrangement_worker.h"

namespace gridwell {

class BestArrangementQt : public QObject {
  public:
    explicit BestArrangementQt(QObject* parent = nullptr);

    // See BestArrangementWorker.
    void Request(int32_t gameNumber, const Deck& deck) { worker_.Request(gameNumber, deck); }
    std::optional<BestResult> ResultFor(int32_t gameNumber) const {
        return worker_.ResultFor(gameNumber);
    }
    BestResult FinishNow(int32_t gameNumber, const Deck& deck) {
        return worker_.FinishNow(gameNumber, deck);
    }

    // Runs on this object's thread after each answer the worker keeps.
    std::function<void()> Ready;

  private:
    BestArrangementWorker worker_;
};

}  // namespace gridwell
