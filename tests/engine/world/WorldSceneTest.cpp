/*
 * Plays one fifteen-second scene twice, once with frames captured and once without, and checks
 * that both runs end in the same state. Play restarts the engine, builds the ramp scene, lets
 * Dress add the visible parts, steps the frames and gathers an Outcome. The head heights leave
 * Play through the `heads` member instead, so the test copies them before the second run
 * overwrites them. The later checks look at the drawn run alone.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Shared.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/host/Screen.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Sea.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/RampScene.h"

#include <cstdlib>

namespace ostrabay {
namespace {

// The world as a battle uses it: figures that walk up a ramp with their clips playing, a crate knocked flying and an
// arrow shot at a post, drawn on an island in the sea, and the same run again without a frame drawn.
class WorldSceneTest : public EngineTest {
protected:
    struct Outcome {
        std::vector<Vec3> walkers;
        Vec3 crate{0};
        int postHits = 0;
        // The default compares member by member and allows no tolerance of its own, so a small
        // drift between the runs is enough to fail.
        bool operator==(const Outcome&) const = default;
    };

    static constexpr int Frames = 15 * 60;

    Outcome Play(bool draw) {
        // The restart comes first so that the second run does not begin with whatever the first
        // one left in the engine.
        RestartEngine(7);
        Shared<Screen>().FitWindow(540, 960);
        RampScene scene = RampScene::Build();
        Dress(scene);
        for (int frame = 1; frame <= Frames; ++frame) {
            Step();
            // With 900 frames this captures at 300, 600 and 900, named 5s, 10s and 15s.
            if (draw && frame % 300 == 0)
                Shot("world-" + std::to_string(frame / 60) + "s.png");
        }
        Outcome outcome{.crate = scene.crate->node().position(), .postHits = *scene.postHits};
        for (const Ref<NavMeshAgent>& walker : scene.walkers)
            outcome.walkers.push_back(walker->node().position());
        heads.clear();
        // Measured from the walker's own node, so the height of the plateau does not count towards
        // the head's.
        for (const Ref<NavMeshAgent>& walker : scene.walkers)
            heads.push_back(walker->node().Find("Hips/Chest/Head")->position().y - walker->node().position().y);
        return outcome;
    }

    // Gives the walkers their look and their clips, and puts the island in the sea under a battle's camera.
    static void Dress(RampScene& scene) {
        const Color colors[] = {Color::Rgb(0x2f8fdc), Color::Rgb(0xe2493b), Color::Rgb(0x4fb33f)};
        for (size_t i = 0; i < scene.walkers.size(); ++i) {
            Node& walker = scene.walkers[i]->node();
            walker.AddComponent<Animator>().CrossFade("Run", 0.2f);
            auto& figure = walker.AddComponent<ModelRenderer>();
            // Models alternate while colours repeat after three: the walker at index 3 is a
            // swordsman in the first colour again.
            figure.SetModel(i % 2 ? "models/troops/swordsman" : "models/troops/spearman");
            figure.SetColor("cloth", colors[i % 3]);
            figure.SetFootprint(0.45f);
        }
        Node& sun = Node::Create("Sun");
        sun.SetEulerAngles({50, 80, 0});
        sun.AddComponent<Environment>();
        Node& sea = Node::Create("Sea");
        sea.SetPosition({0, -0.5f, 0});
        sea.AddComponent<Sea>();
        Node::Create("Island").AddComponent<ModelRenderer>().SetModel("models/test/ramp_island");
        scene.crate->node().AddComponent<ModelRenderer>().SetModel("models/scenery/rock");

        Node& eye = Node::Create("Main Camera");
        eye.SetPosition({-34, 36, -30});
        eye.LookAt(Vec3(2, 0, 0));
        auto& camera = eye.AddComponent<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(22);
        camera.SetClipPlanes(1, 200);
    }

    static void Shot(const std::string& name) {
        // The capture is taken even when no folder is set, so the drawn run really draws; the
        // variable decides only whether the picture is saved.
        const Bitmap shot = OffscreenDisplay::Capture();
        if (const char* folder = std::getenv("OSTRABAY_SHOTS"))
            shot.SavePng(std::filesystem::path(folder) / name);
    }

    std::vector<float> heads;
};

TEST_F(WorldSceneTest, AnimatedFiguresClimbTheRampAndTheRunIsTheSameWhetherOrNotItIsDrawn) {
    const Outcome drawn = Play(true);
    const std::vector<float> headsWhileRunning = heads;
    const Outcome undrawn = Play(false);
    EXPECT_TRUE(drawn == undrawn) << "drawing changed the run";

    int onPlateau = 0;
    // The comparison adds 1 or 0. A walker counts only when it is both past the top of the ramp
    // and within 0.1 of the plateau's height.
    for (const Vec3& walker : drawn.walkers)
        onPlateau += walker.x > RampIsland::RampTop && std::abs(walker.y - RampIsland::PlateauHeight) < 0.1f;
    EXPECT_EQ(onPlateau, RampScene::WalkerCount);
    for (float head : headsWhileRunning)
        EXPECT_GT(head, 1.f) << "the figures stand and run on their rig";
    EXPECT_EQ(drawn.postHits, 1) << "the arrow neither passes through the post nor hits it twice";
    EXPECT_LT(drawn.crate.y, 1.f) << "the crate came down again";
}

} // namespace
} // namespace ostrabay
