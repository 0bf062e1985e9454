// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table: the test at the end of a game, and the High Scores
// window's behaviour without the window itself.
//
// The window (frmHighScores) only shows what LoadHighScoresWindow returns and
// calls HighScoresOk or HighScoresClear from its buttons; every decision and
// every file access is here. File trouble never stops the game: a table that
// cannot be read takes no entries and says why, and a save or a delete that
// fails says why.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/profile/file_io.h"
#include "storage/high_score_file.h"
#include "storage/high_score_record.h"

namespace gridwell {

inline constexpr const char* kHighScoresCaption = "High Scores";
inline constexpr const char* kEnterNamePrompt = "Enter Name";
inline constexpr int kEnterNameSelection = 10;  // selects the prompt, keeps " - #number"
inline constexpr const char* kClearHighScoresQuestion = "Clear High Scores?";
inline constexpr const char* kClearHighScoresTitle = "Confirm";
inline constexpr const char* kHighScoresNotSaved = "The high-score table could not be saved.";
inline constexpr const char* kHighScoresNotRead = "The high-score table could not be read.";
inline constexpr const char* kHighScoresNotCleared = "The high-score table could not be cleared.";
inline constexpr const char* kHighScoreNoLongerEnters =
    "Your score no longer enters the high-score table.";

// The working state between a finished game and the saved entry. The program
// keeps one; every game start resets it (see ResetHighScoreState).
struct HighScoreState {
    // 0 when no entry is pending, else the place 1..5 the last game earned.
    // The end of a game sets it from CheckHighScore; a successful OK clears it.
    int16_t HighScoreRank = 0;
    int16_t NewHighScore = 0;      // the total waiting to be entered
    HighScoreTable StoredTable{};  // the table as CheckHighScore read it
    HighScoreTable ShownTable{};   // as shown, and as written after a push
    HighScoreRecord EntryRecord;   // the new row when it goes into a free place
};

// Drops a pending entry: rank and total 0, every row of both tables and the
// entry record Place 0, a blank name, Score 0. The game's reset hook calls it.
void ResetHighScoreState(HighScoreState& state);

// What the end of a game learns from the table.
struct HighScoreCheck {
    // The place 1..5 the total earns, 0 when it does not enter.
    int16_t Place = 0;
    // Why the table could not be read, when the file exists but cannot be read
    // whole (then Place is 0: an entry could never be saved over it); empty
    // otherwise. The same reason comes back after every game until the file
    // is mended, so the caller decides how often the player hears it.
    std::string Problem;
};

// Tests a finished game's `total`: it must be above 0 and above the fifth
// row's score, and goes below every row with an equal score. When it
// qualifies, NewHighScore and StoredTable are set; the caller stores the place
// in HighScoreRank. An absent file counts as an empty table.
HighScoreCheck CheckHighScore(HighScoreState& state, HighScoreStore& store, int16_t total);

struct HighScoreRowView {
    std::string Name;   // UTF-8, blanks removed at both ends
    std::string Score;  // decimal text; "0" for an empty row
};

// What the window shows.
struct HighScoreView {
    std::array<HighScoreRowView, kHighScoreRows> Rows;
    // 0 in display mode. In entry mode the row 1..5 whose name box (txtName
    // item EntryRow - 1) replaces its name label: it holds EntryText, its first
    // EntrySelectionLength characters selected, and takes the focus.
    int EntryRow = 0;
    std::string EntryText;
    int EntrySelectionLength = 0;
    bool ClearEnabled = false;
    // Display mode only: what went wrong with the file, if anything (it could
    // not be read). The rows show what
    // could be read; the window need not mention it.
    std::string Problem;
};

// The window's Load: display mode when no entry is pending (reads the file
// into ShownTable), else entry mode at HighScoreRank, whose name box holds
// "Enter Name - #" and `chosenGameNumber`. Clear is enabled only in display
// mode and only when row 1's score is not "0".
HighScoreView LoadHighScoresWindow(HighScoreState& state, HighScoreStore& store,
                                   int32_t chosenGameNumber);

enum class HighScoreSaveResult {
    Saved,           // the entry is in the file
    NoLongerEnters,  // the table filled up with better scores meanwhile
    NotSaved,        // the file could not be read whole or written
};

struct HighScoreSave {
    HighScoreSaveResult Result = HighScoreSaveResult::Saved;
    std::string Reason;  // NotSaved only: what went wrong with the file
    explicit operator bool() const { return Result == HighScoreSaveResult::Saved; }
};

// OK. In display mode it does nothing. In entry mode it stores `enteredName`
// (the name box's text, UTF-8) as StoredPlayerName makes it: control
// characters replaced or dropped, blanks at both ends removed, the first 20
// characters as the player sees them kept, one Windows-1252 byte each (see
// player_name.h). Then it writes the table. The table is read again first and
// the entry placed where that table puts it, not where it stood at the end of
// the game: another copy of the game sharing the file may have saved since.
// The read and the write happen under the table's lock, so two copies saving
// at the same moment both keep their entries.
// A free place writes only its record, a pushing insertion all five records,
// renumbered; bytes past the five records are kept.
// - Saved: the entry is no longer pending.
// - NoLongerEnters: the total is no longer above the fifth row; nothing is
//   written, the entry is dropped, and the window tells the player
//   kHighScoreNoLongerEnters.
// - NotSaved: the file is as it was, the entry stays pending (so High Scores
//   offers it again), and the window shows kHighScoresNotSaved with the
//   reason.
// In every case the window then closes.
HighScoreSave HighScoresOk(HighScoreState& state, HighScoreStore& store,
                           std::string_view enteredName);

// Clear, after the player has answered Yes to kClearHighScoresQuestion:
// deletes the file, under the table's lock. On failure the window shows kHighScoresNotCleared with
// the reason.
FileOutcome HighScoresClear(HighScoreStore& store);

}  // namespace gridwell
