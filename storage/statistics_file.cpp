// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/statistics_file.h"

#include <utility>

#include "platform/profile/file_lock.h"

namespace gridwell {

// Keeps the statistics in memory in step with a file that other copies also change. Load runs Sync
// once, before the first use; Refresh and Apply run it again. Sync reads the file, replays the
// pending changes on what it read and writes the result, and Note collects what went wrong until
// TakeProblem hands it over.
void StatisticsFile::Load() {
    if (!loaded_) {
        loaded_ = true;
        Sync();
    }
}

bool StatisticsFile::Sync() {
    if (path_.empty()) {
        for (const Change& change : pending_) {
            change(figures_);
        }
        pending_.clear();
        return true;
    }
    if (FileOutcome made = CreateFolders(path_.substr(0, path_.rfind('/') + 1)); !made) {
        Note(path_ + " could not be written: " + made.Reason);
        return false;
    }
    // Held until Sync returns, so no other copy that takes the lock can write between the read and
    // the write below.
    const FileLock lock = FileLock::Take(path_, kSharedFilePatience);
    if (!lock.Held()) {
        Note(path_ + " could not be read or written: " + lock.Problem());
        return false;
    }
    GameStatistics read;
    const KeptFileRead result = ReadKeptFile(
        path_, kStatisticsKind, kStatisticsVersion,
        [&](std::string_view body, int version) { return ParseStatistics(body, read, version); });
    status_ = result.Status;
    Note(result.Problem);
    for (const Change& change : pending_) {
        change(read);
    }
    figures_ = std::move(read);
    if (pending_.empty() || !MayWriteKeptFile(status_)) {
        return true;
    }
    if (const FileOutcome written = WriteKeptFile(path_, StatisticsText(figures_)); !written) {
        Note(path_ + " could not be written: " + written.Reason);
        // True although nothing was written: figures_ already holds the change, and false would
        // make Apply count it a second time. It stays pending for the next Sync.
        return true;
    }
    pending_.clear();
    return true;
}

const GameStatistics& StatisticsFile::Figures() {
    Load();
    return figures_;
}

void StatisticsFile::Refresh() {
    loaded_ = true;
    Sync();
}

void StatisticsFile::Apply(const Change& change) {
    Load();
    pending_.push_back(change);
    if (!Sync()) {
        change(figures_);  // shown at once all the same
    }
}

bool StatisticsFile::Writable() {
    Load();
    return !path_.empty() && MayWriteKeptFile(status_);
}

void StatisticsFile::Note(std::string problem) {
    // TakeProblem empties problem_ but not told_, so a reason already handed out is not added
    // again.
    if (!problem.empty() && told_.insert(problem).second) {
        problem_ += (problem_.empty() ? "" : "\n\n") + problem;
    }
}

std::string StatisticsFile::TakeProblem() {
    Load();
    return std::exchange(problem_, std::string());
}

}  // namespace gridwell
