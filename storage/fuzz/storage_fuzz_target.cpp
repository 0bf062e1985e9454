// SPDX-License-Identifier: GPL-3.0-or-later
// Random bytes as the preferences file and as the high-score file.
//
// The first byte picks what the rest is fed to:
//   0  the preferences file: read, written back, read again;
//   1  a profile edit: "section\x01key\x01value\x01" then the file's text;
//   2  the end of a game: total (2 bytes), game number (4), name length (1),
//      the typed name, then the high-score file's bytes;
//   3  the body of the statistics file (after its version line);
//   4  the body of the unfinished game's file (after its version line).
// Besides the sanitizers' own checks, every path checks what must hold for
// any input; a broken rule aborts with a message.
//
// Built into a libFuzzer program by `make fuzz`, and into a replay test that
// `make test` runs under the main build's sanitizers.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "game/game_number.h"
#include "platform/profile/profile_document.h"
#include "storage/game_statistics.h"
#include "storage/high_scores.h"
#include "storage/player_name.h"
#include "storage/preferences.h"
#include "storage/saved_game.h"
#include "storage/windows1252.h"

namespace gridwell {
namespace {

// Feeds arbitrary bytes to the code that reads and writes the kept files, then compares what was
// read, written and read again. Each comparison goes through Require, which prints the broken rule
// and aborts so that the fuzzer notices the input. The entry point at the end picks one routine by
// the first byte; InputReader cuts the rest into fields for the routines that need several. Every
// routine builds its own documents, stores and states, so no run depends on an earlier one. Bodies
// of statistics and saved games arrive without a version line and are therefore tried as each
// known version.
void Require(bool holds, const char* rule) {
    if (!holds) {
        std::fprintf(stderr, "storage fuzz: broken rule: %s\n", rule);
        std::abort();
    }
}

// Reads from the input without ever running past it; missing bytes are 0.
class InputReader {
  public:
    // The input is viewed, not copied, so its bytes must outlive the reader and every view it
    // returns.
    explicit InputReader(std::string_view input) : input_(input) {}

    // The lowest byte comes first: 0x34 0x12 read with Number(2) gives 0x1234. At most 8 bytes may
    // be asked for, since a shift of 64 or more is undefined.
    uint64_t Number(size_t bytes) {
        uint64_t value = 0;
        for (size_t i = 0; i < bytes; ++i) {
            const uint64_t byte = pos_ < input_.size() ? static_cast<uint8_t>(input_[pos_]) : 0;
            value |= byte << (8 * i);
            // The position moves on even when the input has run out, so it can pass the end; Take
            // and UpTo pull it back before they call substr, which throws for a start beyond the
            // end.
            ++pos_;
        }
        return value;
    }
    std::string_view Take(size_t length) {
        const size_t start = std::min(pos_, input_.size());
        // The length is capped by what is left before it is added, so a huge length cannot wrap
        // around. Rest relies on the same cap when it asks for the full input size.
        pos_ = start + std::min(length, input_.size() - start);
        return input_.substr(start, pos_ - start);
    }
    // Returns the text before the separator and skips the separator itself. Without one, find
    // gives npos, which the min turns into the end of the input, so the last field may simply run
    // out.
    std::string_view UpTo(char separator) {
        const size_t start = std::min(pos_, input_.size());
        const size_t end = std::min(input_.find(separator, start), input_.size());
        pos_ = end + 1;
        return input_.substr(start, end - start);
    }
    std::string_view Rest() { return Take(input_.size()); }

