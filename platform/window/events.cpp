// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/events.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace gridwell::win {

// Processes the calling thread's pending Qt events, leaving user input queued for later.
void LetWaitingEventsRun() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace gridwell::win
