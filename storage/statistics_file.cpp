// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/statistics_file.h"

#include <utility>

namespace gridwell {

void StatisticsFile::Load() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    if (path_.empty()) {
        return;
    }
    const KeptFileRead read =
        ReadKeptFile(path_, kStatisticsKind, kStatisticsVersion,
                     [&](std::string_view body) { return ParseStatistics(body, figures_); });
    status_ = read.Status;
    problem_ = read.Problem;
}

GameStatistics& StatisticsFile::Figures() {
    Load();
    return figures_;
}

bool StatisticsFile::Writable() {
    Load();
    return !path_.empty() && MayWriteKeptFile(status_);
}

void StatisticsFile::Save() {
    if (!Writable()) {
        return;
    }
    if (const FileOutcome written = WriteKeptFile(path_, StatisticsText(figures_)); !written) {
        problem_ = path_ + " could not be written: " + written.Reason;
    }
}

std::string StatisticsFile::TakeProblem() {
    Load();
    return std::exchange(problem_, std::string());
}

}  // namespace gridwell
