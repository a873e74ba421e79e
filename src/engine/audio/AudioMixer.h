// Plays one piece of music and overlapping one-shots, each kind at its own volume. Reached as Shared<AudioMixer>().
// It is silent until a device is attached, but remembers what it was asked to play.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace ostrabay {

// Where the world is heard from: an orthographic view, given by a point on its axis, its right and up, and how far it
// reaches from that axis to the sides and to the top, in metres.
struct AudioListener {
    Vec3 position{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    float halfWidth = 1;
    float halfHeight = 1;
};

class AudioMixer {
public:
    // Takes over the machine's sound output, or none for silence.
    void Attach(std::unique_ptr<AudioDevice> device);

    // A clip is a content key such as "audio/ui/tap"; an empty one is ignored.
    void PlayMusic(const std::string& clip, bool loop = true);
    void PlaySound(const std::string& clip);
    // A sound of the world, heard from the listener: at full volume anywhere in view, softer the farther out of view
    // it is, and leaning to the ear of its side. Without a listener it plays as any other.
    void PlaySoundAt(const std::string& clip, Vec3 where);

    // Volumes run from 0 to 1 and apply to what is already playing too.
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    float musicVolume() const { return _musicVolume; }
    float soundVolume() const { return _soundVolume; }

    // While nobody is listening everything plays on unheard.
    void SetListening(bool isListening);
    bool isListening() const { return _isListening; }

    // The view that places the world's sounds; none places nothing.
    void SetListener(std::optional<AudioListener> listener) { _listener = listener; }
    const std::optional<AudioListener>& listener() const { return _listener; }

    const std::string& music() const { return _music; }
    // The latest one-shots, oldest first.
    const std::deque<std::string>& recentSounds() const { return _recentSounds; }

private:
    struct Voice {
        std::string clip;
        float gain = 1;
        std::uint64_t order = 0;
    };
    struct Placing {
        float gain = 1;
        float left = 1;
        float right = 1;
    };

    Placing PlacingOf(Vec3 where) const;
    void Remember(const std::string& clip);
    void StartVoice(const std::string& clip, Placing placing);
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
    std::optional<AudioListener> _listener;
};

} // namespace ostrabay
