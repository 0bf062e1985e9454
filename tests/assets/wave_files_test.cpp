// SPDX-License-Identifier: GPL-3.0-or-later
// The sound files must play on any wave player: a well-formed RIFF/WAVE of
// 16-bit mono PCM, short, starting and ending in silence (no click), at a
// level that is neither silent nor clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace gridwell {
namespace {

using testing_support::ProgramFile;
using testing_support::ReadFile;

// The fields of the fmt chunk as stored, unchecked, and the contents of the data chunks.
// `ParseWave` judges only the structure; whether the values are the wanted ones is left to the
// test.
struct WaveData {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t byteRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    std::vector<int16_t> samples;
};

// Reads a little-endian number of up to four bytes, starting from the last and highest: 0x44 0xAC
// gives 0xAC44, which is 44100. The caller must make sure the bytes exist.
uint32_t Le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    }
    return v;
}

// Walks the chunks as a player does; nullopt (with a reason) if the file is malformed.
std::optional<WaveData> ParseWave(const std::string& b, std::string& why) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        why = "no RIFF/WAVE header";
        return std::nullopt;
    }
    // The stored size leaves out the eight bytes of the tag and the size field itself, so a file
    // of 1044 bytes must say 1036.
    if (Le(b, 4, 4) != b.size() - 8) {
        why = "RIFF size does not match the file";
        return std::nullopt;
    }
    WaveData wave;
    bool haveFormat = false;
    bool haveData = false;
    // Each round needs a whole eight-byte chunk header; fewer bytes left at the end are ignored.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const size_t size = Le(b, at + 4, 4);
        const size_t body = at + 8;
        // Every read from the chunk body below relies on this bound.
        if (body + size > b.size()) {
            why = "chunk " + id + " runs past the end";
            return std::nullopt;
        }
        // A fmt chunk shorter than 16 bytes is passed over like an unknown chunk, so the file then
        // fails for having no format.
        if (id == "fmt " && size >= 16) {
            wave.format = static_cast<uint16_t>(Le(b, body, 2));
            wave.channels = static_cast<uint16_t>(Le(b, body + 2, 2));
            wave.sampleRate = Le(b, body + 4, 4);
            wave.byteRate = Le(b, body + 8, 4);
            wave.blockAlign = static_cast<uint16_t>(Le(b, body + 12, 2));
            wave.bitsPerSample = static_cast<uint16_t>(Le(b, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                why = "data before fmt";
                return std::nullopt;
            }
            // Samples are read as 16-bit whatever `bitsPerSample` says; the test checks that field
            // afterwards. An odd last byte is dropped, and a second data chunk would be appended
            // to the first.
            for (size_t i = 0; i + 1 < size; i += 2) {
                wave.samples.push_back(static_cast<int16_t>(Le(b, body + i, 2)));
            }
            haveData = true;
        }
        // The padding byte is not part of the stored size: a chunk of 5 bytes moves the position
        // on by 6 from its body.
        at = body + size + (size & 1);  // chunks are padded to even length
    }
    if (!haveFormat || !haveData) {
        why = "missing fmt or data chunk";
        return std::nullopt;
    }
    return wave;
}

// Looks at `from` up to but not including `to`; an empty range gives 0. The int arithmetic lets
// -32768 count as 32768, which int16_t cannot hold.
int PeakOf(const std::vector<int16_t>& samples, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < to; ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

// Both limits are inclusive and apply to the length worked out from the sample count, not from the
// header's byte rate.
struct SoundCase {
    const char* fileName;
    double minSeconds;
    double maxSeconds;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.fileName;
}

class WaveFiles : public testing::TestWithParam<SoundCase> {};

TEST_P(WaveFiles, PlayableShortAndClickFree) {
    const SoundCase& c = GetParam();
    const std::string bytes = ReadFile(ProgramFile(c.fileName));
    ASSERT_FALSE(bytes.empty()) << c.fileName << " is missing beside the program";
    std::string why;
    const std::optional<WaveData> wave = ParseWave(bytes, why);
    // Must stop the test on failure, because everything below dereferences `wave`.
    ASSERT_TRUE(wave) << why;

    EXPECT_EQ(wave->format, 1) << "not PCM";
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->bitsPerSample, 16);
    EXPECT_TRUE(wave->sampleRate == 44100 || wave->sampleRate == 22050) << wave->sampleRate;
    // One channel of 16 bits makes two bytes a frame, and the byte rate below follows from that.
    EXPECT_EQ(wave->blockAlign, 2);
    EXPECT_EQ(wave->byteRate, wave->sampleRate * 2);

    // One sample is one frame only because the sound is mono: 22050 samples at 44100 Hz last 0.5
    // seconds.
    const double seconds = static_cast<double>(wave->samples.size()) / wave->sampleRate;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);

    // The first and last two milliseconds stay within 1 % of full scale.
    const size_t edge = wave->sampleRate / 500;
    // The edge is a five-hundredth of a second in samples: 88 at 44100 Hz, 44 at 22050 Hz.
    const size_t n = wave->samples.size();
    // Keeps the two edges from overlapping and `n - edge` from wrapping below zero.
    ASSERT_GT(n, 2 * edge);
    EXPECT_LE(PeakOf(wave->samples, 0, edge), 328) << "starts with a click";
    EXPECT_LE(PeakOf(wave->samples, n - edge, n), 328) << "ends with a click";

    // Between -20 dB and -1 dB of full scale at its loudest.
    const int peak = PeakOf(wave->samples, 0, n);
    // Full scale is 32768: a tenth of it is -20 dB, about 3277, and 0.891 of it is -1 dB, about
    // 29204.
    EXPECT_GE(peak, 3277) << "too quiet";
    EXPECT_LE(peak, 29204) << "too loud";
}

INSTANTIATE_TEST_SUITE_P(Sounds, WaveFiles,
                         testing::Values(SoundCase{"putcard.wav", 0.05, 0.5},
                                         SoundCase{"undo.wav", 0.1, 0.5},
                                         SoundCase{"hi_score.wav", 0.8, 1.6}),
                         [](const testing::TestParamInfo<SoundCase>& info) {
                             std::string name = info.param.fileName;
                             // The dot is not allowed in a test name, so "hi_score.wav" runs as
                             // "hi_score".
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace gridwell
