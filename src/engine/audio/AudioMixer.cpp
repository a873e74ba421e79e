#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace ostrabay {
namespace {

constexpr std::size_t rememberedSounds = 256;
constexpr int maxVoicesOfOneClip = 3;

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
    _recentSounds.push_back(clip);
    if (_recentSounds.size() > rememberedSounds)
        _recentSounds.pop_front();
    if (_device)
        StartVoice(clip);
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
void AudioMixer::StartVoice(const std::string& clip) {
    const int index = ChooseVoice(clip);
    const int copies = std::min(CountPlaying(clip) + 1, maxVoicesOfOneClip);
    Voice& voice = _voices[index];
    voice = {clip, 1 / std::sqrt(static_cast<float>(copies)), ++_soundsStarted};
    _device->SetVoiceGain(index, voice.gain * Heard(_soundVolume));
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
