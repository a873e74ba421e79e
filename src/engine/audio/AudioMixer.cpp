#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace ostrabay {
namespace {

constexpr std::size_t rememberedSounds = 256;
constexpr int maxVoicesOfOneClip = 3;
// How much a sound at the edge of the view, or beyond it, is taken from the far ear.
constexpr float panDepth = 0.6f;

float ClampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

void AudioMixer::Attach(std::unique_ptr<AudioDevice> device) {
    _device = std::move(device);
    _voices = {};
    ApplyVolumes();
    PlayMusic(_music, _musicLoops);
}

void AudioMixer::PlayMusic(const std::string& clip, bool loop) {
    if (clip.empty())
        return;
    _music = clip;
    _musicLoops = loop;
    if (_device)
        _device->PlayMusic(clip, loop);
}

void AudioMixer::PlaySound(const std::string& clip) {
    if (clip.empty())
        return;
    Remember(clip);
    if (_device)
        StartVoice(clip, {});
}

void AudioMixer::PlaySoundAt(const std::string& clip, Vec3 where) {
    if (clip.empty())
        return;
    Remember(clip);
    if (_device)
        StartVoice(clip, PlacingOf(where));
}

void AudioMixer::Remember(const std::string& clip) {
    _recentSounds.push_back(clip);
    if (_recentSounds.size() > rememberedSounds)
        _recentSounds.pop_front();
}

// Measured in the view's own halves, so that what is seen is heard alike at any zoom: within the view at full volume,
// twice as far out as the view's edge at half. The side leans on the far ear's share up to the edge.
AudioMixer::Placing AudioMixer::PlacingOf(Vec3 where) const {
    if (!_listener)
        return {};
    const AudioListener& listener = *_listener;
    const Vec3 offset = where - listener.position;
    const float across = glm::dot(offset, listener.right) / std::max(listener.halfWidth, 1e-3f);
    const float upwards = glm::dot(offset, listener.up) / std::max(listener.halfHeight, 1e-3f);
    const float outside = std::max(std::abs(across), std::abs(upwards));
    const float side = std::clamp(across, -1.0f, 1.0f);
    return {outside > 1 ? 1 / outside : 1, 1 - panDepth * std::max(side, 0.0f), 1 - panDepth * std::max(-side, 0.0f)};
}

void AudioMixer::SetMusicVolume(float volume) {
    _musicVolume = ClampVolume(volume);
    ApplyVolumes();
}

void AudioMixer::SetSoundVolume(float volume) {
    _soundVolume = ClampVolume(volume);
    ApplyVolumes();
}

void AudioMixer::SetListening(bool isListening) {
    _isListening = isListening;
    ApplyVolumes();
}

// Each further copy of a clip is quieter, so that a crowd doing one thing is fuller but hardly louder.
void AudioMixer::StartVoice(const std::string& clip, Placing placing) {
    const int index = ChooseVoice(clip);
    const int copies = std::min(CountPlaying(clip) + 1, maxVoicesOfOneClip);
    Voice& voice = _voices[index];
    voice = {clip, placing.gain / std::sqrt(static_cast<float>(copies)), ++_soundsStarted};
    _device->SetVoiceGain(index, voice.gain * Heard(_soundVolume));
    _device->SetVoicePan(index, placing.left, placing.right);
    _device->PlayVoice(index, clip);
}

// The oldest copy of a clip that has its fill of voices; else a free voice; else the oldest copy of the commonest
// clip, so that a lone horn outlasts the blows around it.
int AudioMixer::ChooseVoice(const std::string& clip) const {
    const bool hasItsFill = CountPlaying(clip) >= maxVoicesOfOneClip;
    const auto worth = [&](int index) {
        const Voice& voice = _voices[index];
        const bool isPlaying = _device->IsVoicePlaying(index);
        const bool mustGo = hasItsFill && isPlaying && voice.clip == clip;
        return std::tuple(!mustGo, isPlaying, isPlaying ? -CountPlaying(voice.clip) : 0, voice.order);
    };
    int chosen = 0;
    auto least = worth(chosen);
    for (int index = 1; index < AudioDevice::voiceCount; ++index) {
        if (const auto candidate = worth(index); candidate < least) {
            chosen = index;
            least = candidate;
        }
    }
    return chosen;
}

int AudioMixer::CountPlaying(const std::string& clip) const {
    int count = 0;
    for (int index = 0; index < AudioDevice::voiceCount; ++index)
        count += _voices[index].clip == clip && _device->IsVoicePlaying(index);
    return count;
}

void AudioMixer::ApplyVolumes() {
    if (!_device)
        return;
    _device->SetMusicGain(Heard(_musicVolume));
    for (int index = 0; index < AudioDevice::voiceCount; ++index)
        _device->SetVoiceGain(index, _voices[index].gain * Heard(_soundVolume));
}

} // namespace ostrabay
