// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace gridwell {

// Turns seeded noise into shaped, filtered and mixed sound, held as plain vectors of floats. Noise
// and Biquad carry state from one sample to the next, so the result depends on the order of calls.
// The three filter setters go through Set, which swaps coefficients and leaves the running history
// alone, so a filter can be retuned in mid-sound. The free functions change whole buffers in
// place, and FadeEdges takes both its ramps from RaisedCosine.
float Noise::Next() {
    // A zero state would stay zero through these steps, hence the constructor's swap of seed 0 for
    // 1.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
    // Dividing by a0 here spares Process a division for each sample.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::SetBandPass(float centreHz, float q, int sampleRate) {
    const double w = 2 * kPi * centreHz / sampleRate;
    const double alpha = std::sin(w) / (2 * q);
    // Constant peak gain of 1 at the centre.
    Set(alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
}

void Biquad::SetLowPass(float cutoffHz, float q, int sampleRate) {
    const double w = 2 * kPi * cutoffHz / sampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetHighPass(float cutoffHz, float q, int sampleRate) {
    const double w = 2 * kPi * cutoffHz / sampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::Process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

float RaisedCosine(double t, double length) {
    // Testing t before length lets a zero length work as a step, without reaching the division
    // below.
    if (t <= 0) {
        return 0.0f;
    }
    if (t >= length) {
        return 1.0f;
    }
    return static_cast<float>(0.5 - 0.5 * std::cos(kPi * t / length));
}

void FadeEdges(Samples& samples, int sampleRate, double fadeInSeconds, double fadeOutSeconds) {
    const size_t n = samples.size();
    for (size_t i = 0; i < n; ++i) {
        const double fromStart = static_cast<double>(i) / sampleRate;
        // The last sample has toEnd 0 and so becomes exactly 0, even with a fade of zero length.
        const double toEnd = static_cast<double>(n - 1 - i) / sampleRate;
        samples[i] *= RaisedCosine(fromStart, fadeInSeconds) * RaisedCosine(toEnd, fadeOutSeconds);
    }
}

void NormalisePeak(Samples& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // Silence and empty buffers leave here, before the division by loudest.
    if (loudest <= 0.0f) {
        return;
    }
    const float gain = peak / loudest;
    for (float& s : samples) {
        s *= gain;
    }
}

void MixInto(Samples& target, const Samples& source, size_t offset, float gain) {
    // The target only ever grows; a gap before offset is filled with silence.
    if (target.size() < offset + source.size()) {
        target.resize(offset + source.size(), 0.0f);
    }
    for (size_t i = 0; i < source.size(); ++i) {
        target[offset + i] += gain * source[i];
    }
}

void AddRoom(Samples& samples, int sampleRate, float wet) {
    // Mutually prime delays keep the echoes from lining up into a flutter.
    constexpr double kDelaysMs[] = {29.7, 37.1, 41.1, 43.7};
    constexpr float kFeedback = 0.55f;
    Samples room(samples.size(), 0.0f);
    for (double ms : kDelaysMs) {
        const auto delay = static_cast<size_t>(ms * sampleRate / 1000.0);
        Samples line(samples.size(), 0.0f);
        for (size_t i = 0; i < samples.size(); ++i) {
            // A single 1.0 at the start comes back as 1, 0.55 and 0.3025 after one, two and three
            // delays.
            const float echo = i >= delay ? line[i - delay] : 0.0f;
            line[i] = samples[i] + kFeedback * echo;
            room[i] += echo;
        }
    }
    for (size_t i = 0; i < samples.size(); ++i) {
        // The 4 is the number of entries in kDelaysMs and must change with it.
        samples[i] += wet * room[i] / 4.0f;
    }
}

}  // namespace gridwell
