/*
 * Checks when particle effects emit, fade and report their end. Effects are built from short
 * templates, or loaded from content, and run for simulated time; the fixture counts the stopped
 * notices, and the expected particle counts follow from rate, burst and lifetime.
 */
#include "engine/core/Time.h"
#include "engine/particles/NodeFollower.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class ParticleTest : public EngineTest, public Object {
protected:
    // Counts the stopped notices of an effect built from its template.
    ParticleSystem& Play(std::string_view xml) {
        auto& system = Build(xml).RequireComponent<ParticleSystem>();
        // Only the root's system is listened to, so a child that ends adds no count of its own.
        system.onStopped.Add(this, [this] { ++stopped; });
        return system;
    }

    int stopped = 0;
};

TEST_F(ParticleTest, AOneShotEffectBurstsFadesAndReportsOnceWhenItAndItsChildrenAreDone) {
    ParticleSystem& root = Play(R"(
        <node><ParticleSystem burst="10" rate="0" duration="0.1" lifetime="0.5 0.5"/>
          <node><ParticleSystem burst="5" rate="0" duration="0.1" lifetime="1 1"/></node>
        </node>)");
    Step();
    EXPECT_EQ(root.particles().size(), 10u);
    // At 0.6 s the root's particles, which live 0.5 s, are gone, while the child's live 1 s. At
    // 1.2 s both are out and the notice comes.
    RunFor(0.6);
    EXPECT_TRUE(root.particles().empty());
    EXPECT_EQ(stopped, 0) << "the child's particles are still out";
    RunFor(0.6);
    EXPECT_EQ(stopped, 1);
    RunFor(1);
    EXPECT_EQ(stopped, 1);

    root.Play();
    RunFor(1.5);
    EXPECT_EQ(stopped, 2) << "played again, it reports again";
}

TEST_F(ParticleTest, ALoopRunsUntilStoppedAndThenLetsItsParticlesDie) {
    ParticleSystem& system = Play(R"(<node><ParticleSystem looping="true" rate="20" lifetime="0.5 0.5"/></node>)");
    RunFor(3);
    EXPECT_TRUE(system.isEmitting());
    EXPECT_NEAR(static_cast<double>(system.particles().size()), 10, 2) << "20 a second, living half a second";
    EXPECT_EQ(stopped, 0);
    // Stopping ends the emission only. The notice waits until the last particle has died, at most
    // half a second later.
    system.Stop();
    Step();
    EXPECT_FALSE(system.particles().empty());
    RunFor(0.6);
    EXPECT_TRUE(system.particles().empty());
    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleTest, CodeSetsRateRadiusAndColour) {
    ParticleSystem& system =
        Play(R"(<node><ParticleSystem looping="true" rate="5" speed="0 0" lifetime="9 9"/></node>)");
    system.SetRate(60);
    system.SetRadius(2);
    system.SetStartColor(Color::Rgb(0xff0000));
    RunFor(1);
    ASSERT_NEAR(static_cast<double>(system.particles().size()), 60, 2);
    for (const auto& particle : system.particles()) {
        EXPECT_LE(glm::length(particle.position), 2.0001f);
        EXPECT_EQ(particle.color, Color::Rgb(0xff0000));
    }
}

TEST_F(ParticleTest, RealTimeEffectsPlayWhileTheGameIsPaused) {
    ParticleSystem& paused = Play(R"(<node><ParticleSystem looping="true" rate="30"/></node>)");
    ParticleSystem& realtime = Play(R"(<node><ParticleSystem looping="true" rate="30"/></node>)");
    realtime.SetRealtime(true);
    // Both effects get the same frames; only the one set to real time goes on at a time scale of
    // zero.
    Time::SetTimeScale(0);
    RunFor(1);
    EXPECT_TRUE(paused.particles().empty());
    EXPECT_FALSE(realtime.particles().empty());
    Time::SetTimeScale(1);
}

TEST_F(ParticleTest, EffectsFromContentLoadAndFollowTheirTarget) {
    for (const char* key : {"effects/Splash", "effects/HouseFire", "effects/Hit"})
        EXPECT_NO_THROW(Instantiate(key)) << key;
    Node& troop = Node::Create("troop");
    Node& effect = Instantiate("effects/HouseFire");
    auto& follower = effect.AddComponent<NodeFollower>();
    follower.Follow(&troop, {0, 1, 0});
    troop.SetPosition({3, 0, 4});
    Step();
    // The target's place plus the offset: (3, 0, 4) + (0, 1, 0).
    EXPECT_EQ(effect.position(), Vec3(3, 1, 4));
    // When its target is destroyed, the follower lets go and the effect stays at the last place.
    troop.Destroy();
    Step(2);
    EXPECT_FALSE(follower.isFollowing());
    EXPECT_EQ(effect.position(), Vec3(3, 1, 4));
}

} // namespace
} // namespace ostrabay
