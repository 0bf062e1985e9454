// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics as the player's data folder keeps them: read when first
// needed, written after every change. What went wrong is handed out once, so
// the player hears of a broken file one time and not at every game.
#pragma once

#include <string>

#include "storage/game_statistics.h"
#include "storage/kept_file.h"

namespace gridwell {

class StatisticsFile {
  public:
    // `folder` ends in "/"; empty keeps the statistics in memory only.
    explicit StatisticsFile(std::string folder)
        : path_(folder.empty() ? std::string() : folder + kStatisticsFileName) {}

    const std::string& Path() const { return path_; }

    // The figures, read from the file on the first call.
    GameStatistics& Figures();
    // False when the file belongs to a newer version or could not be moved
    // out of the way: then it is never written, and changes stay in memory.
    bool Writable();
    // Writes the figures when Writable; a failure becomes the next problem.
    void Save();
    // What the player should be told, once; empty when nothing new happened.
    std::string TakeProblem();

  private:
    void Load();

    std::string path_;
    bool loaded_ = false;
    KeptFileStatus status_ = KeptFileStatus::Absent;
    GameStatistics figures_;
    std::string problem_;
};

}  // namespace gridwell
