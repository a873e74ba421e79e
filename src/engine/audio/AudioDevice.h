// What the mixer needs of a machine that makes sound. Clips are named by their content keys.
#pragma once

#include <string>

namespace ostrabay {

class AudioDevice {
public:
    static constexpr int voiceCount = 24;

    virtual ~AudioDevice() = default;

    // Starts the clip from its beginning in place of the present music.
    virtual void PlayMusic(const std::string& clip, bool loop) = 0;
    virtual void SetMusicGain(float gain) = 0;

    // Starts the clip on a voice (0 to voiceCount - 1) in place of whatever that was playing.
    virtual void PlayVoice(int voice, const std::string& clip) = 0;
    virtual void SetVoiceGain(int voice, float gain) = 0;
    // How much of the voice each ear gets, from 0 to 1; both are 1 until set.
    virtual void SetVoicePan(int voice, float left, float right) = 0;
    virtual bool IsVoicePlaying(int voice) const = 0;
};

} // namespace ostrabay
