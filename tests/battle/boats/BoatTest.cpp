/*
 * Checks a boat from the choice of its hull to its sinking, on a real island with real docks. The
 * pure parts, GetBoatID and FindLandingPoints, are called directly. For the voyage a boat gets its
 * parts, then Setup with team, wave and hull, then StartDepart; from there running time sails it
 * in, and the team hears of the docking through OnBoatDockedSuccess. One voyage uses a boat built
 * by hand with fake defenders in its way, the other a boat from content, whose wake is followed
 * through the landing.
 */
#include "battle/boats/Boat.h"

#include "battle/FakeUnit.h"
#include "battle/RaiderTeamLink.h"
#include "data/levels/ChapterCSV.h"

#include "battle/island/IslandBuilder.h"
#include "battle/physics/LayerHelper.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class BoatTest : public EngineTest {};

TEST_F(BoatTest, HullsByCrewSizeAndKind) {
    struct Case {
        AttackerID kind;
        int crew;
        int boat;
    };
    const Case cases[] = {
        {AttackerID::S1_MilitiaA, 2, 0},  {AttackerID::S1_MilitiaA, 3, 1},     {AttackerID::S1_MilitiaA, 8, 2},
        {AttackerID::S1_MilitiaA, 12, 3}, {AttackerID::B1_DualWielderA, 3, 4},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Boat::GetBoatID(each.kind, each.crew), each.boat);
    // A crew over 12 and a kind with no boat for it both give -1, and each logs an error, hence
    // the two taken below.
    EXPECT_EQ(Boat::GetBoatID(AttackerID::S1_MilitiaA, 13), -1);
    EXPECT_EQ(Boat::GetBoatID(AttackerID::E1_BruteA, 4), -1);
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

// The landing square around a boat docked at every dock of a drawn island.
TEST_F(BoatTest, LandingPointsLieOnLandOutsideTheHullNearestFirst) {
    LayerHelper::Setup();
    const BuiltIsland built = IslandBuilder::Build(IslandMap::Load("islands/1-1"));
    for (const BoatPathConfig& path : built.island->BoatPaths()->Paths()) {
        // Points from the open sea towards the land. The prow is put 2.5 m further in than the
        // docking location, which is where the boat's own node comes to rest.
        const Vec3 inward = Math::Normalized(path.departureLocation - path.dockingLocation) * -1.f;
        const Vec3 prow = path.dockingLocation + inward * 2.5f;
        // A hull 2 m wide and 6 m long behind the prow.
        const Vec3 side = glm::cross(Math::Up, inward);
        const std::vector<Vec3> hull{prow + side, prow - side, prow - side - inward * 6.f, prow + side - inward * 6.f};
        const std::vector<Vec3> points = Boat::FindLandingPoints(prow, hull, Boat::DepartRangeDefault);
        EXPECT_GE(points.size(), 12u);
        // Halves round to even: a prow at x = 2.5 lies in the cell whose middle is 2.5.
        const Vec3 cell(Math::RoundToInt(prow.x) + 0.5f, 0, Math::RoundToInt(prow.z) + 0.5f);
        // Nearest first, and equal distances by x, then by z, which leaves one possible order.
        // Offsets (-1, 0), (0, -1), (0, 1) and (1, 0) from the cell are all at distance 1 and come
        // in just that order.
        for (size_t i = 1; i < points.size(); ++i) {
            const float before = Math::SqrLength(points[i - 1] - cell), after = Math::SqrLength(points[i] - cell);
            ASSERT_LE(before, after);
            if (before == after)
                EXPECT_TRUE(points[i - 1].x < points[i].x ||
                            (points[i - 1].x == points[i].x && points[i - 1].z < points[i].z));
        }
    }
}

} // namespace
} // namespace ostrabay

