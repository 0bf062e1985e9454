// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics as the player's data folder keeps them, shared by every copy
// of the game the player runs: each change is a read-modify-write of the file
// under its lock (file_lock.h), so that a copy adds its games to what the
// others wrote meanwhile rather than writing back what it read at start.
// What went wrong is handed out once a run, so the player hears of a broken
// file one time and not at every game.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "storage/game_statistics.h"
#include "storage/kept_file.h"

namespace gridwell {

class StatisticsFile {
  public:
    using Change = std::function<void(GameStatistics&)>;

    // `folder` ends in "/"; empty keeps the statistics in memory only.
    explicit StatisticsFile(std::string folder)
        : path_(folder.empty() ? std::string() : folder + kStatisticsFileName) {}

    const std::string& Path() const { return path_; }

    // The figures as this copy last read or wrote them (read on the first
    // call), with its own changes that could not be written yet.
    const GameStatistics& Figures();
    // Reads the file again, for the games other copies have added.
    void Refresh();
    // Applies `change` to the figures the file holds now and writes them back,
    // all under the file's lock. When the lock cannot be had or the file not
    // written, the change shows in Figures and is tried again, with every
    // other change not yet written, at the next Change or Refresh.
    void Apply(const Change& change);
    // False when the file belongs to a newer version or could not be moved
    // out of the way: then it is never written, and changes stay in memory.
    bool Writable();
    // What the player should be told, each reason once a run; empty when
    // nothing new happened.
    std::string TakeProblem();

  private:
    void Load();
    // Reads the file under its lock and writes it with the pending changes;
    // false when it could not even be read (no folder, no lock).
    bool Sync();
    void Note(std::string problem);

    std::string path_;
    bool loaded_ = false;
    KeptFileStatus status_ = KeptFileStatus::Absent;
    GameStatistics figures_;
    // Changes made since the file last took them, in order.
    std::vector<Change> pending_;
    std::string problem_;
    std::set<std::string> told_;
};

}  // namespace gridwell
