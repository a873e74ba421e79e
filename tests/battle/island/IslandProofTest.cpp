/*
 * Builds islands from their maps, damages the built result where a test asks for it, and checks
 * which problems IslandProof::Check reports. Prove is the path that the tests share: build,
 * prepare the battle, plant the fault, check, destroy. The two drawn maps must give no problem,
 * while a planted fault must give one whose text contains an expected phrase. The phrases are
 * matched as substrings, so new wording in the proof's messages has to be carried over to the
 * table here.
 */
#include "battle/island/IslandProof.h"

#include "battle/physics/LayerHelper.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <functional>

namespace ostrabay {
namespace {

class IslandProofTest : public EngineTest {
protected:
    IslandProofTest() { LayerHelper::Setup(); }

    std::vector<std::string> Prove(const IslandMap& map, const std::function<void(BuiltIsland&)>& plant = {}) {
        BuiltIsland built = IslandBuilder::Build(map);
        built.island->PrepareBattle();
        // The fault goes in after PrepareBattle, into an island that is already set up. An empty
        // function, the default, leaves the island as it was built.
        if (plant)
            plant(built);
        std::vector<std::string> problems = IslandProof::Check(map, built);
        // The case table calls Prove many times within one test, so each island is destroyed and a
        // frame stepped before the next one is built.
        built.root->Destroy();
        Step();
        return problems;
    }
};

TEST_F(IslandProofTest, TheDrawnIslandsHoldEveryRule) {
    for (const char* key : {"islands/1-1", "islands/1-2"})
        EXPECT_THAT(Prove(IslandMap::Load(key)), testing::IsEmpty()) << key;
}

TEST_F(IslandProofTest, EachPlantedFaultIsFound) {
    const IslandMap map = IslandMap::Load("islands/1-1");
    struct Case {
        const char* fault;
        std::function<void(BuiltIsland&)> plant;
    };
    const auto area = [](BuiltIsland& built, int index) -> GatherArea& { return *built.island->GatherAreas()[index]; };
    const Case cases[] = {
        {"does not lie on whole metres",
         [&](BuiltIsland& b) { area(b, 3).node().SetPosition(area(b, 3).position() + Vec3(0.5f, 0, 0)); }},
        {"first child is not at its middle",
         [&](BuiltIsland& b) { area(b, 3).node().child(0).SetLocalPosition({1, 0, 1}); }},
        {"which only gather areas use",
         [](BuiltIsland& b) { Node::Create("Stray", b.root).AddComponent<BoxCollider>().SetTrigger(true); }},
        {"arrow does not point towards the sea", [&](BuiltIsland& b) { area(b, 0).SetArrow(-area(b, 0).arrow()); }},
        {"lies solid within 4 m under the sea",
         [](BuiltIsland& b) {
             Node& reef = Node::Create("Reef", b.root);
             reef.SetPosition({-20, -2, -21});
             reef.AddComponent<BoxCollider>().SetSize({3, 1, 3});
         }},
        {"not at about -0.5", [](BuiltIsland& b) { b.island->Sea()->SetPosition({0, -3, 0}); }},
        {"no burn points",
         [](BuiltIsland& b) {
             // Walks a copy, because SetParent takes each point out of the list of children. The
             // points still exist afterwards, but no longer under Main/Normal.
             for (Node* point : b.island->MainHouse()->node().Find("Main/Normal")->ChildrenCopy())
                 point->SetParent(b.root);
         }},
        {"door 1 is not on the walkable mesh",
         [](BuiltIsland& b) {
             House& house = *b.island->MainHouse();
             house.doors().front()->node().SetPosition(house.position() + Vec3(0, 0.5f, 0));
         }},
        {"is a beach whose ground lies at",
         [&](BuiltIsland& b) {
             const std::vector<GatherArea*> areas = b.island->GatherAreas();
             // Finds the beach by its height of exactly 0 instead of a fixed index. The result is
             // dereferenced unchecked, so the map must have an area at that height.
             const GatherArea& beach =
                 **std::find_if(areas.begin(), areas.end(), [](const GatherArea* a) { return a->position().y == 0; });
             // Lifts only the ground boxes whose x and z match the beach's centre to within a
             // millimetre. The area itself stays at 0, so area and ground now differ by 0.4 m.
             for (Node* box : b.root->Find("Ground")->ChildrenCopy())
                 if (std::abs(box->position().x - beach.center().x) < 1e-3f &&
                     std::abs(box->position().z - beach.center().z) < 1e-3f)
                     box->SetPosition(box->position() + Vec3(0, 0.4f, 0));
         }},
        {"docks within",
         [](BuiltIsland& b) {
             auto& paths = const_cast<BoatPathsConfig*>(b.island->BoatPaths())->_paths;
             // Copied before push_back, which may move the vector's elements. Both ends shift by 3
             // m, so the twin runs beside the first path.
             BoatPathConfig twin = paths[0];
             twin.dockingLocation += Vec3(3, 0, 0);
             twin.departureLocation += Vec3(3, 0, 0);
             paths.push_back(twin);
         }},
        {"crosses land",
         [](BuiltIsland& b) {
             auto& path = const_cast<BoatPathsConfig*>(b.island->BoatPaths())->_paths[0];
             // Puts the departure on the far side of the dock. With the dock at z -20 and the old
             // departure at z -60, the direction is +1 and the new departure lies at -20 + 50 =
             // 30.
             path.departureLocation =
                 path.dockingLocation + Math::Normalized(-path.departureLocation + path.dockingLocation) * 50.f;
         }},
        {"landing points",
         [](BuiltIsland& b) {
             auto& path = const_cast<BoatPathsConfig*>(b.island->BoatPaths())->_paths[0];
             const Vec3 out = Math::Normalized(path.departureLocation - path.dockingLocation);
             path.dockingLocation += out * 12.f;
         }},
    };
    // Each case gets a freshly built island, so the faults do not add up. Contains allows further
    // problems beside the expected one, as one change can break several rules.
    for (const Case& each : cases)
        EXPECT_THAT(Prove(map, each.plant), testing::Contains(testing::HasSubstr(each.fault))) << each.fault;
}

TEST_F(IslandProofTest, AnIslandNeedsFiveStartAreas) {
    const IslandMap map =
        IslandMap::Parse("map:\n~~ ~~ ~~ ~~\n~D 0S 0H ~~\n~~ 0. 0. ~~\n~~ ~~ ~~ ~~\n", "islands/tiny.txt");
    EXPECT_THAT(Prove(map), testing::Contains(testing::HasSubstr("fewer than 5")));
}

} // namespace
} // namespace ostrabay
