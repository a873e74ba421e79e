#include "engine/audio/AudioMixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace ostrabay {
namespace {

// A sound card that only remembers what it was told; a voice plays until the test ends it.
struct RecordingDevice : AudioDevice {
    void PlayMusic(const std::string& clip, bool) override { music = clip; }
    void SetMusicGain(float gain) override { musicGain = gain; }
    void PlayVoice(int voice, const std::string& clip) override { voices[voice] = clip; }
    void SetVoiceGain(int voice, float gain) override { gains[voice] = gain; }
    bool IsVoicePlaying(int voice) const override { return voices.contains(voice); }

    int CountPlaying(const std::string& clip) const {
        return static_cast<int>(std::ranges::count(voices, clip, &std::map<int, std::string>::value_type::second));
    }

    std::string music;
    float musicGain = -1;
    std::map<int, std::string> voices;
    std::map<int, float> gains;
};

struct AudioMixerTest : testing::Test {
    AudioMixerTest() {
        auto owned = std::make_unique<RecordingDevice>();
        device = owned.get();
        mixer.Attach(std::move(owned));
    }

    AudioMixer mixer;
    RecordingDevice* device = nullptr;
};

TEST(AudioMixerSilentTest, WithoutADeviceItPlaysOnUnheardAndResumesTheMusicOnceOneComes) {
    AudioMixer mixer;
    mixer.PlayMusic("audio/music/menu");
    mixer.PlaySound("audio/ui/tap");
    mixer.SetSoundVolume(0.5f);
    EXPECT_EQ(mixer.recentSounds().back(), "audio/ui/tap");

    auto owned = std::make_unique<RecordingDevice>();
    RecordingDevice& device = *owned;
    mixer.Attach(std::move(owned));
    EXPECT_EQ(device.music, "audio/music/menu");
    EXPECT_EQ(device.musicGain, 1);
    EXPECT_TRUE(device.voices.empty()) << "a sound from before is long over";
}

TEST_F(AudioMixerTest, OneShotsOverlapOnTheirOwnVoicesWhileTheMusicPlaysOn) {
    mixer.PlayMusic("audio/music/battle");
    mixer.PlaySound("audio/battle/horn");
    mixer.PlaySound("audio/battle/hit");
    mixer.PlaySound("audio/battle/hit");
    EXPECT_EQ(device->music, "audio/music/battle");
    EXPECT_EQ(device->voices.size(), 3u);
    EXPECT_EQ(device->CountPlaying("audio/battle/hit"), 2);

    // A crowd of one sound keeps to a few voices and never drowns the lone horn.
    for (int blow = 0; blow < 40; ++blow)
        mixer.PlaySound("audio/battle/hit");
    EXPECT_EQ(device->CountPlaying("audio/battle/horn"), 1);
    EXPECT_EQ(device->CountPlaying("audio/battle/hit"), 3);
}

TEST_F(AudioMixerTest, MusicAndSoundsHaveTheirOwnVolumesThatReachWhatIsPlaying) {
    mixer.PlayMusic("audio/music/menu");
    mixer.PlaySound("audio/ui/tap");
    const int voice = device->voices.begin()->first;
    EXPECT_EQ(device->gains[voice], 1);

    mixer.SetMusicVolume(0.25f);
    mixer.SetSoundVolume(0.5f);
    EXPECT_EQ(device->musicGain, 0.25f);
    EXPECT_EQ(device->gains[voice], 0.5f);

    mixer.SetSoundVolume(7);
    mixer.SetMusicVolume(-1);
    EXPECT_EQ(device->gains[voice], 1);
    EXPECT_EQ(device->musicGain, 0);

    mixer.SetListening(false);
    EXPECT_EQ(device->gains[voice], 0);
    mixer.SetListening(true);
    EXPECT_EQ(device->gains[voice], 1);
    EXPECT_EQ(mixer.musicVolume(), 0);
}

} // namespace
} // namespace ostrabay
