// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score file's records: five rows of 24 bytes, no header.
//
//   offset 0, 2 bytes   Place       signed, little-endian; 1..5, 0 for an empty row
//   offset 2, 20 bytes  PlayerName  Windows-1252, padded on the right with blanks;
//                                   20 blanks or 20 zero bytes mean no name
//   offset 22, 2 bytes  Score       signed, little-endian; 0 for an empty row
//
// Record n (1..5) starts at byte (n - 1) * 24. A record beyond the end of the
// file reads as 24 zero bytes; writing one lengthens the file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gridwell {

inline constexpr int kHighScoreRows = 5;
inline constexpr size_t kHighScoreRecordLength = 24;
inline constexpr size_t kPlayerNameLength = 20;

using PlayerNameBytes = std::array<char, kPlayerNameLength>;

struct HighScoreRecord {
    int16_t Place = 0;
    PlayerNameBytes PlayerName = BlankPlayerName();
    int16_t Score = 0;

    static constexpr PlayerNameBytes BlankPlayerName() {
        PlayerNameBytes name{};
        name.fill(' ');
        return name;
    }
    bool operator==(const HighScoreRecord&) const = default;
};

// Rows 1..5 at indices 0..4.
using HighScoreTable = std::array<HighScoreRecord, kHighScoreRows>;

// Record n (1..5) of a file's bytes; the part beyond the end reads as zeros.
HighScoreRecord ReadHighScoreRecord(std::string_view file, int n);

// Puts record n (1..5) into a file's bytes, zero-filling any gap before it;
// bytes after it are kept.
void WriteHighScoreRecord(std::string& file, int n, const HighScoreRecord& record);

// `name` without blanks at either end.
std::string_view TrimBlanks(std::string_view name);

// Name bytes cut or padded with blanks to the record's 20.
PlayerNameBytes PaddedPlayerName(std::string_view bytes);

// A stored name as the table shows it: UTF-8, without blanks or zero bytes.
std::string DisplayedPlayerName(const PlayerNameBytes& name);

}  // namespace gridwell
