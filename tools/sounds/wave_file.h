// SPDX-License-Identifier: GPL-3.0-or-later
// Writing sounds as the plainest wave files every player understands:
// RIFF/WAVE, PCM, 16-bit, one channel.
#pragma once

#include <string>
#include <vector>

namespace gridwell {

// Writes samples (nominally -1..1; anything beyond is clipped) to path as a
// 16-bit mono PCM wave file at sampleRate. Returns false when the file cannot
// be written completely.
bool WriteWaveFile(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace gridwell
