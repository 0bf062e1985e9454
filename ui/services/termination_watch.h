// SPDX-License-Identifier: GPL-3.0-or-later
// Ends the program through the main window's own shutdown when the system
// asks it to end (SIGTERM at a logout or from `kill`, SIGHUP when the session
// or the terminal goes): the event loop reads the signal from the pipe of
// TerminationSignals and closes the main window as Exit does, so the record,
// the search and the libraries end as they do at any other exit.
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <functional>
#include <memory>

#include "platform/signals/termination_signals.h"

namespace gridwell {

class TerminationWatch final : public QObject {
  public:
    // Made after the application object, for the whole run. `end` closes the
    // main window when there is one (its shutdown ends the event loop), else
    // ends the event loop at once.
    explicit TerminationWatch(std::function<void()> end);

  private:
    void OnSignal();

    TerminationSignals signals_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> end_;
};

}  // namespace gridwell
