// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sounds/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace gridwell {
namespace {

// RIFF numbers are little-endian whatever the machine.
void PutU16(std::vector<char>& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void PutU32(std::vector<char>& out, uint32_t v) {
    // Lowest byte first: 0x12345678 goes out as 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((v >> shift) & 0xff));
    }
}

void PutTag(std::vector<char>& out, const char* tag) {
    // Copies exactly four characters and no terminator, so "fmt " needs its trailing space.
    out.insert(out.end(), tag, tag + 4);
}

int16_t ToPcm(float sample) {
    // Clipping comes first because a larger product would not fit in 16 bits. With it the result
    // stays within -32767..32767.
    const float clipped = std::clamp(sample, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lround(clipped * 32767.0f));
}

}  // namespace

bool WriteWaveFile(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    constexpr uint16_t kChannels = 1;
    constexpr uint16_t kBitsPerSample = 16;
    constexpr uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * kBlockAlign);

    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data header, then the samples.
    PutU32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    // Length of the six format fields that follow: 2 + 2 + 4 + 4 + 2 + 2.
    PutU32(bytes, 16);
    PutU16(bytes, 1);  // PCM
    PutU16(bytes, kChannels);
    PutU32(bytes, static_cast<uint32_t>(sampleRate));
    // Bytes per second: 44100 samples of 2 bytes give 88200.
    PutU32(bytes, static_cast<uint32_t>(sampleRate) * kBlockAlign);
    PutU16(bytes, kBlockAlign);
    PutU16(bytes, kBitsPerSample);
    PutTag(bytes, "data");
    PutU32(bytes, dataBytes);
    for (float s : samples) {
        PutU16(bytes, static_cast<uint16_t>(ToPcm(s)));
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a late write error shows in the state tested
    // below.
    file.close();
    return static_cast<bool>(file);
}

}  // namespace gridwell
