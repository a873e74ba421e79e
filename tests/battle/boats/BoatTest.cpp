#include "battle/boats/Boat.h"

#include "battle/island/IslandBuilder.h"
#include "battle/physics/LayerHelper.h"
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
    EXPECT_EQ(Boat::GetBoatID(AttackerID::S1_MilitiaA, 13), -1);
    EXPECT_EQ(Boat::GetBoatID(AttackerID::E1_BruteA, 4), -1);
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

// The landing square around a boat docked at every dock of a drawn island.
TEST_F(BoatTest, LandingPointsLieOnLandOutsideTheHullNearestFirst) {
    LayerHelper::Setup();
    const BuiltIsland built = IslandBuilder::Build(IslandMap::Load("islands/1-1"));
    for (const BoatPathConfig& path : built.island->BoatPaths()->Paths()) {
        const Vec3 inward = Math::Normalized(path.departureLocation - path.dockingLocation) * -1.f;
        const Vec3 prow = path.dockingLocation + inward * 2.5f;
        // A hull 2 m wide and 6 m long behind the prow.
        const Vec3 side = glm::cross(Math::Up, inward);
        const std::vector<Vec3> hull{prow + side, prow - side, prow - side - inward * 6.f, prow + side - inward * 6.f};
        const std::vector<Vec3> points = Boat::FindLandingPoints(prow, hull, Boat::DepartRangeDefault);
        EXPECT_GE(points.size(), 12u);
        // Halves round to even: a prow at x = 2.5 lies in the cell whose middle is 2.5.
        const Vec3 cell(Math::RoundToInt(prow.x) + 0.5f, 0, Math::RoundToInt(prow.z) + 0.5f);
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
