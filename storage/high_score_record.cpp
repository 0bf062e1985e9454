// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/high_score_record.h"

#include <algorithm>

#include "storage/windows1252.h"

namespace gridwell {

namespace {

// Converts between a file's raw bytes and records, and prepares names for storing and showing.
// Reading and writing both go through a zeroed buffer of one record's length, using the same
// offsets, so a change to the layout has to reach both.
constexpr size_t kPlaceOffset = 0;
constexpr size_t kNameOffset = 2;
constexpr size_t kScoreOffset = 22;

using RecordBytes = std::array<char, kHighScoreRecordLength>;

int16_t ReadInt16(const RecordBytes& bytes, size_t offset) {
    // Going through uint8_t keeps a negative char from spreading its sign over the high byte. The
    // bytes 0x2C 0x01 give 0x012C, which is 300.
    const auto low = static_cast<uint8_t>(bytes[offset]);
    const auto high = static_cast<uint8_t>(bytes[offset + 1]);
    return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

void WriteInt16(RecordBytes& bytes, size_t offset, int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    bytes[offset] = static_cast<char>(bits & 0xFF);
    bytes[offset + 1] = static_cast<char>(bits >> 8);
}

size_t RecordStart(int n) {
    // Record 3 starts at byte 48. An n below 1 would wrap around to a huge offset.
    return static_cast<size_t>(n - 1) * kHighScoreRecordLength;
}

}  // namespace

HighScoreRecord ReadHighScoreRecord(std::string_view file, int n) {
    RecordBytes bytes{};
    const size_t start = RecordStart(n);
    // substr throws when the start lies past the end. A record cut short keeps the bytes it has,
    // and the rest stay zero.
    if (start < file.size()) {
        const std::string_view present = file.substr(start, kHighScoreRecordLength);
        std::copy(present.begin(), present.end(), bytes.begin());
    }
    HighScoreRecord record;
    record.Place = ReadInt16(bytes, kPlaceOffset);
    std::copy_n(bytes.begin() + kNameOffset, kPlayerNameLength, record.PlayerName.begin());
    record.Score = ReadInt16(bytes, kScoreOffset);
    return record;
}

void WriteHighScoreRecord(std::string& file, int n, const HighScoreRecord& record) {
    RecordBytes bytes{};
    WriteInt16(bytes, kPlaceOffset, record.Place);
    std::copy(record.PlayerName.begin(), record.PlayerName.end(), bytes.begin() + kNameOffset);
    WriteInt16(bytes, kScoreOffset, record.Score);
    const size_t start = RecordStart(n);
    // The file only ever grows here, so bytes after the record survive.
    if (file.size() < start + kHighScoreRecordLength) {
        file.resize(start + kHighScoreRecordLength, '\0');
    }
    std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<ptrdiff_t>(start));
}

std::string_view TrimBlanks(std::string_view name) {
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    // A name of blanks alone has already returned, so a last non-blank exists. "  Al " has its
    // first at 2 and its last at 3, giving length 2.
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

PlayerNameBytes PaddedPlayerName(std::string_view bytes) {
    PlayerNameBytes name = HighScoreRecord::BlankPlayerName();
    std::copy_n(bytes.begin(), std::min(bytes.size(), kPlayerNameLength), name.begin());
    return name;
}

std::string DisplayedPlayerName(const PlayerNameBytes& name) {
    std::string bytes(name.begin(), name.end());
    // Zero bytes go before the trimming, so that blanks in front of trailing zeros are trimmed
    // too.
    std::erase(bytes, '\0');
    return Utf8FromWindows1252(TrimBlanks(bytes));
}

}  // namespace gridwell
