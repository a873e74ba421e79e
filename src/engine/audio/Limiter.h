// Keeps the finished mix below full scale: it turns a loud passage down at once and comes back up slowly.
#pragma once

#include <span>

namespace ostrabay {

class Limiter {
public:
    static constexpr float ceiling = 0.89f; // -1 dB

    // `gain` is applied to everything that stays below the ceiling.
    Limiter(int sampleRate, float gain);

    // Works in place on interleaved stereo samples.
    void Process(std::span<float> samples);

private:
    float _fullGain;
    float _gain;
    float _recoveryPerFrame;
};

} // namespace ostrabay