  private:
    std::string_view input_;
    size_t pos_ = 0;
};

int CheckedStrengthItems(const PreferenceMenuState& menus) {
    return static_cast<int>(
        std::count(menus.StrengthChecked.begin(), menus.StrengthChecked.end(), true));
}

void FuzzPreferences(std::string_view text) {
    ProfileDocument document{std::string(text)};
    Preferences read;
    PreferenceMenuState menus;
    ReadPreferencesFrom(document, read, menus);
    Require(read.ComputerStrength >= 0 && read.ComputerStrength < kStrengthLevels,
            "strength stays a known level");
    // None checked is allowed after the first read, because the input may be anything. Only after
    // a write must the item of the current level be checked.
    Require(CheckedStrengthItems(menus) <= 1, "at most one strength item checked");
    for (const int32_t entry : read.GameHistory) {
        // A 0 is an empty place in the history.
        Require(entry == 0 || IsDealtGameNumber(entry), "the history holds only dealt games");
    }

    // The settings go into the document made from the input, not into a new one, so reading back
    // is tried on top of whatever text was there.
    WritePreferencesTo(document, read, menus);
    Preferences again;
    PreferenceMenuState againMenus;
    ReadPreferencesFrom(document, again, againMenus);
    Require(again.GameHistory == read.GameHistory, "history reads back as written");
    Require(again.ComputerStrength == read.ComputerStrength, "strength reads back as written");
    Require(againMenus.Sounds == menus.Sounds, "sounds read back as written");
    // The index is in range because the strength was checked right after the first read.
    Require(againMenus.StrengthChecked[read.ComputerStrength], "written strength is checked");
}

std::string_view WithoutBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

void FuzzProfileEdit(std::string_view input) {
    InputReader reader(input);
    const std::string_view section = reader.UpTo('\x01');
    const std::string_view key = reader.UpTo('\x01');
    // Outer blanks are taken off before the value is written, because the reading back below is
    // compared exactly.
    const std::string_view value = WithoutBlanks(reader.UpTo('\x01'));
    // The document gets what the three fields left over, so this has to come after them.
    ProfileDocument document{std::string(reader.Rest())};
    (void)ProfileIntFromText(value);
    (void)GetProfileString(document, section, key, value, value.size() / 2);
    // A copy is taken before Set, so that a refused write can be compared with the text as it was.
    const std::string before = document.Text();
    if (!document.Set(section, key, value)) {
        Require(document.Text() == before, "a refused write changes nothing");
        return;
    }
    Require(document.Find(section, key) == std::string(value), "a written value reads back");
    const std::string written = document.Text();
    // Another value is written and then the old one put back. The text must match byte for byte,
    // so a key that moved, was added twice or lost its spacing would show.
    Require(document.Set(section, key, "x"), "a stored key can be written again");
    Require(document.Set(section, key, value), "a stored key can be written again");
    Require(document.Text() == written, "rewriting a key changes only its value");
}

// Checks the saved bytes against the old ones. A free place needs only its own record written, so
// the file may end there; otherwise lower rows move down and the whole table counts. For place 2,
// free, in an empty file, the result is two records long.
void CheckSavedEntry(const std::string& before, const std::string& after, int place, bool freePlace,
                     const HighScoreRecord& stored) {
    // Places start at 1, so the record of a place ends at place times the record length and starts
    // one length earlier.
    const size_t recordEnd = static_cast<size_t>(place) * kHighScoreRecordLength;
    const size_t tableEnd = freePlace ? recordEnd : kHighScoreRows * kHighScoreRecordLength;
    Require(after.size() == std::max(before.size(), tableEnd), "the file grows only to the table");
    // The size check above guarantees that after reaches tableEnd. The old file may be shorter,
    // hence the min; both sides are then empty.
    Require(after.substr(tableEnd) == before.substr(std::min(before.size(), tableEnd)),
            "bytes after the table are kept");
    if (freePlace) {
        const size_t recordStart = recordEnd - kHighScoreRecordLength;
        // The old text is padded with zero bytes, so a gap between a short file and the new record
        // must have been filled with zeros.
        Require(after.substr(0, recordStart) ==
                    (before + std::string(recordStart, '\0')).substr(0, recordStart),
                "a free place changes only its own record");
    }
    const HighScoreRecord saved = ReadHighScoreRecord(after, place);
    Require(saved.Score == stored.Score && saved.PlayerName == stored.PlayerName,
            "the entry is saved where it was placed");
    Require(saved.Place == place, "the entry's row carries its place");
}

void FuzzHighScores(std::string_view input) {
    InputReader reader(input);
    // The fields are taken in the order the input lays them out. The total covers the full 16-bit
    // range, negatives included: the bytes 0xFF 0xFF give -1.
    const auto total = static_cast<int16_t>(reader.Number(2));
    const auto game = static_cast<int32_t>(reader.Number(4));
    const std::string_view name = reader.Take(reader.Number(1));
    const std::string before(reader.Rest());

    // The same bytes are treated as UTF-8 here and as Windows-1252 two lines down, so neither
    // conversion may depend on well-formed input.
    const std::string nameBytes = Windows1252FromUtf8(name);
    Require(nameBytes.size() <= name.size(), "one byte at most per byte of UTF-8");
    Require(Windows1252FromUtf8(Utf8FromWindows1252(name)) == name, "every byte comes back");
    const std::string fitted = FittedPlayerName(name);
    Require(FittedPlayerName(fitted) == fitted, "a fitted name stays as it is");
    for (const char byte : StoredPlayerName(name)) {
        // The five bytes the code page leaves undefined read back as controls.
        const bool control =
            static_cast<unsigned char>(byte) < 0x20 ||
            std::string_view("\x7F\x81\x8D\x8F\x90\x9D").find(byte) != std::string_view::npos;
        // The cast to unsigned char matters where char is signed: without it an accented letter
        // such as 0xE9 would be negative and count as below 0x20.
        Require(!control, "a stored name holds no control character");
    }

    HighScoreBytes store(before);
    HighScoreState state;
    const int16_t place = CheckHighScore(state, store, total).Place;
    Require(place >= 0 && place <= kHighScoreRows, "a place is 0..5");
    Require(place == 0 || total > 0, "a total of 0 or less never enters");
    if (place != 0) {
        // Together with the loop below this fixes the place exactly, and an equal score keeps its
        // higher row: against 90, 80, 70 a total of 80 must get place 3.
        Require(state.StoredTable[place - 1].Score < total, "the place is below lower scores");
        for (int row = 1; row < place; ++row) {
            Require(state.StoredTable[row - 1].Score >= total, "the place is the first lower one");
        }
        // Setting the rank marks the entry as pending, which must happen before the window is
        // loaded for it to open in entry mode.
        state.HighScoreRank = place;
        // This is noted before the save, while StoredTable still shows what the file held; a Place
        // of 0 marks a row without an entry.
        const bool freePlace = state.StoredTable[place - 1].Place == 0;
        const HighScoreView view = LoadHighScoresWindow(state, store, game);
        Require(view.EntryRow == place && !view.ClearEnabled, "an entry opens entry mode");
        Require(view.Rows[place - 1].Score == std::to_string(total), "the entry shows its total");
        Require(view.EntryText == "Enter Name - #" + std::to_string(game), "the name prompt");
        Require(static_cast<bool>(HighScoresOk(state, store, name)), "memory never fails");
        Require(state.HighScoreRank == 0, "a saved entry is no longer pending");
        const HighScoreRecord expected{static_cast<int16_t>(place), StoredPlayerName(name), total};
        CheckSavedEntry(before, store.Bytes(), place, freePlace, expected);
    }

    // From here on the checks run for every input, whether or not the total got a place.
    ResetHighScoreState(state);
    const HighScoreView display = LoadHighScoresWindow(state, store, game);
    Require(display.EntryRow == 0, "no entry pending after a reset");
    Require(display.ClearEnabled == (display.Rows[0].Score != "0"), "Clear follows row 1");
    // The && makes Clear run first, so the bytes are looked at only after it.
    Require(static_cast<bool>(HighScoresClear(store)) && store.Bytes().empty(), "Clear empties");
}

// What the text after a version line must hold to be written again: the
// same figures read back in the latest version, whichever version they were
// read in, and a counted game keeps them in range.
void FuzzStatisticsVersion(std::string_view body, int version) {
    GameStatistics read;
    // Parsing answers with an empty text on success, so a nonempty one is a refusal.
    if (!ParseStatistics(body, read, version).empty()) {
        Require(read == GameStatistics{}, "a refused file leaves the figures alone");
        return;
    }
    Require(read.Recent.size() <= kChartedGames, "at most fifty games are charted");
    const std::string text = StatisticsText(read);
    const std::string header = KeptFileHeader(kStatisticsKind, kStatisticsVersion);
    Require(text.rfind(header, 0) == 0, "the version line comes first");
    GameStatistics again;
    // The parser takes only the body, so the header just checked is cut off again.
    Require(ParseStatistics(std::string_view(text).substr(header.size()), again).empty() &&
                again == read,
            "statistics read back as written");
    // The highest total at the top strength level is added to figures that came from the input, so
    // the average is tested near its upper limit.
    CountFinished(again, {kHighestTotal, 0, kStrengthLevels - 1, -1, true});
    Require(again.Recent.size() <= kChartedGames, "a counted game keeps fifty at most");
    Require(AverageTotal(again) >= 0 && AverageTotal(again) <= kHighestTotal,
            "the average is a total");
}

void FuzzStatistics(std::string_view body) {
    for (int version = 1; version <= kStatisticsVersion; ++version) {
        FuzzStatisticsVersion(body, version);
    }
}

void FuzzSavedGameVersion(std::string_view body, int version) {
    SavedGame read;
    if (!ParseSavedGame(body, read, version).empty()) {
        Require(read == SavedGame{}, "a refused file leaves the game alone");
        return;
    }
    Require(IsResumable(read), "only a game that replays is taken");
    const std::string text = SavedGameText(read);
    // The version written depends on the hint alone, not on the version read: a game read as
    // version 2 without a hint is written as version 1, and has to be parsed as that.
    const int written = read.HintTaken ? 2 : 1;
    const std::string header = KeptFileHeader(kSavedGameKind, written);
    Require(text.rfind(header, 0) == 0, "a hint's mark alone takes the second version");
    SavedGame again;
    Require(ParseSavedGame(std::string_view(text).substr(header.size()), again, written).empty() &&
                again == read,
            "an unfinished game reads back as written");
}

void FuzzSavedGame(std::string_view body) {
    for (int version = 1; version <= kSavedGameVersion; ++version) {
        FuzzSavedGameVersion(body, version);
    }
}

}  // namespace
}  // namespace gridwell

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no first byte to choose by, and size - 1 would wrap around.
    if (size == 0) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The remainder gives every byte value a routine: 7 picks the high scores, and 4 or 9 fall to
    // the default.
    switch (data[0] % 5) {
        case 0:
            gridwell::FuzzPreferences(input);
            break;
        case 1:
            gridwell::FuzzProfileEdit(input);
            break;
        case 2:
            gridwell::FuzzHighScores(input);
            break;
        case 3:
            gridwell::FuzzStatistics(input);
            break;
        default:
            gridwell::FuzzSavedGame(input);
            break;
    }
    return 0;
}
