/*
 * Tests sound playback with its repeat limit, and the loading of scene templates through a cache.
 * Sounds are judged by the history the shared mixer keeps. Templates are put into the content
 * store under test names, requested as tasks and finished by stepping frames; the last two tests
 * separate a missing template, which is reported and may be retried, from a malformed one, which
 * stops the game.
 */
#include "foundation/audio/AssetLoader.h"
#include "foundation/audio/AudioService.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Content.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

using testing::ElementsAre;

class AudioServiceTest : public EngineTest {
protected:
    AudioService& audio = Node::Create("hub").AddComponent<AudioService>();
    // Refers to the mixer's own list, so it shows sounds played after this point without being
    // read again.
    const std::deque<std::string>& played = Shared<AudioMixer>().recentSounds();
};

TEST_F(AudioServiceTest, ASoundRepeatsNoSoonerThanATenthOfASecondOfRealTime) {
    audio.Setup();
    audio.PlaySound("audio/ui/tap");
    // Three frames are within the limit, so the second tap is dropped. The limit is kept per
    // sound, which lets the tab through, and an empty name plays nothing.
    Step(3);
    audio.PlaySound("audio/ui/tap");
    audio.PlaySound("audio/ui/tab");
    audio.PlaySound("");
    // Scaled time now stands still, so the last tap can only pass if the wait is measured in real
    // time.
    Time::SetTimeScale(0);
    Step(5);
    audio.PlaySound("audio/ui/tap");
    EXPECT_THAT(played, ElementsAre("audio/ui/tap", "audio/ui/tab", "audio/ui/tap"));
}

TEST_F(AudioServiceTest, MusicAndVolumes) {
    audio.PlayMusic("audio/music/menu");
    // An empty name leaves the current music playing.
    audio.PlayMusic("");
    EXPECT_EQ(Shared<AudioMixer>().music(), "audio/music/menu");
    audio.ChangeMusic(0.25f);
    audio.ChangeSound(0.5f);
    EXPECT_EQ(audio.MusicVolume(), 0.25f);
    EXPECT_EQ(audio.SoundVolume(), 0.5f);
}

class AssetLoaderTest : public EngineTest {
protected:
    // The content key carries the extension, while the loader is asked for the name without it.
    AssetLoaderTest() { Content::Put("units/Crate.xml", R"(<node><node id="lid"/></node>)"); }
    AssetLoader loader;
};

TEST_F(AssetLoaderTest, LoadsOnceAndKeepsUntilReleased) {
    // The instant lookup only looks in the cache and does not start a load.
    EXPECT_EQ(loader.GetInstantAsset("units/Crate"), nullptr);
    const Task<Ref<Node>> first = loader.GetAsset("units/Crate");
    // A request made while the first is still loading joins it: both tasks end with the same node.
    const Task<Ref<Node>> shared = loader.GetAsset("units/Crate");
    EXPECT_TRUE(first.isRunning());
    Step(2);
    ASSERT_TRUE(first.isDone() && shared.isDone());
    Node* crate = first.result();
    EXPECT_EQ(shared.result().get(), crate);
    EXPECT_NE(crate->Find("lid"), nullptr);
    // The cached node is a template, so it is kept inactive in the scene.
    EXPECT_FALSE(crate->activeInHierarchy());
    EXPECT_EQ(loader.GetInstantAsset("units/Crate"), crate);
    // Already cached, so the result is there without stepping a frame.
    const Task<Ref<Node>> cached = loader.GetAsset("units/Crate");
    EXPECT_EQ(cached.result().get(), crate);

    // Release empties the cache entry at once, and a name that was not loaded is accepted. The
    // next request builds a new node.
    loader.RequestReleaseAsset("units/Crate");
    loader.RequestReleaseAsset("units/Missing");
    EXPECT_EQ(loader.GetInstantAsset("units/Crate"), nullptr);
    const Task<Ref<Node>> again = loader.GetAsset("units/Crate");
    Step(2);
    EXPECT_NE(again.result().get(), crate);
}

TEST_F(AssetLoaderTest, AFailedLoadGivesNullAndIsTriedAgain) {
    const Task<Ref<Node>> missing = loader.GetAsset("units/Missing");
    Step(2);
    EXPECT_FALSE(missing.result());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("units/Missing failed to load")));
    // The failure was not cached, so once the content exists the same name loads.
    Content::Put("units/Missing.xml", "<node/>");
    const Task<Ref<Node>> later = loader.GetAsset("units/Missing");
    Step(2);
    EXPECT_TRUE(later.result());
    EXPECT_EQ(Application::stoppedBy(), nullptr);
}

TEST_F(AssetLoaderTest, ATemplateThatIsThereButDoesNotBuildStopsTheGame) {
    Content::Put("units/Broken.xml", "<node>\n<nod/>\n</node>");
    const Task<Ref<Node>> broken = loader.GetAsset("units/Broken");
    Step(2);
    EXPECT_FALSE(broken.result());
    ASSERT_NE(Application::stoppedBy(), nullptr);
    EXPECT_STREQ(Application::stoppedBy()->what(), "units/Broken.xml:2: unknown element <nod>");
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("the game stops: units/Broken.xml:2")));
}

} // namespace
} // namespace ostrabay
