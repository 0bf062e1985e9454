// SPDX-License-Identifier: GPL-3.0-or-later
// The game's three short sounds: a card put down, a place in the high-score
// table, a move taken back. Each is a wave file beside the program.
//
// Every caller tests the Sounds check mark itself before asking for a sound;
// nothing here looks at it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace gridwell {

struct Program;

inline constexpr const char* kPutCardWave = "putcard.wav";
inline constexpr const char* kHiScoreWave = "hi_score.wav";
inline constexpr const char* kUndoWave = "undo.wav";

// Plays wave files for the program. Play returns at once; the sound plays on
// its own, and a new one cuts off any sound still playing. Tests put a
// recorder in its place.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // `path`: the wave file's full path.
    virtual void Play(const std::string& path) = 0;
};

// The real player, over Qt Multimedia: preloads the game's three files from
// `appFolder`. A file that is not there calls `beep` instead (the system's
// beep unless a test listens); a system without an audio device stays silent
// and reports nothing.
std::unique_ptr<SoundPlayer> MakeSoundPlayer(const std::string& appFolder,
                                             std::function<void()> beep = {});

// The sounds PlaySoundEffect knows.
enum class WaveFile : int32_t { PutCard = 0, HiScore = 1 };

// Plays AppFolder + "putcard.wav" or + "hi_score.wav" through the program's
// player (made on first use). Any other value shows the exclamation box
// "This wave file enumeration does not exist in Gridwell" and plays nothing.
void PlaySoundEffect(Program& program, WaveFile which);

// Plays AppFolder + "undo.wav" the same way.
void PlayUndoSound(Program& program);

}  // namespace gridwell
