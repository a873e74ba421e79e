#include "battle/FakeUnit.h"
#include "battle/effects/EffectHelper.h"
#include "battle/effects/EffectUnit.h"
#include "battle/effects/WeatherEffect.h"
#include "engine/core/Content.h"
#include "foundation/audio/AssetLoader.h"
#include "foundation/pools/PoolHelper.h"
#include "foundation/pools/PoolManager.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class EffectsTest : public EngineTest {};

TEST_F(EffectsTest, WeatherCoversTheIsland) {
    Node& node = Node::Create("Rain");
    auto& sky = Node::Create("Sky", &node).AddComponent<ParticleSystem>();
    sky.SetRadius(15);
    sky.SetRate(10);
    Node& mist = Node::Create("Mist", &node);
    auto& weather = node.AddComponent<WeatherEffect>();
    weather.SetParts({&sky}, {&sky}, {&mist}, Vec3(0.1f, 0, 0));
    weather.Setup({4, 20, -6}, 15, 0.5f, false);
    EXPECT_FLOAT_EQ(sky.radius(), 30);
    EXPECT_FLOAT_EQ(sky.rate(), 10 * 4 * 0.5f);
    EXPECT_FALSE(mist.activeSelf());
    EXPECT_EQ(node.position(), Vec3(4 + 3, 0, -6));
}

TEST_F(EffectsTest, APooledEffectPlaysAtItsPlaceAndReturnsOnce) {
    // Plain particle content, as the game's effects are: preloading makes it poolable, so that no play changes it.
    Content::Put("effects/test/Puff.xml",
                 "<node><ParticleSystem burst='3' rate='0' duration='0.1' lifetime='0.2 0.2'/></node>");
    Node::Create("Pools").AddComponent<PoolManager>();
    AssetLoader loader;
    PoolHelper::UseAssetLoader(&loader);
    PoolHelper::Preload("effects/test/Puff");
    Step(2);
    Node* puff = loader.GetInstantAsset("effects/test/Puff");
    ASSERT_TRUE(puff);
    EXPECT_NE(puff->GetComponent<Poolable>(), nullptr);
    const size_t templateParts = puff->GetComponents<Component>().size();
    FakeUnit& troop = FakeUnit::Create({2, 0, 3}, SideID::Defense);
    EffectUnitConfig config;
    config._template = "effects/test/Puff";
    config._centerOnTroop = true;
    EffectUnit* unit = EffectHelper::PlayVFXAtTroop(config, &troop);
    ASSERT_TRUE(unit);
    EXPECT_NEAR(unit->node().position().y, 1.01f, 1e-5);
    unit->StopLoopEffect(); // a once-only effect plays on
    EXPECT_TRUE(unit->node().activeInHierarchy());
    RunFor(0.5);
    EXPECT_FALSE(unit->node().activeInHierarchy()); // parked in its pool
    // Taken again, it is the same unit. Two reports of its stop return it to the pool once: two effects taken next
    // are two units.
    EffectUnit* again = EffectHelper::PlayVFX(config, Vec3(0));
    EXPECT_EQ(again, unit);
    unit->OnParticlesStopped();
    unit->OnParticlesStopped();
    EXPECT_NE(EffectHelper::PlayVFX(config, Vec3(0)), EffectHelper::PlayVFX(config, Vec3(0)));
    EXPECT_EQ(EffectHelper::PlayVFX({}, Vec3(0)), nullptr);
    EXPECT_EQ(puff->GetComponents<Component>().size(), templateParts);
    // Once the pool holds enough, playing and parking again leaves every count where it was.
    RunFor(0.5);
    const int live = Object::liveCount();
    EffectHelper::PlayVFX(config, Vec3(0));
    EffectHelper::PlayVFX(config, Vec3(0));
    RunFor(0.5);
    EXPECT_EQ(Object::liveCount(), live);
    EXPECT_TRUE(log.TakeErrors().empty());
    PoolHelper::UseAssetLoader(nullptr);
}

} // namespace
} // namespace ostrabay
