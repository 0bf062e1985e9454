// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/termination_watch.h"

#include <QCoreApplication>

#include <utility>

namespace gridwell {

TerminationWatch::TerminationWatch(std::function<void()> end) : end_(std::move(end)) {
    // Without watched signals no notifier is made, and OnSignal never runs.
    if (!signals_.Watching()) {
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(signals_.ReadEnd(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { OnSignal(); });
}

void TerminationWatch::OnSignal() {
    // A wake-up that brings no signal (0) ends nothing, and an empty `end_` is skipped because
    // calling it would throw.
    if (signals_.TakeSignal() != 0 && end_) {
        end_();
    }
}

}  // namespace gridwell
