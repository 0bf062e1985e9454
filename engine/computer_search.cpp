// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/computer_search.h"

#include <algorithm>

#include "engine/strength.h"

namespace gridwell {

ComputerSearch::ComputerSearch(TallyxFunctions functions, SearchListener* listener,
                               SearchOptions options)
    : functions_(functions), listener_(listener), options_(options) {}

ComputerSearch::~ComputerSearch() {
    Shutdown();
}

bool ComputerSearch::StartComputerSearch(int32_t gameNumber, int16_t computerStrength) {
    if (current_) {
        current_->Stop();
        results_.CloseSearch();
        stopped_.push_back(std::move(current_));
    }
    ReapFinishedRuns();
    if (!functions_.Complete()) {
        return false;
    }
    SearchRunSettings settings;
    settings.SearchId = nextSearchId_++;
    settings.GameNumber = gameNumber;
    settings.TrialLimit = TrialLimitFor(computerStrength);
    settings.Clock = options_.Clock;
    settings.BackgroundWorker = options_.BackgroundWorker;
    settings.StartPaused = paused_;
    current_ = std::make_unique<SearchRun>(settings, functions_, listener_);
    results_.BeginSearch(settings.SearchId, current_->EngineDeck());
    return true;
}

SearchDelivery ComputerSearch::StopComputerSearch() {
    if (!current_) {
        return {};
    }
    current_->Stop();
    // Reports come only with a new best, so the last one may be many trials
    // old. The count is read first: the report taken next is at least as new,
    // and its best never comes from a trial the count leaves out.
    const int64_t trialsRun = current_->TrialsRun();
    const SearchDelivery delivery = DeliverReport();
    results_.CountTrials(trialsRun);
    results_.CloseSearch();
    return delivery;
}

SearchDelivery ComputerSearch::DeliverReport() {
    if (!current_) {
        return {};
    }
    const std::optional<SearchReport> report = current_->TakeReport();
    return report ? results_.Accept(*report) : SearchDelivery{};
}

void ComputerSearch::Shutdown() {
    if (current_) {
        current_->Stop();
        results_.CloseSearch();
        current_->Join();
    }
    for (const std::unique_ptr<SearchRun>& run : stopped_) {
        run->Join();
    }
    stopped_.clear();
}

void ComputerSearch::Pause() {
    paused_ = true;
    if (current_) {
        current_->Pause();
    }
}

void ComputerSearch::Resume() {
    paused_ = false;
    if (current_) {
        current_->Resume();
    }
}

bool ComputerSearch::SearchHeld() const {
    return current_ && current_->Held();
}

bool ComputerSearch::SearchRunning() const {
    return current_ && current_->SearchRunning();
}

uint64_t ComputerSearch::CurrentSearchId() const {
    return current_ ? current_->SearchId() : 0;
}

int32_t ComputerSearch::TrialLimit() const {
    return current_ ? current_->TrialLimit() : 0;
}

void ComputerSearch::ReapFinishedRuns() {
    std::erase_if(stopped_, [](const std::unique_ptr<SearchRun>& run) {
        if (!run->Finished()) {
            return false;
        }
        run->Join();  // it has made its last call; this returns at once
        return true;
    });
}

}  // namespace gridwell
