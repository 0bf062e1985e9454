// SPDX-License-Identifier: GPL-3.0-or-later
// The game a player left unfinished: its number and the squares of the cards
// placed so far, in the order they were placed, so that the next start can
// deal it again and place them once more as the player did.
//
// The text form:
//   gridwell-unfinished-game 1
//   game 482
//   squares 5 12 0
// A game in which the player took a hint is version 2, with one line more,
// "hinted", so that resuming it keeps the mark (a program from before hints
// leaves it alone rather than resume it unmarked).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile/file_io.h"
#include "storage/kept_file.h"

namespace gridwell {

inline constexpr const char* kSavedGameFileName = "unfinished-game.txt";
inline constexpr const char* kSavedGameKind = "gridwell-unfinished-game";
inline constexpr int kSavedGameVersion = 2;

struct SavedGame {
    int32_t GameNumber = 0;
    // Squares 0..15, each at most once; 1..15 of them, as a finished game
    // or an empty board leaves nothing to resume.
    std::vector<int> Squares;
    bool HintTaken = false;
    bool operator==(const SavedGame&) const = default;
};

// Whether `game` can be dealt and replayed: a number Select Game takes and
// squares as above.
bool IsResumable(const SavedGame& game);

// The text form of a resumable game, version line included.
std::string SavedGameText(const SavedGame& game);

// Parses the body after the version line of a file of `version` into
// `game`; returns why it was refused (a game that is not resumable is
// refused), or "".
std::string ParseSavedGame(std::string_view body, SavedGame& game, int version = kSavedGameVersion);

// The file in the player's data folder.
class SavedGameFile {
  public:
    // `folder` ends in "/".
    explicit SavedGameFile(const std::string& folder) : path_(folder + kSavedGameFileName) {}

    const std::string& Path() const { return path_; }

    // Reads the kept game into `game` when Status is Read; see ReadKeptFile
    // for the rest.
    KeptFileRead Read(SavedGame& game) const;
    // Precondition: IsResumable(game).
    FileOutcome Write(const SavedGame& game) const;
    // Nothing kept any more; an absent file counts as removed. A symbolic
    // link there stays, and the next Write puts the game where it points.
    // The caller leaves a file Read found Newer alone.
    FileOutcome Discard() const;

  private:
    std::string path_;
};

}  // namespace gridwell
