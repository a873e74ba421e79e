/*
 * Forwards music, sound effects and volumes to the shared `AudioMixer`, holding back effects that
 * repeat too soon. Both ways of playing an effect first ask `TakeTurn`, which keeps one last-play
 * time per clip, so a placed and an unplaced play of the same clip count against each other.
 */
#include "foundation/audio/AudioService.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(AudioService);

void AudioService::Setup() {
    _lastPlay.clear();
}

void AudioService::PlayMusic(const std::string& clip) {
    Shared<AudioMixer>().PlayMusic(clip, true);
}

void AudioService::PlaySound(const std::string& clip) {
    if (TakeTurn(clip))
        Shared<AudioMixer>().PlaySound(clip);
}

void AudioService::PlaySoundAt(const std::string& clip, Vec3 where) {
    if (TakeTurn(clip))
        Shared<AudioMixer>().PlaySoundAt(clip, where);
}

bool AudioService::TakeTurn(const std::string& clip) {
    if (clip.empty())
        return false;
    const double now = Time::preciseUnscaledTime();
    // A dropped request leaves the stored time alone, so a clip fired without pause still sounds
    // regularly: played at 5.00, dropped at 5.06, played again at 5.11.
    if (const auto last = _lastPlay.find(clip); last != _lastPlay.end() && now < last->second + soundPeriod)
        return false;
    _lastPlay[clip] = now;
    return true;
}

void AudioService::ChangeMusic(float value) {
    Shared<AudioMixer>().SetMusicVolume(value);
}

void AudioService::ChangeSound(float value) {
    Shared<AudioMixer>().SetSoundVolume(value);
}

float AudioService::MusicVolume() const {
    return Shared<AudioMixer>().musicVolume();
}

float AudioService::SoundVolume() const {
    return Shared<AudioMixer>().soundVolume();
}

} // namespace ostrabay
