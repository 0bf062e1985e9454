// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's search for the windows: a QObject that lives on the
// user-interface thread, runs searches through ComputerSearch and brings their
// reports over from the worker threads.
//
// New bests reach this thread at most once per displayed frame, always the
// latest (ties included), plus once more when a search ends by itself. A
// stopped or superseded search never changes the results again.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>

#include "engine/computer_search.h"

namespace gridwell {

class ComputerSearchQt : public QObject, private SearchListener {
    Q_OBJECT

  public:
    explicit ComputerSearchQt(TallyxFunctions functions, SearchOptions options = {},
                              QObject* parent = nullptr);
    ~ComputerSearchQt() override;  // Shutdown()

    // See ComputerSearch. StopComputerSearch emits BestSolutionChanged before
    // it returns when the last reports it took in changed the results.
    bool StartComputerSearch(int32_t gameNumber, int16_t computerStrength);
    void StopComputerSearch();
    void Shutdown();

    // See ComputerSearch: a paused search brings no new best until resumed.
    void Pause() { search_.Pause(); }
    void Resume() { search_.Resume(); }
    bool Paused() const { return search_.Paused(); }
    bool SearchHeld() const { return search_.SearchHeld(); }

    bool SearchRunning() const { return search_.SearchRunning(); }
    int32_t TrialLimit() const { return search_.TrialLimit(); }
    const SearchResults& Results() const { return search_.Results(); }

    // The shortest time between two BestSolutionChanged signals: one frame of
    // the display (60 per second unless told otherwise).
    void SetFrameInterval(std::chrono::milliseconds interval) { frameInterval_ = interval; }

  signals:
    // ComputerSolution and ComputerBestScore hold a new best (or a tie).
    void BestSolutionChanged();
    // The current search spent its budget; its results are final.
    void SearchEnded();

  protected:
    bool event(QEvent* event) override;

  private:
    void ReportWaiting(uint64_t searchId, bool searchEnded) override;  // worker thread
    void OnReportWaiting(uint64_t searchId, bool searchEnded);
    void Deliver();
    void Announce(const SearchDelivery& delivery);

    std::chrono::milliseconds frameInterval_{16};
    QElapsedTimer sinceLastBest_;
    QTimer frameTimer_;
    ComputerSearch search_;
};

}  // namespace gridwell
