/*
 * Draws the battle offscreen with a real island, boat and house, and checks a few facts of the
 * result while leaving the pictures for the eye. The fixture prepares window, layers, sun and
 * battle camera; Open then builds an island and frames it, Step or RunFor advances time, and Shot
 * captures what is drawn. The first test takes one island through a landing and a fire, reaching
 * the world's effects through the shared BattleWorldHooks. The second compares the pictures from
 * one camera turn to the next.
 */
#include "battle/FakeUnit.h"
#include "battle/RaiderTeamLink.h"
#include "battle/boats/Boat.h"
#include "battle/camera/CameraManager.h"
#include "battle/effects/EffectHelper.h"
#include "battle/island/IslandBuilder.h"
#include "data/battle/EffectsConfig.h"
#include "data/levels/ChapterCSV.h"
#include "engine/core/Object.h"
#include "engine/core/Shared.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/host/Screen.h"
#include "engine/render/Environment.h"
#include "foundation/audio/AssetLoader.h"
#include "foundation/pools/PoolHelper.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace ostrabay {
namespace {

// Marks the points that a landed boat hands its crew.
class MarkingTeam : public Object, public RaiderTeamLink {
public:
    std::vector<Vec3> points;
    void OnBoatDockedSuccess(const std::vector<Vec3>& departPoints, Vec3) override {
        points = departPoints;
        for (const Vec3& point : points) {
            Node& node = Node::Create("Landing");
            // Lifted 3 cm so that the marker does not lie in the same plane as the ground and
            // flicker into it.
            node.SetPosition(point + Vec3(0, 0.03f, 0));
            node.SetLocalScale(Vec3(0.1f, 1, 0.1f));
            auto& marker = node.AddComponent<ModelRenderer>();
            marker.SetModel("models/islands/area_marker");
            // A copy: the colour reaches the marker when the material is set back on it.
            Material gold = marker.material();
            gold.color = Color::Rgb(0xffd54a);
            marker.SetMaterial(gold);
        }
    }
};

// An island as the battle shows it: built from its map, seen through the battle camera, with a boat that lands and a
// house that burns down.
class BattleSceneTest : public EngineTest {
protected:
    BattleSceneTest() {
        Shared<Screen>().FitWindow(540, 960);
        LayerHelper::Setup();
        Node& sun = Node::Create("Sun");
        sun.SetEulerAngles({50, 80, 0});
        sun.AddComponent<Environment>();
        Node& cameraNode = Node::Create("Main Camera");
        Camera& camera = cameraNode.AddComponent<Camera>();
        camera.SetOrthographic(true);
        camera.SetClipPlanes(1, 300);
        cameras = &Node::Create("Cameras").AddComponent<CameraManager>();
        cameras->SetCameras(&camera, nullptr);
    }

    static Bitmap Shot(const std::string& name) {
        const Bitmap shot = OffscreenDisplay::Capture();
        // The frame is drawn and captured either way; the variable just decides whether a PNG is
        // kept as well.
        if (const char* folder = std::getenv("OSTRABAY_SHOTS"))
            shot.SavePng(std::filesystem::path(folder) / name);
        return shot;
    }

    // The caller keeps the result, since its root is what takes the island down again before
    // another is opened.
    BuiltIsland Open(const char* key) {
        BuiltIsland built = IslandBuilder::Build(IslandMap::Load(key));
        built.island->PrepareBattle();
        cameras->PrepareBattle(built.island->cameraAdjust());
        return built;
    }

