// Plays one piece of music and overlapping one-shots, each kind at its own volume. Reached as Shared<AudioMixer>().
// It is silent until a device is attached, but remembers what it was asked to play.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace ostrabay {

class AudioMixer {
public:
    // Takes over the machine's sound output, or none for silence.
    void Attach(std::unique_ptr<AudioDevice> device);

    // A clip is a content key such as "audio/ui/tap"; an empty one is ignored.
    void PlayMusic(const std::string& clip, bool loop = true);
    void PlaySound(const std::string& clip);

    // Volumes run from 0 to 1 and apply to what is already playing too.
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    float musicVolume() const { return _musicVolume; }
    float soundVolume() const { return _soundVolume; }

    // While nobody is listening everything plays on unheard.
    void SetListening(bool isListening);
    bool isListening() const { return _isListening; }

    const std::string& music() const { return _music; }
    // The latest one-shots, oldest first.
    const std::deque<std::string>& recentSounds() const { return _recentSounds; }

private:
    struct Voice {
        std::string clip;
        float gain = 1;
        std::uint64_t order = 0;
    };

    void StartVoice(const std::string& clip);
    int ChooseVoice(const std::string& clip) const;
    int CountPlaying(const std::string& clip) const;
    void ApplyVolumes();
    float Heard(float volume) const { return _isListening ? volume : 0; }

    std::unique_ptr<AudioDevice> _device;
    std::array<Voice, AudioDevice::voiceCount> _voices;
    std::uint64_t _soundsStarted = 0;
    std::deque<std::string> _recentSounds;
    std::string _music;
    bool _musicLoops = true;
    float _musicVolume = 1;
    float _soundVolume = 1;
    bool _isListening = true;
};

} // namespace ostrabay
