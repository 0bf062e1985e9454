// SPDX-License-Identifier: GPL-3.0-or-later
// The few building blocks the game's sound effects are made of: seeded noise,
// resonant filters and envelopes. Everything is deterministic, so the build
// makes the same wave files byte for byte every time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gridwell {

using Samples = std::vector<float>;

// White noise in -1..1 from a fixed seed (xorshift32).
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed == 0 ? 1u : seed) {}
    float Next();

  private:
    uint32_t state_;
};

// A two-pole filter (the usual audio biquad). Coefficients can be changed
// between samples, which is how a sweep is made.
class Biquad {
  public:
    void SetBandPass(float centreHz, float q, int sampleRate);
    void SetLowPass(float cutoffHz, float q, int sampleRate);
    void SetHighPass(float cutoffHz, float q, int sampleRate);
    float Process(float x);

  private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

inline constexpr double kPi = 3.14159265358979323846;

// 0 at t = 0 rising smoothly (half a cosine) to 1 at t = length.
float RaisedCosine(double t, double length);

// Ramps the first fadeInSeconds up from silence and the last fadeOutSeconds
// down to silence, so a player never starts or stops on a step (a click).
void FadeEdges(Samples& samples, int sampleRate, double fadeInSeconds, double fadeOutSeconds);

// Scales so that the loudest sample has magnitude peak (nothing happens to silence).
void NormalisePeak(Samples& samples, float peak);

// Adds source into target starting at sample offset, growing target if needed.
void MixInto(Samples& target, const Samples& source, std::size_t offset, float gain);

// A short, soft room: a few feedback comb filters in parallel, mixed in at wet.
// The tail is kept within the existing length.
void AddRoom(Samples& samples, int sampleRate, float wet);

}  // namespace gridwell