namespace ostrabay {
namespace {

class RecordingTeam : public Object, public RaiderTeamLink {
public:
    std::vector<Vec3> points;
    // Counted apart from the points, so that a second report of the same landing would show.
    int dockings = 0;
    void OnBoatDockedSuccess(const std::vector<Vec3>& departPoints, Vec3) override {
        points = departPoints;
        ++dockings;
    }
};

// Builds a boat without content: six seats in three rows, at z -1.5, -0.3 and 0.9, a hull 2 m by
// 5.5 m, and a prow at its front edge. The middle of the seats is (0, 0.5, -0.3), which the voyage
// test relies on.
Boat& MakeBoat() {
    Node& node = Node::Create("Boat");
    std::vector<Ref<Node>> seats, outline;
    for (int i = 0; i < 6; ++i) {
        Node& seat = Node::Create("Seat", &node);
        seat.SetLocalPosition({i % 2 ? 0.5f : -0.5f, 0.5f, -1.5f + (i / 2) * 1.2f});
        seats.emplace_back(&seat);
    }
    for (Vec3 corner : {Vec3(1, 0, 2.5f), Vec3(-1, 0, 2.5f), Vec3(-1, 0, -3), Vec3(1, 0, -3)}) {
        Node& point = Node::Create("Border", &node);
        point.SetLocalPosition(corner);
        outline.emplace_back(&point);
    }
    Node& prow = Node::Create("Prow", &node);
    prow.SetLocalPosition({0, 0, 2.5f});
    Boat& boat = node.AddComponent<Boat>();
    boat.SetParts(std::move(seats), std::move(outline), prow, nullptr);
    return boat;
}

TEST_F(BoatTest, SailsInRamsEachDefenderOnceAndLandsItsCrew) {
    LayerHelper::Setup();
    const BuiltIsland built = IslandBuilder::Build(IslandMap::Load("islands/1-1"));
    const BoatPathConfig& path = built.island->BoatPaths()->Paths().front();
    ChapterRowCSV row;
    row.attackerID = AttackerID::S1_MilitiaA;
    row.Quantity = 3;
    row.BoatSpeed = 10;
    const WaveBoatConfigV2 wave(row, {path});
    const Vec3 inward = Math::Normalized(path.dockingLocation - path.departureLocation);

    // The docked prow reaches 2.5 m past the docking location, so the first defender stands 2.5 m
    // ahead of it and is still rammed, while the second is far out of reach.
    std::vector<FakeUnit*> units{&FakeUnit::Create(path.dockingLocation + inward * 5.f, SideID::Defense),
                                 &FakeUnit::Create(path.dockingLocation + inward * 30.f, SideID::Defense)};
    UseSides(units);
    RecordingTeam team;
    Boat& boat = MakeBoat();
    boat.Setup(&team, wave, Boat::GetBoatID(row.attackerID, row.Quantity));
    // Three of six seats: shifted so their middle is the middle of all six.
    Vec3 middle(0);
    for (int i = 0; i < 3; ++i)
        middle += boat.GetSailorAnchor(i);
    // Seats 0 to 2 average (-0.17, 0.5, -1.1) as built; a shift of (0.17, 0, 0.8) brings the three
    // sailors to the middle of the boat.
    EXPECT_NEAR(glm::length(middle / 3.f - Vec3(0, 0.5f, -0.3f)), 0, 1e-4);

    HeardSounds sounds;
    boat.StartDepart();
    RunFor(12);
    // Exactly one sound in the whole voyage, so the ramming is not repeated while the boat moves
    // on past the defender.
    EXPECT_THAT(sounds.played, testing::ElementsAre("gore"));
    EXPECT_EQ(team.dockings, 1);
    EXPECT_GE(team.points.size(), 12u);
    EXPECT_EQ(units[0]->objectHits.size(), 1u);
    EXPECT_TRUE(units[1]->objectHits.empty());
    EXPECT_NEAR(glm::distance(boat.node().position(), path.dockingLocation), 0, 1e-3);

    // Down at least 4 m over 2 to 4 s, then gone (a boat from no pool is destroyed).
    const Ref<Boat> sinking = &boat;
    boat.Sink();
    // Just short of the quickest sinking, 2 s, so the boat must still exist. The slowest, 4 m in 4
    // s, is 1.9 m down by now at an even pace.
    RunFor(1.9);
    ASSERT_TRUE(sinking);
    EXPECT_LT(sinking->node().position().y, -1.8f);
    // Makes 4.1 s in all, past the slowest sinking. The Ref then turns false; the plain reference
    // to the boat must not be used any more.
    RunFor(2.2);
    EXPECT_FALSE(sinking);
}

TEST_F(BoatTest, AHullFromContentTrailsAFoamingWakeThatFadesOnceItHasLanded) {
    LayerHelper::Setup();
    const BuiltIsland built = IslandBuilder::Build(IslandMap::Load("islands/1-1"));
    ChapterRowCSV row;
    row.attackerID = AttackerID::S1_MilitiaA;
    row.Quantity = 4;
    row.BoatSpeed = 10;
    const WaveBoatConfigV2 wave(row, {built.island->BoatPaths()->Paths().front()});
    // Comes from content because the hand-built boat has no boatVFX nodes to look at.
    Boat& boat = Instantiate<Boat>("battle/boats/Normal");
    RecordingTeam team;
    boat.Setup(&team, wave, 1);
    const SpriteRenderer& hull = *boat.node().Find("boatVFX/waveBody")->GetComponent<SpriteRenderer>();
    const SpriteRenderer& trail = *boat.node().Find("boatVFX/waveTail")->GetComponent<SpriteRenderer>();
    const ParticleSystem& spray = *boat.node().Find("boatVFX/waveLeft")->GetComponent<ParticleSystem>();
    // Read before the boat departs, as the measure for the fade: with 0.8 here and a trail at 0.5,
    // the spray is expected at 0.4.
    const float sprayAlpha = spray.startColor().a;
    ASSERT_GT(sprayAlpha, 0);
    boat.StartDepart();
    RunFor(1);
    EXPECT_FLOAT_EQ(trail.color().a, 1);
    EXPECT_NE(hull.material().offset, Vec2(0)) << "the foam about the hull runs";
    EXPECT_TRUE(spray.isEmitting());
    EXPECT_FLOAT_EQ(spray.startColor().a, sprayAlpha);
    // Runs in hundredths of a second, for at most 14 s, and stops as soon as the boat docks, so
    // the times below count from the landing. One second later the wake is partly faded; after
    // three it is gone.
    for (int step = 0; step < 1400 && team.dockings == 0; ++step)
        RunFor(0.01f);
    ASSERT_EQ(team.dockings, 1);
    RunFor(1);
    EXPECT_NEAR(spray.startColor().a, sprayAlpha * trail.color().a, 1e-4) << "the spray fades with the trail";
    EXPECT_LT(spray.startColor().a, sprayAlpha);
    RunFor(2);
    EXPECT_FLOAT_EQ(trail.color().a, 0) << "a landed boat leaves no trail";
    EXPECT_FLOAT_EQ(hull.color().a, 0);
    EXPECT_FLOAT_EQ(spray.startColor().a, 0);
    EXPECT_FALSE(spray.isEmitting());
}

} // namespace
} // namespace ostrabay
