// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/thinking/computer_search_qt.h"

#include <QCoreApplication>
#include <QEvent>

namespace gridwell {

namespace {

// A report of search `searchId` waits. Posted from the worker, which hands
// it to the event queue and never touches it again.
class ReportWaitingEvent : public QEvent {
  public:
    ReportWaitingEvent(uint64_t searchId, bool searchEnded)
        : QEvent(Kind()), searchId(searchId), searchEnded(searchEnded) {}

    static QEvent::Type Kind() {
        static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
        return kind;
    }

    const uint64_t searchId;
    const bool searchEnded;
};

}  // namespace

ComputerSearchQt::ComputerSearchQt(TallyxFunctions functions, SearchOptions options,
                                   QObject* parent)
    : QObject(parent), search_(functions, this, options) {
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, &ComputerSearchQt::Deliver);
}

ComputerSearchQt::~ComputerSearchQt() {
    Shutdown();
}

bool ComputerSearchQt::StartComputerSearch(int32_t gameNumber, int16_t computerStrength) {
    frameTimer_.stop();
    return search_.StartComputerSearch(gameNumber, computerStrength);
}

void ComputerSearchQt::StopComputerSearch() {
    frameTimer_.stop();
    Announce(search_.StopComputerSearch());
}

void ComputerSearchQt::Shutdown() {
    frameTimer_.stop();
    search_.Shutdown();
}

void ComputerSearchQt::ReportWaiting(uint64_t searchId, bool searchEnded) {
    // Posting is safe from any thread; the event is handled on ours.
    QCoreApplication::postEvent(this, new ReportWaitingEvent(searchId, searchEnded));
}

bool ComputerSearchQt::event(QEvent* event) {
    if (event->type() == ReportWaitingEvent::Kind()) {
        const auto* waiting = static_cast<ReportWaitingEvent*>(event);
        OnReportWaiting(waiting->searchId, waiting->searchEnded);
        return true;
    }
    return QObject::event(event);
}

void ComputerSearchQt::OnReportWaiting(uint64_t searchId, bool searchEnded) {
    if (searchId != search_.CurrentSearchId()) {
        return;  // a search stopped since: nothing of it is shown
    }
    if (searchEnded) {
        frameTimer_.stop();
        Deliver();
        return;
    }
    if (frameTimer_.isActive()) {
        return;  // the next frame's delivery will take the newest report
    }
    const auto sinceLast =
        std::chrono::nanoseconds(sinceLastBest_.isValid() ? sinceLastBest_.nsecsElapsed()
                                                          : frameInterval_.count() * 1000000);
    if (sinceLast >= frameInterval_) {
        Deliver();
    } else {
        frameTimer_.start(std::chrono::ceil<std::chrono::milliseconds>(frameInterval_ - sinceLast));
    }
}

void ComputerSearchQt::Deliver() {
    Announce(search_.DeliverReport());
}

void ComputerSearchQt::Announce(const SearchDelivery& delivery) {
    if (delivery.BestChanged) {
        sinceLastBest_.restart();
        emit BestSolutionChanged();
    }
    if (delivery.SearchEnded) {
        emit SearchEnded();
    }
}

}  // namespace gridwell
