// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sounds/effects.h"

#include <cmath>

namespace gridwell {
namespace {

size_t SampleCount(double seconds, int sampleRate) {
    return static_cast<size_t>(seconds * sampleRate);
}

// Filtered noise shaped by an envelope function of time in seconds.
template <typename Envelope>
Samples ShapedNoise(double seconds, int sampleRate, Biquad filter, uint32_t seed,
                    Envelope envelope) {
    Noise noise(seed);
    Samples out(SampleCount(seconds, sampleRate));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        out[i] = filter.Process(noise.Next()) * envelope(t);
    }
    return out;
}

// One note of a soft brass-and-bell voice: a handful of harmonics, the upper
// ones dying away sooner, so the note starts bright and settles warm.
Samples Note(double frequency, double seconds, double ring, int sampleRate) {
    constexpr int kHarmonics = 6;
    Samples out(SampleCount(seconds, sampleRate));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // A slow, shallow vibrato that only the held notes live long enough to show.
        const double vibrato = 1.0 + 0.002 * std::sin(2 * kPi * 5.2 * t) * std::min(1.0, t / 0.3);
        double value = 0;
        double amplitude = 1.0;
        for (int h = 1; h <= kHarmonics; ++h) {
            value += amplitude * std::exp(-t * h / ring) *
                     std::sin(2 * kPi * frequency * h * vibrato * t);
            amplitude *= 0.55;
        }
        out[i] = static_cast<float>(value * RaisedCosine(t, 0.008));
    }
    FadeEdges(out, sampleRate, 0.0, 0.03);
    return out;
}

}  // namespace

Samples MakePutCard(int sampleRate) {
    constexpr double kSlapAt = 0.045;

    // The card's edge brushing the felt just before it lands.
    Biquad slideFilter;
    slideFilter.SetHighPass(1800, 0.7f, sampleRate);
    Samples slide = ShapedNoise(kSlapAt, sampleRate, slideFilter, 7, [](double t) {
        return 0.12f * RaisedCosine(t, 0.035f) * (1.0f - RaisedCosine(t - 0.03, 0.015));
    });

    // The slap: air pushed out from under the card, bright and very short.
    Biquad slapFilter;
    slapFilter.SetBandPass(2600, 0.9f, sampleRate);
    Samples slap = ShapedNoise(0.16, sampleRate, slapFilter, 11, [](double t) {
        return RaisedCosine(t, 0.0015) * static_cast<float>(std::exp(-t / 0.011));
    });

    // The table answering: a low, damped knock.
    Samples knock(SampleCount(0.16, sampleRate));
    for (size_t i = 0; i < knock.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        knock[i] = static_cast<float>(RaisedCosine(t, 0.002) * std::exp(-t / 0.018) *
                                      std::sin(2 * kPi * 170 * t));
    }
    Biquad bodyFilter;
    bodyFilter.SetLowPass(900, 0.7f, sampleRate);
    Samples body = ShapedNoise(0.16, sampleRate, bodyFilter, 13, [](double t) {
        return RaisedCosine(t, 0.002) * static_cast<float>(std::exp(-t / 0.025));
    });

    Samples out;
    MixInto(out, slide, 0, 1.0f);
    const size_t slapAt = SampleCount(kSlapAt, sampleRate);
    MixInto(out, slap, slapAt, 1.0f);
    MixInto(out, knock, slapAt, 0.45f);
    MixInto(out, body, slapAt, 0.6f);
    FadeEdges(out, sampleRate, 0.003, 0.04);
    NormalisePeak(out, 0.5f);
    return out;
}

Samples MakeUndo(int sampleRate) {
    constexpr double kLength = 0.34;
    constexpr double kPeakAt = 0.27;
    Noise noise(23);
    Biquad sweep;
    Biquad soften;
    soften.SetLowPass(5000, 0.7f, sampleRate);
    Samples out(SampleCount(kLength, sampleRate));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The pitch of the swish climbs as it swells: a slide run in reverse.
        const double progress = std::min(1.0, t / kPeakAt);
        sweep.SetBandPass(static_cast<float>(700 * std::pow(4.5, progress)), 1.4f, sampleRate);
        const float swell = static_cast<float>(std::pow(progress, 2.2));
        const float release = 1.0f - RaisedCosine(t - kPeakAt, kLength - kPeakAt);
        out[i] = soften.Process(sweep.Process(noise.Next())) * swell * release;
    }
    FadeEdges(out, sampleRate, 0.005, 0.01);
    NormalisePeak(out, 0.35f);
    return out;
}

Samples MakeHiScore(int sampleRate) {
    struct Step {
        double at;
        double frequency;
        double length;
        double ring;
        float gain;
    };
    // G4 C5 E5 G5, a short E5 pick-up, then C major with C6 on top.
    constexpr Step kSteps[] = {
        {0.00, 392.00, 0.16, 0.18, 0.80f}, {0.11, 523.25, 0.16, 0.18, 0.80f},
        {0.22, 659.26, 0.16, 0.18, 0.80f}, {0.33, 783.99, 0.24, 0.20, 0.85f},
        {0.50, 659.26, 0.14, 0.15, 0.60f}, {0.62, 1046.50, 0.78, 0.45, 0.70f},
        {0.62, 783.99, 0.78, 0.45, 0.45f}, {0.62, 659.26, 0.78, 0.45, 0.40f},
        {0.62, 523.25, 0.78, 0.50, 0.45f},
    };
    Samples out;
    for (const Step& step : kSteps) {
        MixInto(out, Note(step.frequency, step.length, step.ring, sampleRate),
                SampleCount(step.at, sampleRate), step.gain);
    }
    out.resize(SampleCount(1.45, sampleRate), 0.0f);
    AddRoom(out, sampleRate, 0.25f);
    FadeEdges(out, sampleRate, 0.004, 0.12);
    NormalisePeak(out, 0.45f);
    return out;
}

}  // namespace gridwell
