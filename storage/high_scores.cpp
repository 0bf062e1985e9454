// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/high_scores.h"

#include "storage/player_name.h"

namespace gridwell {

namespace {

// The store's lock for as long as it is in scope.
class TableLock {
  public:
    explicit TableLock(HighScoreStore& store)
        : store_(store), outcome_(store.LockHighScoreFile()) {}
    ~TableLock() {
        if (outcome_) {
            store_.UnlockHighScoreFile();
        }
    }
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;
    const FileOutcome& Outcome() const { return outcome_; }

  private:
    HighScoreStore& store_;
    FileOutcome outcome_;
};

HighScoreTable TableOf(std::string_view file) {
    HighScoreTable table;
    for (int n = 1; n <= kHighScoreRows; ++n) {
        table[n - 1] = ReadHighScoreRecord(file, n);
    }
    return table;
}

HighScoreRowView RowView(const HighScoreRecord& record) {
    return {DisplayedPlayerName(record.PlayerName), std::to_string(record.Score)};
}

PlayerNameBytes Retrimmed(const PlayerNameBytes& name) {
    return PaddedPlayerName(TrimBlanks(std::string_view(name.data(), name.size())));
}

// The place 1..5 that `total` earns in `table`, or 0: it must be above 0 and
// above the fifth row's score, and goes below every row with an equal score.
int16_t PlaceIn(const HighScoreTable& table, int16_t total) {
    // A damaged file may hold a score below 0; a total of 0 still never enters.
    if (total <= 0 || total <= table[kHighScoreRows - 1].Score) {
        return 0;
    }
    for (int row = 1; row <= kHighScoreRows; ++row) {
        if (table[row - 1].Score < total) {
            return static_cast<int16_t>(row);
        }
    }
    return 0;  // not reached: the fifth row's score is below the total
}

bool IsFreePlace(const HighScoreState& state) {
    return state.StoredTable[state.HighScoreRank - 1].Place == 0;
}

// The table with the new total pushed in at HighScoreRank: the rows above it
// as stored (names re-padded), the rows from it on moved down one, the last
// falling out. Places are left as they are; saving renumbers them.
void PushNewScoreIntoShownTable(HighScoreState& state) {
    const int p = state.HighScoreRank;
    HighScoreTable& shown = state.ShownTable;
    const HighScoreTable& stored = state.StoredTable;
    for (int row = 1; row < p; ++row) {
        shown[row - 1].PlayerName = Retrimmed(stored[row - 1].PlayerName);
        shown[row - 1].Score = stored[row - 1].Score;
    }
    shown[p - 1].Score = state.NewHighScore;
    for (int row = p + 1; row <= kHighScoreRows; ++row) {
        shown[row - 1].PlayerName = stored[row - 2].PlayerName;
        shown[row - 1].Score = stored[row - 2].Score;
    }
}

// Every row above the first empty one gets its row number as its place.
void Renumber(HighScoreTable& table) {
    for (int row = 1; row <= kHighScoreRows && table[row - 1].Score != 0; ++row) {
        table[row - 1].Place = static_cast<int16_t>(row);
    }
}

HighScoreView DisplayModeView(HighScoreState& state, HighScoreStore& store) {
    const HighScoreFileContents file = store.OpenHighScoreFile();
    state.ShownTable = TableOf(file.Bytes);
    HighScoreView view;
    for (int row = 0; row < kHighScoreRows; ++row) {
        view.Rows[row] = RowView(state.ShownTable[row]);
    }
    view.ClearEnabled = view.Rows[0].Score != "0";
    view.Problem = file.Problem;
    return view;
}

HighScoreView EntryModeView(HighScoreState& state, int32_t chosenGameNumber) {
    const int p = state.HighScoreRank;
    const bool free = IsFreePlace(state);
    if (!free) {
        PushNewScoreIntoShownTable(state);
    }
    const HighScoreTable& others = free ? state.StoredTable : state.ShownTable;
    HighScoreView view;
    for (int row = 1; row <= kHighScoreRows; ++row) {
        view.Rows[row - 1] = RowView(others[row - 1]);
    }
    view.Rows[p - 1] = {"", std::to_string(state.NewHighScore)};
    view.EntryRow = p;
    view.EntryText = std::string(kEnterNamePrompt) + " - #" + std::to_string(chosenGameNumber);
    view.EntrySelectionLength = kEnterNameSelection;
    return view;
}

}  // namespace

void ResetHighScoreState(HighScoreState& state) {
    state = HighScoreState{};
}

HighScoreCheck CheckHighScore(HighScoreState& state, HighScoreStore& store, int16_t total) {
    const HighScoreFileContents file = store.OpenHighScoreFile();
    if (!file.Complete) {
        // Asking for a name that OK can never save helps nobody.
        return {0, file.Problem};
    }
    const HighScoreTable table = TableOf(file.Bytes);
    state.EntryRecord = table[kHighScoreRows - 1];
    const int16_t place = PlaceIn(table, total);
    if (place != 0) {
        state.NewHighScore = total;
        state.StoredTable = table;
    }
    return {place, {}};
}

HighScoreView LoadHighScoresWindow(HighScoreState& state, HighScoreStore& store,
                                   int32_t chosenGameNumber) {
    if (state.HighScoreRank == 0) {
        return DisplayModeView(state, store);
    }
    return EntryModeView(state, chosenGameNumber);
}

HighScoreSave HighScoresOk(HighScoreState& state, HighScoreStore& store,
                           std::string_view enteredName) {
    if (state.HighScoreRank == 0) {
        return {};
    }
    const PlayerNameBytes name = StoredPlayerName(enteredName);
    const TableLock lock(store);
    if (!lock.Outcome()) {
        return {HighScoreSaveResult::NotSaved, lock.Outcome().Reason};
    }
    HighScoreFileContents file = store.OpenHighScoreFile();
    if (!file.Complete) {
        return {HighScoreSaveResult::NotSaved, file.Problem};
    }
    // The place found at the end of the game may be stale: another copy of
    // the game sharing the file may have saved a score since.
    state.StoredTable = TableOf(file.Bytes);
    state.HighScoreRank = PlaceIn(state.StoredTable, state.NewHighScore);
    if (state.HighScoreRank == 0) {
        return {HighScoreSaveResult::NoLongerEnters, {}};
    }
    const int p = state.HighScoreRank;
    if (IsFreePlace(state)) {
        state.EntryRecord = {static_cast<int16_t>(p), name, state.NewHighScore};
        WriteHighScoreRecord(file.Bytes, p, state.EntryRecord);
    } else {
        PushNewScoreIntoShownTable(state);  // over the table just read
        state.ShownTable[p - 1].PlayerName = name;
        Renumber(state.ShownTable);
        for (int row = 1; row <= kHighScoreRows; ++row) {
            WriteHighScoreRecord(file.Bytes, row, state.ShownTable[row - 1]);
        }
    }
    const FileOutcome written = store.ReplaceHighScoreFile(file.Bytes);
    if (!written) {
        return {HighScoreSaveResult::NotSaved, written.Reason};
    }
    state.HighScoreRank = 0;
    return {};
}

FileOutcome HighScoresClear(HighScoreStore& store) {
    const TableLock lock(store);
    if (!lock.Outcome()) {
        return lock.Outcome();
    }
    return store.DeleteHighScoreFile();
}

}  // namespace gridwell
