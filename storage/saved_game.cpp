// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/saved_game.h"

#include <array>
#include <cassert>

#include "game/game_number.h"

namespace gridwell {
namespace {

// Turns an unfinished game into text and back, and refuses one that cannot be replayed.
// IsResumable is the common gate: SavedGameText asserts it before writing, and ParseSavedGame
// applies it to what it has read. SavedGameFile joins these two with the kept-file functions,
// which handle the file itself.
constexpr int kBoardSquares = 16;

}  // namespace

bool IsResumable(const SavedGame& game) {
    if (game.GameNumber < 1 || game.GameNumber > kHighestGameNumber || game.Squares.empty() ||
        game.Squares.size() >= kBoardSquares) {
        return false;
    }
    std::array<bool, kBoardSquares> used{};
    for (const int square : game.Squares) {
        // The range test comes first, since it guards the index into used. Squares 5 12 5 fail at
        // the second 5.
        if (square < 0 || square >= kBoardSquares || used[square]) {
            return false;
        }
        used[square] = true;
    }
    return true;
}

std::string SavedGameText(const SavedGame& game) {
    assert(IsResumable(game));
    // A game without a hint is written as version 1, so the version alone tells the parser whether
    // to expect two lines or three.
    std::string text = KeptFileHeader(kSavedGameKind, game.HintTaken ? 2 : 1);
    text += "game " + std::to_string(game.GameNumber) + "\nsquares";
    for (const int square : game.Squares) {
        text += " " + std::to_string(square);
    }
    return text + (game.HintTaken ? "\nhinted\n" : "\n");
}

std::string ParseSavedGame(std::string_view body, SavedGame& game, int version) {
    std::vector<std::string_view> lines;
    const size_t lineCount = version == 1 ? 2 : 3;
    if (!SplitKeptLines(body, lines) || lines.size() != lineCount) {
        return "truncated or extra lines";
    }
    if (version != 1 && lines[2] != "hinted") {
        return "no mark of a hint";
    }
    std::vector<std::string_view> values;
    long long number = 0;
    if (!ReadKeptFieldLine(lines[0], "game", values) || values.size() != 1 ||
        !ReadKeptNumber(values[0], 1, kHighestGameNumber, number)) {
        return "no game number Select Game takes";
    }
    // Filled apart from game, so a refusal at a later step leaves the caller's game as it was.
    SavedGame read;
    read.GameNumber = static_cast<int32_t>(number);
    read.HintTaken = version != 1;
    if (!ReadKeptFieldLine(lines[1], "squares", values)) {
        return "no squares";
    }
    for (const std::string_view value : values) {
        long long square = 0;
        // The limit here is wider than the board: 20 passes as a number and is then refused by
        // IsResumable, with the reason about the board.
        if (!ReadKeptNumber(value, 0, 1000, square)) {
            return "a square that is not a number";
        }
        read.Squares.push_back(static_cast<int>(square));
    }
    if (!IsResumable(read)) {
        return "squares that cannot be placed on the board";
    }
    game = std::move(read);
    return {};
}

KeptFileRead SavedGameFile::Read(SavedGame& game) const {
    return ReadKeptFile(
        path_, kSavedGameKind, kSavedGameVersion,
        [&](std::string_view body, int version) { return ParseSavedGame(body, game, version); });
}

FileOutcome SavedGameFile::Write(const SavedGame& game) const {
    return WriteKeptFile(path_, SavedGameText(game));
}

FileOutcome SavedGameFile::Discard() const {
    return DeleteLinkedFile(path_);
}

}  // namespace gridwell
