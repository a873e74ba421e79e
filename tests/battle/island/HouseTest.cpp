/*
 * Plays out the life of houses and gather areas on island 1-1: damage, ruin and revival, teams
 * recovering inside, shared materials, and who holds which area. A recording team takes the place
 * of a real one, answering questions from plain fields and noting each call it gets. The fixture
 * builds and prepares the island before each test and collects fallen houses through the shared
 * world hooks. Tests then call the house or area directly and let time run where a recovery or a
 * fade needs it.
 */
#include "battle/DefenseTeamLink.h"
#include "battle/FakeUnit.h"
#include "battle/island/IslandBuilder.h"
#include "data/battle/MaterialsConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Shared.h"
#include "engine/render/ModelRenderer.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <set>

namespace ostrabay {
namespace {

class RecordingDefenseTeam : public Object, public DefenseTeamLink {
public:
    Vec3 centroid{0};
    int troops = 7;
    // While this is null, no unit counts as the commander.
    BattleUnit* commander = nullptr;
    struct Recovery {
        GatherArea* area;
        HouseRecoverID id;
        int count;
    };
    std::vector<Recovery> recoveries;
    int lostAreas = 0;

    Vec3 GetCentroid() const override { return centroid; }
    int CurrentTroopCount() const override { return troops; }
    bool IsCommander(const BattleUnit& unit) const override { return &unit == commander; }
    // The tests' waits are set around these three seconds: 3.5 lets a recovery finish, 1 leaves it
    // halfway.
    float CommanderRecoverTime() const override { return 3; }
    Color CommanderColor() const override { return Color(1, 0, 0, 1); }
    void OnLostAreaByOtherTeam(DefenseTeamLink&, GatherArea*) override { ++lostAreas; }
    void OnHouseRecoverDone(House& house, GatherArea* area, HouseRecoverID id, int count) override {
        recoveries.push_back({area, id, count});
        // Leaves the house from within its own callback, so the house loses its team while still
        // reporting. This is what makes it available again afterwards.
        house.DeregisterTeam(*this);
    }
    void OnRetreatHouseFallen(House&) override { ++fallenHouses; }
    int fallenHouses = 0;
};

class HouseTest : public EngineTest {
protected:
    HouseTest() {
        LayerHelper::Setup();
        built = IslandBuilder::Build(IslandMap::Load("islands/1-1"));
        // Set before any damage is done, so no fall goes unrecorded.
        Shared<BattleWorldHooks>().houseDestroyed = [this](House& house, bool isMain) {
            fallen.push_back({&house, isMain});
        };
        built.island->PrepareBattle();
        house = built.island->MainHouse();
    }