    CameraManager* cameras = nullptr;
};

TEST_F(BattleSceneTest, ABoatLandsItsCrewAndAHouseBurnsToARuin) {
    AssetLoader loader;
    PoolHelper::UseAssetLoader(&loader);
    // Loading runs as a task, so the engine gets a moment to finish it before the result is read.
    const Task<Ref<Node>> fire = loader.GetAsset("effects/HouseFire");
    RunFor(0.1);
    ASSERT_TRUE(fire.isDone());
    fire.result()->AddComponent<Poolable>();
    EffectsConfig effects;
    effects._houseBurn._template = "effects/HouseFire";
    effects._houseBurn._playType = EffectPlayType::Loop;
    Shared<BattleWorldHooks>().effects = &effects;

    const BuiltIsland built = Open("islands/1-1");
    Step(10);
    Shot("island-1-1.png");
    cameras->TutorialSetFocusTo(built.island->MainHouse()->position(), 9, 0);
    Step(2);
    Shot("main-house.png");
    // Goes back from the close view of the main house to the whole island, for the pictures of the
    // boat.
    cameras->PrepareBattle(built.island->cameraAdjust());

    const BoatPathConfig& path = built.island->BoatPaths()->Paths()[1];
    ChapterRowCSV row;
    row.attackerID = AttackerID::S1_MilitiaA;
    row.Quantity = 4;
    row.BoatSpeed = 9;
    Node& boatNode = Node::Create("Boat");
    boatNode.AddComponent<ModelRenderer>().SetModel("models/boats/Normal");
    std::vector<Ref<Node>> seats, outline;
    for (int i = 0; i < 4; ++i) {
        Node& seat = Node::Create("Seat", &boatNode);
        // Two columns and two rows: seat 0 is at x -0.5, z -1.2, and seat 3 at x 0.5, z -1.2 + 1 *
        // 1.4 = 0.2. The division is between integers, so two seats share a row.
        seat.SetLocalPosition({i % 2 ? 0.5f : -0.5f, 0.4f, -1.2f + (i / 2) * 1.4f});
        seats.emplace_back(&seat);
    }
    // The corners run around the hull in order, from the narrow bow at z = 3 to the wider stern at
    // z = -3.2.
    for (Vec3 corner : {Vec3(0.3f, 0, 3), Vec3(-0.3f, 0, 3), Vec3(-1.3f, 0, -3.2f), Vec3(1.3f, 0, -3.2f)}) {
        Node& point = Node::Create("Border", &boatNode);
        point.SetLocalPosition(corner);
        outline.emplace_back(&point);
    }
    Node& prow = Node::Create("Prow", &boatNode);
    prow.SetLocalPosition({0, 0, 3});
    Boat& boat = boatNode.AddComponent<Boat>();
    boat.SetParts(std::move(seats), std::move(outline), prow, nullptr);
    MarkingTeam team;
    boat.Setup(&team, WaveBoatConfigV2(row, {path}), Boat::GetBoatID(row.attackerID, row.Quantity));
    boat.StartDepart();
    RunFor(3);
    Shot("boat-sailing.png");
    RunFor(6);
    ASSERT_TRUE(boat.isDocked());
    EXPECT_GE(team.points.size(), 12u);

    House& house = *built.island->Houses().back();
    // Three hits of a quarter leave the house about a quarter of its health, so it still stands
    // and burns in the next picture. The full hit after that brings it down whatever is left.
    for (int i = 0; i < 3; ++i)
        house.OnAttacked(house.MaxHealth() / 4);
    RunFor(1.5);
    Shot("boat-landed-house-burning.png");
    house.OnAttacked(house.MaxHealth());
    EXPECT_FALSE(house.isAlive());
    RunFor(0.5);
    const Bitmap ruin = Shot("house-ruin.png");
    // A pixel near the corner of the picture, away from the island. Clearly more blue than red
    // shows that the sea was drawn and the frame is not blank or grey.
    const Bitmap::Pixel sea = ruin.At(20, 20);
    EXPECT_GT(sea.b, sea.r + 40);
    // The hooks are shared and hold the address of a local, so it is taken back before the local
    // ends.
    Shared<BattleWorldHooks>().effects = nullptr;
}

TEST_F(BattleSceneTest, TheIslandsFromEveryCameraTurn) {
    for (const char* name : {"1-1", "1-2"}) {
        const BuiltIsland built = Open((std::string("islands/") + name).c_str());
        Bitmap previous;
        for (float yaw : {280.f, 315.f, 350.f}) {
            // The request is a turn relative to the present angle: at 280, asking for 315 sends
            // 35.
            cameras->RequestCameraRotateAround(yaw - cameras->HorizontalAlpha());
            Step(2);
            const Bitmap shot =
                Shot(std::string("island-") + name + "-" + std::to_string(static_cast<int>(yaw)) + ".png");
            // The first turn is compared with a default Bitmap, so it is the second and third that
            // show the view has changed.
            EXPECT_NE(shot.pixels, previous.pixels) << name << " from " << yaw << " looks as from the turn before";
            previous = shot;
        }
        // The island goes before the next is built, or both would stand in the same place in the
        // pictures.
        built.root->Destroy();
        Step();
    }
}

} // namespace
} // namespace ostrabay
