// SPDX-License-Identifier: GPL-3.0-or-later
// What the game model tells the windows: which of its facts changed, and the
// moments that are not facts (a sound, a score that earned a place, a problem
// to tell the player).
#pragma once

#include <cstdint>
#include <string>

namespace gridwell {

// Bits of Changes.
enum class Change : uint32_t {
    // The deal, a placement, an undo or redo, a new game: squares, the card
    // in hand, the starter, the hand scores.
    Board = 1u << 0,
    // The game ended (sent with Board and Results once per game).
    Finished = 1u << 1,
    // A result became known or another arrangement was laid out.
    Results = 1u << 2,
    // A check mark, the strength or the card back.
    Options = 1u << 3,
    // The game history and its menu items.
    History = 1u << 4,
    // The game number the title shows.
    Title = 1u << 5,
    // Whether Undo or Redo can be taken.
    UndoRedo = 1u << 6,
    // The computer's best so far (while its search runs).
    ComputerProgress = 1u << 7,
    // A hint for the card in hand arrived. One goes with every change of
    // Board, which drops it.
    Hint = 1u << 8,
    // The review of the finished game arrived.
    Review = 1u << 9,
};

class Changes {
  public:
    constexpr Changes() = default;
    constexpr Changes(Change change) : bits_(static_cast<uint32_t>(change)) {}
    constexpr Changes operator|(Changes other) const { return FromBits(bits_ | other.bits_); }
    constexpr Changes& operator|=(Changes other) {
        bits_ |= other.bits_;
        return *this;
    }
    constexpr bool Has(Change change) const { return (bits_ & static_cast<uint32_t>(change)) != 0; }
    constexpr bool None() const { return bits_ == 0; }

  private:
    static constexpr Changes FromBits(uint32_t bits) {
        Changes changes;
        changes.bits_ = bits;
        return changes;
    }
    uint32_t bits_ = 0;
};

constexpr Changes operator|(Change a, Change b) {
    return Changes(a) | Changes(b);
}

enum class SoundEffect { PutCard, Undo, HighScore };

// A problem with the player's files, worded for the player, with the title
// its message box carries. The model hands each one over once.
struct PlayerNotice {
    std::string Title;
    std::string Text;
};

class GameListener {
  public:
    virtual ~GameListener() = default;
    virtual void GameChanged(Changes changes) = 0;
    // Only while the Sounds option is on.
    virtual void PlaySound(SoundEffect) {}
    // The game just finished earned place 1..5 in the high-score table; the
    // entry waits in the model's HighScores().
    virtual void HighScoreEarned(int) {}
    virtual void TellPlayer(const PlayerNotice&) {}
};

}  // namespace gridwell
