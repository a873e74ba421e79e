/*
 * Plays a whole scene of walkers, a crate and an arrow on the ramp island to check that navigation
 * and physics work together and give the same result again for the same seed.
 */
#include "support/RampScene.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

struct RampSceneTest : EngineTest {
    // Plays the scene for `seconds` and gives where everything ended.
    std::vector<Vec3> Play(RampScene& scene, double seconds) {
        RunFor(seconds);
        std::vector<Vec3> places;
        // The order is fixed, walkers first, then crate and arrow, so two runs can be compared
        // entry by entry.
        for (const auto& walker : scene.walkers)
            places.push_back(walker->node().position());
        places.push_back(scene.crate->node().position());
        places.push_back(scene.arrow->position());
        return places;
    }
};

TEST_F(RampSceneTest, ACrowdWalksUpTheRampWithoutPilingUp) {
    RampScene scene = RampScene::Build();
    float closest = 1e9f, worstHeight = 0;
    for (int second = 0; second < 20; ++second) {
        RunFor(1);
        for (size_t i = 0; i < scene.walkers.size(); ++i) {
            const Vec3 at = scene.walkers[i]->node().position();
            worstHeight = std::max(worstHeight, std::abs(at.y - RampIsland::HeightAt(at.x, at.z)));
            // Starting at i + 1 takes each pair once and never compares a walker with itself.
            // Heights are left out of the distance.
            for (size_t j = i + 1; j < scene.walkers.size(); ++j)
                closest =
                    std::min(closest, glm::distance(Math::Flat(at), Math::Flat(scene.walkers[j]->node().position())));
        }
    }
    int arrived = 0;
    for (size_t i = 0; i < scene.walkers.size(); ++i)
        if (glm::distance(scene.walkers[i]->node().position(), scene.destinations[i]) < 1.5f)
            ++arrived;
    EXPECT_EQ(arrived, RampScene::WalkerCount);
    EXPECT_GT(closest, 0.6f); // their radii add up to 0.7 m
    EXPECT_LT(worstHeight, 0.05f);
}

TEST_F(RampSceneTest, TheCrateComesToRestAndTheArrowNeverMissesThePost) {
    RampScene scene = RampScene::Build();
    RunFor(5);
    EXPECT_TRUE(scene.crate->isSleeping());
    EXPECT_NEAR(scene.crate->node().position().y, 0.5f, 0.05f);
    EXPECT_GT(scene.crate->node().position().x, -9);
    // Exactly one hit: the arrow neither passes through the post nor is counted twice.
    EXPECT_EQ(*scene.postHits, 1);
}

TEST_F(RampSceneTest, TheSameSeedPlaysTheSameRun) {
    const auto run = [&](uint64_t seed) {
        // The engine restarts before the scene is built, so nothing from the previous run carries
        // over.
        RestartEngine(seed);
        RampScene scene = RampScene::Build();
        return Play(scene, 6);
    };
    const std::vector<Vec3> first = run(7);
    EXPECT_EQ(run(7), first);
    // Equality is exact, down to the last bit of movement. A different seed must change the
    // result, or the check above would also pass if the seed had no influence.
    EXPECT_NE(run(8), first);
}

} // namespace
} // namespace ostrabay
