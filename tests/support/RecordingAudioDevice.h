// A sound card that only remembers what it was told; a voice plays until the test ends it.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace ostrabay {

struct RecordingAudioDevice : AudioDevice {
    void PlayMusic(const std::string& clip, bool) override { music = clip; }
    void SetMusicGain(float gain) override { musicGain = gain; }
    void PlayVoice(int voice, const std::string& clip) override {
        voices[voice] = clip;
        lastVoice = voice;
    }
    void SetVoiceGain(int voice, float gain) override { gains[voice] = gain; }
    void SetVoicePan(int voice, float left, float right) override { pans[voice] = {left, right}; }
    bool IsVoicePlaying(int voice) const override { return voices.contains(voice); }

    int CountPlaying(const std::string& clip) const {
        return static_cast<int>(std::ranges::count(voices, clip, &std::map<int, std::string>::value_type::second));
    }

    std::string music;
    float musicGain = -1;
    std::map<int, std::string> voices;
    std::map<int, float> gains;
    std::map<int, std::pair<float, float>> pans; // Left and right.
    int lastVoice = -1;
};

} // namespace ostrabay