    BuiltIsland built;
    HeardSounds sounds;
    House* house = nullptr;
    std::vector<std::pair<House*, bool>> fallen;
};

TEST_F(HouseTest, BurnPointsAreEachUsedOnceBeforeAnyAgain) {
    std::set<std::tuple<float, float, float>> seen;
    // Four draws must give four different points. A repeat would collapse in the set and leave it
    // smaller.
    for (int i = 0; i < 4; ++i) {
        const Vec3 point = house->GetRandomBurnablePoint();
        seen.insert({point.x, point.y, point.z});
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(HouseTest, FallsOnceAtZeroAndStandsAsARuinUntilRevived) {
    std::vector<float> reported;
    house->healthChanged.Add(Callback<float, float>::Unowned([&](float health, float) { reported.push_back(health); }));
    house->OnAttacked(house->MaxHealth() + 40);
    house->OnAttacked(10); // already down: ignored
    // Listeners get the health before it is cut off at zero: a hit of 40 more than the maximum
    // reports -40, while RemainHealth reads 0. The second hit reports nothing.
    EXPECT_THAT(reported, testing::ElementsAre(-40.f));
    EXPECT_EQ(house->RemainHealth(), 0);
    ASSERT_EQ(fallen.size(), 1u);
    EXPECT_TRUE(fallen[0].second);
    // A fallen house leaves the list of the living but stays among Houses(), which is how it can
    // be revived.
    EXPECT_EQ(built.island->aliveHouses().size(), built.island->Houses().size() - 1);
    EXPECT_FALSE(house->node().Find("Main/Normal")->activeSelf());
    EXPECT_TRUE(house->node().Find("Main/Ruin")->activeSelf());

    built.island->ReviveBattle(false);
    // Revival brings back 34 percent of the maximum, so a house of 100 would return with 34.
    EXPECT_NEAR(house->RemainHealth(), house->MaxHealth() * 0.34f, 1e-3);
    EXPECT_TRUE(house->node().Find("Main/Normal")->activeSelf());
    EXPECT_EQ(built.island->aliveHouses().size(), built.island->Houses().size());
}

TEST_F(HouseTest, ATeamRecoversInsideAndIsSentOutWithThreeWhenTheHouseFalls) {
    FakeUnit& commander = FakeUnit::Create(house->position(), SideID::Defense);
    RecordingDefenseTeam team;
    team.commander = &commander;
    team.centroid = house->position() + Vec3(0, 0, 10);
    house->RegisterTeam(team);
    ASSERT_TRUE(house->ActiveDoor());
    // Registering alone takes the house, before anyone is inside.
    EXPECT_FALSE(house->availableForRecover());
    // The commander's entry starts the recovery; a registered team whose commander stays outside
    // is not recovering.
    house->DefenderNofityEnter(commander);
    RunFor(3.5);
    ASSERT_EQ(team.recoveries.size(), 1u);
    EXPECT_EQ(team.recoveries[0].id, HouseRecoverID::HouseNormal);
    // An undisturbed recovery hands back the team's own count, here the 7 set in the recording
    // team.
    EXPECT_EQ(team.recoveries[0].count, 7);
    EXPECT_TRUE(team.recoveries[0].area);
    EXPECT_TRUE(house->availableForRecover());
    EXPECT_THAT(sounds.played, testing::ElementsAre("recovered"));
    house->OnStartReviveTeam();
    EXPECT_EQ(sounds.played.back(), "revive");

    // The team dropped out when its first recovery ended, so it has to register again.
    house->RegisterTeam(team);
    house->DefenderNofityEnter(commander);
    RunFor(1);
    // One second into the three, so the fall cuts the recovery short and the team leaves with 3
    // instead of 7.
    house->OnAttacked(house->MaxHealth());
    ASSERT_EQ(team.recoveries.size(), 2u);
    EXPECT_EQ(team.recoveries[1].id, HouseRecoverID::HouseDestroyed);
    EXPECT_EQ(team.recoveries[1].count, 3);
    RunFor(3); // the stopped recovery does not come back
    EXPECT_EQ(team.recoveries.size(), 2u);
    // A team already recovering hears of the fall through OnHouseRecoverDone, not through this
    // call as well.
    EXPECT_EQ(team.fallenHouses, 0);
}

TEST_F(HouseTest, AHouseThatFallsBeforeTheCommanderIsInsideLetsItsTeamGo) {
    RecordingDefenseTeam team;
    team.centroid = house->position() + Vec3(0, 0, 10);
    // The commander never enters, so the fall must release the team by OnRetreatHouseFallen and
    // report no recovery.
    house->RegisterTeam(team);
    house->OnAttacked(house->MaxHealth());
    EXPECT_EQ(team.fallenHouses, 1);
    EXPECT_TRUE(team.recoveries.empty()) << "nobody was recovering inside";
    EXPECT_TRUE(house->availableForRecover());
    EXPECT_EQ(house->ActiveDoor(), nullptr);
}

TEST_F(HouseTest, ATappableHouseAndTheGatherMarkersWearTheSharedLooksOverTheirOwnColours) {
    MaterialsConfig materials;
    materials._gatherArea.glow = 0.35f;
    materials._gatherArea.color = Color(1, 0, 0, 1);
    materials._houseTapable.color = Color(0, 0, 1, 1);
    materials._houseTapable.overlay = Color(1, 0.8f, 0.3f, 1);
    materials._houseTapable.overlayFade = 0.45f;
    // Points at a local object, so the hook is set back to null before the test ends.
    Shared<BattleWorldHooks>().materials = &materials;
    const std::vector<House*> houses = built.island->Houses();
    // Relies on the island having a house besides the main one.
    House& other = **std::find_if(houses.begin(), houses.end(), [](const House* each) { return !each->IsMainHouse(); });
    ModelRenderer& body = *other.node().Find("Sub/Normal")->GetComponent<ModelRenderer>();
    Material own = body.material();
    // Unlike the blue of the shared look, so the comparison below would show it if the base colour
    // were replaced.
    own.color = Color(0.5f, 0.4f, 0.3f, 1);
    body.SetMaterial(own);
    // The constructor prepared the island before these materials and the new body colour were set,
    // so it is prepared again to take them up.
    built.island->PrepareBattle();

    other.SetTapableEffect(true);
    // The effect lays the shared overlay over the body and leaves its base colour alone; switching
    // it off must restore the whole material.
    EXPECT_EQ(body.material().color, own.color);
    EXPECT_EQ(body.material().overlay, materials._houseTapable.overlay);
    EXPECT_FLOAT_EQ(body.material().overlayFade, 0.45f);
    EXPECT_EQ(materials._houseTapable.color, Color(0, 0, 1, 1)) << "the shared look is left as authored";
    other.SetTapableEffect(false);
    EXPECT_EQ(body.material(), own);
    const Material marker =
        built.island->GatherAreas().front()->node().Find("Marker")->GetComponent<ModelRenderer>()->material();
    EXPECT_FLOAT_EQ(marker.glow, 0.35f);
    // The configured colour has an alpha of 1, so the zero comes from the marker's hidden state.
    EXPECT_FLOAT_EQ(marker.color.a, 0) << "a marker starts hidden";
    Shared<BattleWorldHooks>().materials = nullptr;
}

TEST_F(HouseTest, NeighbourAreasFallBackToTheFirstWhenAllAreTaken) {
    ASSERT_FALSE(house->neighborAreas().empty());
    RecordingDefenseTeam team;
    for (GatherArea* area : house->neighborAreas())
        area->RegisterTeam(team, nullptr);
    // With no free area left the answer is the first neighbour and not null, so callers still get
    // a place to go.
    EXPECT_EQ(house->GetFreeNeighborArea(house->position()), house->neighborAreas().front());
    RecordingDefenseTeam stranger;
    // Removing a team that never registered is refused with a logged error.
    house->DeregisterTeam(stranger);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Fail!")));
}

TEST_F(HouseTest, NearestFreeAreaPrefersTheEarlierOfEqualDistances) {
    const std::vector<GatherArea*> areas = built.island->GatherAreas();
    // The midpoint is equally far from both centres, so only their order decides. Once the first
    // is taken, the second is the answer.
    const Vec3 between = (areas[0]->center() + areas[1]->center()) / 2.f;
    EXPECT_EQ(built.island->GetNearestFreeArea(between, nullptr), areas[0]);
    RecordingDefenseTeam team;
    areas[0]->RegisterTeam(team, nullptr);
    EXPECT_EQ(built.island->GetNearestFreeArea(between, nullptr), areas[1]);
}

TEST_F(HouseTest, GatherAreasPassFromTeamToTeamAndFadeOnlyWhenNotTargeted) {
    GatherArea& area = *built.island->GatherAreas()[4];
    RecordingDefenseTeam first, second;
    area.RegisterTeam(first, nullptr);
    // Registering over another team pushes it out and tells it so, with no deregistering in
    // between.
    area.RegisterTeam(second, nullptr);
    EXPECT_EQ(first.lostAreas, 1);
    EXPECT_EQ(area.registedTeam(), &second);
    EXPECT_EQ(area.state(), GatherArea::State::Targeted);
    area.SetVisible(false); // a targeted area stays shown
    RunFor(1);
    EXPECT_TRUE(area.node().activeSelf());
    // Once the team is gone the area is no longer targeted and may fade out, which the second of
    // running time allows for.
    area.DeregisterTeam(second);
    RunFor(1);
    EXPECT_FALSE(area.node().activeSelf());
    area.ChangeState(GatherArea::State::Free);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("change state to Free fail!")));
}

} // namespace
} // namespace ostrabay
