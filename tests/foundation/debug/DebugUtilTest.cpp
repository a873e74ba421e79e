/*
 * Exercises the debugging helpers: repeating callbacks tied to a node, a stopwatch log and
 * resource lookups. The loop tests advance engine time with RunFor and count the calls, while the
 * rest compare logged text and returned values directly.
 */
#include "foundation/debug/DebugUtil.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class Ticker : public Component {};

struct TextAsset {
    static TextAsset Load(const std::string& key) { return {Content::Read(key)}; }
    std::string text;
};

class DebugUtilTest : public EngineTest {};

TEST_F(DebugUtilTest, LoopsRunOnGameTimeUntilTheNodeIsSwitchedOff) {
    Ticker& ticker = Node::Create("ticker").AddComponent<Ticker>();
    std::vector<int> at;
    const Task<> loop = PelsoExtensions::Loops(&ticker, 1, [&] { at.push_back(Time::frameCount()); });
    RunFor(2.5);
    // The first call comes at once, so 2.5 seconds hold calls at 0, 1 and 2.
    EXPECT_EQ(at.size(), 3u);
    // A time scale of 0 freezes the loop without ending it; the wait resumes when the scale
    // returns.
    Time::SetTimeScale(0);
    RunFor(3);
    EXPECT_EQ(at.size(), 3u);
    Time::SetTimeScale(1);
    RunFor(1);
    EXPECT_EQ(at.size(), 4u);
    // Switching the node off cancels the loop for good, so switching it on again does not bring
    // the calls back.
    ticker.node().SetActive(false);
    ticker.node().SetActive(true);
    RunFor(3);
    EXPECT_EQ(at.size(), 4u);
    EXPECT_EQ(loop.status(), TaskStatus::Cancelled);

    CancelSource source;
    int calls = 0;
    PelsoExtensions::Loops(&ticker, 0.5f, [&] { ++calls; }, source.token());
    RunFor(1.2);
    source.Cancel();
    RunFor(2);
    // Calls fall at 0, 0.5 and 1.0 before the token is cancelled at 1.2.
    EXPECT_EQ(calls, 3);
}

TEST_F(DebugUtilTest, TheStopwatchLogAndResourcePaths) {
    Stopwatch stopwatch;
    RunFor(0.5);
    PelsoExtensions::LogTime(stopwatch, "load");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("[LogTime] load: 500")));
    // Logging also resets the stopwatch, so a following measurement starts from zero.
    EXPECT_EQ(stopwatch.elapsedMilliseconds(), 0);

    EXPECT_EQ(AssetUtil::ResourcePath("Assets/Resources/Configs/Stats"), "Configs/Stats");
    EXPECT_EQ(AssetUtil::ResourcePath("Configs/Stats"), "Configs/Stats");
    Content::Put("Configs/Stats.txt", "speed 3");
    EXPECT_EQ(AssetUtil::LoadResourcesAsset<TextAsset>("Assets/Resources/Configs/Stats.txt")->text, "speed 3");
    EXPECT_EQ(AssetUtil::LoadResourcesAsset<TextAsset>("Assets/Resources/none/here.txt"), nullptr);

    DebugUtil::AddDebugSource([] { return true; });
    EXPECT_TRUE(DebugUtil::isDebug());
}

} // namespace
} // namespace ostrabay
