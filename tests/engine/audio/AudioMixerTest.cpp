#include "engine/audio/AudioMixer.h"

#include "support/RecordingAudioDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrabay {
namespace {

struct AudioMixerTest : testing::Test {
    AudioMixerTest() {
        auto owned = std::make_unique<RecordingAudioDevice>();
        device = owned.get();
        mixer.Attach(std::move(owned));
    }

    AudioMixer mixer;
    RecordingAudioDevice* device = nullptr;
};

TEST(AudioMixerSilentTest, WithoutADeviceItPlaysOnUnheardAndResumesTheMusicOnceOneComes) {
    AudioMixer mixer;
    mixer.PlayMusic("audio/music/menu");
    mixer.PlaySound("audio/ui/tap");
    mixer.SetSoundVolume(0.5f);
    EXPECT_EQ(mixer.recentSounds().back(), "audio/ui/tap");

    auto owned = std::make_unique<RecordingAudioDevice>();
    RecordingAudioDevice& device = *owned;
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

// A view 20 m wide and 40 m high, looking down at the origin: what is in view plays at full volume, what lies beyond
// its edge is softer the farther out, and what lies to one side leans to that ear.
TEST_F(AudioMixerTest, ASoundOfTheWorldIsSofterOutOfViewAndLeansToTheEarOfItsSide) {
    mixer.SetListener(AudioListener{{0, 30, 0}, {1, 0, 0}, {0, 0, 1}, 10, 20});
    struct Case {
        const char* where;
        Vec3 at;
        float gain, left, right;
    };
    for (const Case& c :
         {Case{"in the middle", {0, 0, 0}, 1, 1, 1}, Case{"halfway to the left edge", {-5, 0, 0}, 1, 1, 0.7f},
          Case{"on the right edge", {10, 0, 0}, 1, 0.4f, 1},
          Case{"at the top, twice the view's height out", {0, 0, 40}, 0.5f, 1, 1},
          Case{"four times the view's width out to the right", {40, 0, 0}, 0.25f, 0.4f, 1}}) {
        SCOPED_TRACE(c.where);
        mixer.PlaySoundAt("audio/troop/sword_1", c.at);
        const int voice = device->lastVoice;
        EXPECT_NEAR(device->gains[voice], c.gain, 1e-4f);
        EXPECT_NEAR(device->pans[voice].first, c.left, 1e-4f);
        EXPECT_NEAR(device->pans[voice].second, c.right, 1e-4f);
        device->voices.clear(); // Each case a lone voice, so that no copy of the clip is quieter.
    }

    // The volume scales what distance left of a sound, and a sound without a place is neither placed nor panned.
    mixer.PlaySoundAt("audio/troop/die_1", {40, 0, 0});
    const int far = device->lastVoice;
    mixer.SetSoundVolume(0.5f);
    EXPECT_NEAR(device->gains[far], 0.125f, 1e-4f);
    mixer.PlaySound("audio/battle/horn");
    EXPECT_NEAR(device->gains[device->lastVoice], 0.5f, 1e-4f);
    EXPECT_EQ(device->pans[device->lastVoice], std::make_pair(1.0f, 1.0f));

    mixer.SetListener(std::nullopt);
    mixer.PlaySoundAt("audio/troop/die_2", {40, 0, 0});
    EXPECT_NEAR(device->gains[device->lastVoice], 0.5f, 1e-4f) << "nobody places it without a listener";
}

} // namespace
} // namespace ostrabay
