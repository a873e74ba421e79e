/*
 * Scales stereo frames by one gain, shared by both ears and carried over from one Process call to
 * the next.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {
namespace {

constexpr float recoverySeconds = 0.25f;

} // namespace

Limiter::Limiter(int sampleRate, float gain)
    : _fullGain(gain), _gain(gain), _recoveryPerFrame(1 / (recoverySeconds * static_cast<float>(sampleRate))) {}

void Limiter::Process(std::span<float> samples) {
    for (std::size_t left = 0; left + 1 < samples.size(); left += 2) {
        const float peak = std::max(std::abs(samples[left]), std::abs(samples[left + 1]));
        // At 44100 Hz each frame closes 1/11025 of the gap to the full gain. This comes before the
        // peak test, so the raised gain is checked too.
        _gain += (_fullGain - _gain) * _recoveryPerFrame;
        // With a gain of 0.7 a peak of 2 would give 1.4, so the gain drops to 0.89 / 2 = 0.445.
        if (peak * _gain > ceiling)
            _gain = ceiling / peak;
        samples[left] *= _gain;
        samples[left + 1] *= _gain;
    }
}

} // namespace ostrabay
