#include "engine/computer_search_qt.h"

#include <QMetaObject>

namespace gridwell {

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
    // Posting an event is safe from any thread; the call runs on ours, and is
    // dropped if this object is gone by then.
    QMetaObject::invokeMethod(
        this, [this, searchId, searchEnded] { OnReportWaiting(searchId, searchEnded); },
        Qt::QueuedConnection);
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
